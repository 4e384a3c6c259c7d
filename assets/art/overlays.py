"""What lies on a tile. All of it keeps to the edges, so that the face stays readable."""

import math

import creatures
import props
from lettering import lettering
from palette import GOLD, PLUM, SKY, STONE, WHITE, mix
from picture import Picture, icon
from svg import at, box, ellipse, fill, rod, shadowed, solid, stroke

WING_FRAMES = 17

# A wrapped tile is never free, so its band must be pale enough to show when dimmed.
SILK = mix(PLUM.light, PLUM.base, 0.2)
STRAP_LENGTH = 24


def strap(held, length=STRAP_LENGTH):
    """A wrapper's strap that reaches in from x = 0, its arrow pointing at the neighbour that holds it shut."""
    if not held:
        return solid("M2 -9H14L9 -3L14 3L9 9H2Z", STONE, 1.5, 1.2)
    arrow = at(length - 4, 0, solid("M-15 0L0 -13V13Z", GOLD, 1, 1.6, GOLD.light))
    return shadowed(solid(box(2, -20, length - 2, 40, 6), PLUM, 2, 1.5) + arrow, 1.5)


def side_strap(name, held):
    # The wrapper's centre lies 9 points below the centre of the face.
    return Picture(name, 52, 100, at(0, 41, strap(held)))


def end_strap(name, held):
    # Turned over, the same picture is the lower strap. The wrapper's centre lies 9 points below the centre of
    # the face, so the lower strap's outer 18 points fall on the tile's edge, which the neighbour below covers:
    # every end strap reaches that much further in.
    return Picture(name, 100, 75, at(50, 0, strap(held, STRAP_LENGTH + 18), turn=90))


def wrapper_band():
    face = box(6.5, 6.5, 91, 123, 10)
    return fill(face, SILK, 0.16) + stroke(face, PLUM.dark, 9) + stroke(face, SILK, 6)


def chain(length):
    """Links from the origin to the right."""
    flat = "".join(rod(ellipse(x, 0, 7.5, 4.8), STONE, 3, 1.3) for x in range(8, length, 20))
    return flat + "".join(rod(f"M{x} 0h10", STONE, 3.4, 1.3) for x in range(13, length - 10, 20))


def lock():
    chains = at(4, 74, chain(62), turn=52) + at(99, 84, chain(76), turn=152) + at(62, 4, chain(52), turn=45)
    return shadowed(
        fill(box(1, 1, 98, 130, 12), STONE.dark, 0.1) + chains + at(34, 110, props.padlock(), 0.54), 2
    )


def sleep_sign():
    letters = [lettering("z", x, y, size) for x, y, size in ((78, 34, 44), (102, 19, 56))]
    return "".join(stroke(letter, SKY.dark, 9) + fill(letter, WHITE) for letter in letters)


def _wing_frames(pattern, beats, draw):
    """One loop of `beats` wing beats; `draw` takes the spread of the wings and the phase of the loop."""
    frames = []
    for number in range(WING_FRAMES):
        phase = 2 * math.pi * number / WING_FRAMES
        hovering = at(
            0, 3 * math.sin(phase), draw(0.5 + 0.5 * math.cos(beats * phase), phase), turn=7 * math.sin(phase)
        )
        frames.append(icon(pattern % number, 120, 120, hovering))
    return frames


def firefly_frames():
    return _wing_frames(
        "bee%04d.png", 5, lambda spread, phase: creatures.firefly(spread, 0.8 + 0.2 * math.cos(phase))
    )


def butterfly_frames():
    return _wing_frames("butterfly%04d.png", 2, lambda spread, phase: creatures.butterfly(spread))


def pictures():
    yield icon("c1.png", 120, 120, creatures.firefly(0.5))
    yield icon("c7.png", 120, 120, creatures.butterfly())
    yield Picture("c8.png", 120, 120, sleep_sign())
    for held, sides, ends in (
        (True, ("c2", "c4_1"), ("c3", "c4")),
        (False, ("c2_1", "c4_3"), ("c3_1", "c4_2")),
    ):
        yield from (side_strap(f"{name}.png", held) for name in sides)
        yield from (end_strap(f"{name}.png", held) for name in ends)
    yield Picture("c2_2.png", 104, 154, wrapper_band())
    yield Picture("c5.png", 104, 140, lock())
    yield Picture(
        "c6.png", 44, 96, at(19, 60, shadowed(props.key(), 3, 0.5), 0.6)
    )  # Hangs below the tile's index.
