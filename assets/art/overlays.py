"""What lies on a tile. All of it keeps to the edges, so that the face stays readable."""

import math

import creatures
import props
from lettering import lettering
from palette import GOLD, PLUM, SKY, STONE, WHITE
from picture import Picture, icon
from svg import at, box, ellipse, fill, group, rod, shadowed, solid, stroke

WING_FRAMES = 17


def clasp(length, held):
    """A wrapper's clasp lying along x = 0, pointing left at the neighbour that holds it shut."""
    half = length / 2
    if not held:
        ends = solid(f"M-6 {-half}H5V{12 - half}L0 {8 - half}L-6 {14 - half}Z", PLUM, 1.5, 1.4)
        return group(ends + at(0, 0, ends, (1, -1)), opacity=0.85)
    return shadowed(solid(box(-7, -half, 14, length, 6), PLUM, 2, 1.6) + solid("M-8 0L10 -15V15Z", GOLD, 2, 1.8), 1.5)


def side_clasp(name, held):
    # The wrapper's centre lies 9 points below the centre of the face.
    return Picture(name, 54, 100, at(10, 43, clasp(78, held)))


def end_clasp(name, held):
    return Picture(name, 100, 74, at(50, 10, clasp(64, held), turn=90))


def wrapper_band():
    face = box(6, 6, 92, 124, 10)
    return fill(face, PLUM.light, 0.24) + stroke(face, PLUM.base, 5) + stroke(face, PLUM.light, 1.5)


def chain(length):
    """Links from the origin to the right."""
    flat = "".join(rod(ellipse(x, 0, 7.5, 4.8), STONE, 3, 1.3) for x in range(8, length, 20))
    return flat + "".join(rod(f"M{x} 0h10", STONE, 3.4, 1.3) for x in range(13, length - 10, 20))


def lock():
    chains = at(4, 74, chain(62), turn=52) + at(99, 84, chain(76), turn=152) + at(62, 4, chain(52), turn=45)
    return shadowed(fill(box(1, 1, 98, 130, 12), STONE.dark, 0.16) + chains + at(34, 110, props.padlock(), 0.54), 2)


def sleep_sign():
    letters = [lettering("z", x, y, size) for x, y, size in ((78, 34, 44), (102, 19, 56))]
    return "".join(stroke(letter, SKY.dark, 9) + fill(letter, WHITE) for letter in letters)


def _wing_frames(pattern, beats, draw):
    """One loop of `beats` wing beats; `draw` takes the spread of the wings and the phase of the loop."""
    frames = []
    for number in range(WING_FRAMES):
        phase = 2 * math.pi * number / WING_FRAMES
        hovering = at(0, 3 * math.sin(phase), draw(0.5 + 0.5 * math.cos(beats * phase), phase), turn=7 * math.sin(phase))
        frames.append(icon(pattern % number, 120, 120, hovering))
    return frames


def firefly_frames():
    return _wing_frames("bee%04d.png", 5, lambda spread, phase: creatures.firefly(spread, 0.8 + 0.2 * math.cos(phase)))


def butterfly_frames():
    return _wing_frames("butterfly%04d.png", 2, lambda spread, phase: creatures.butterfly(spread))


def pictures():
    yield icon("c1.png", 120, 120, creatures.firefly(0.5))
    yield icon("c7.png", 120, 120, creatures.butterfly())
    yield Picture("c8.png", 120, 120, sleep_sign())
    for held, sides, ends in ((True, ("c2", "c4_1"), ("c3", "c4")), (False, ("c2_1", "c4_3"), ("c3_1", "c4_2"))):
        yield from (side_clasp(f"{name}.png", held) for name in sides)
        yield from (end_clasp(f"{name}.png", held) for name in ends)
    yield Picture("c2_2.png", 104, 154, wrapper_band())
    yield Picture("c5.png", 104, 140, lock())
    yield Picture("c6.png", 44, 96, at(19, 60, shadowed(props.key(), 3, 0.5), 0.6))  # Hangs below the tile's index.
