"""The general pieces that layouts are built from. Nine-slice pictures keep their ornament in the corners."""

import props
import signs
from palette import BLACK, GOLD, IVORY, JADE, LACQUER, SHADOW, STONE, VERMILION, WHITE, WOOD, Tone, mix
from picture import Picture
from svg import (
    at,
    box,
    circle,
    clipped,
    ellipse,
    fill,
    glow,
    linear,
    mirrored,
    raised,
    shadowed,
    solid,
    stroke,
    sunken,
)

TONES = {"jade": JADE, "gold": GOLD, "vermilion": VERMILION, "grey": STONE}


def gilding():
    return linear(GOLD.light, GOLD.base, mix(GOLD.base, GOLD.dark, 0.55))


def inset_box(width, height, inset, radius):
    """A rounded box `inset` inside the picture, leaving room below for its shadow."""
    return box(5 + inset, 3 + inset, width - 10 - 2 * inset, height - 13 - 2 * inset, max(radius - inset, 2))


def plate(width, height, tone, radius=34, trim=5):
    """A raised plate with a gold edge."""
    outer, inner = inset_box(width, height, 0, radius), inset_box(width, height, trim, radius)
    face = raised(fill(inner, linear(mix(tone.light, tone.base, 0.3), tone.base)), tone, 5)
    return (
        shadowed(stroke(outer, GOLD.outline, 4) + fill(outer, gilding()), 3.5)
        + stroke(inner, GOLD.dark, 2)
        + face
    )


def fret_corners(width, height, inset, colour, opacity=1, scale=1):
    """The key-fret hook in each corner of a frame."""
    hook = stroke("M0 40V16H26V0H14V28H0M40 0H34", colour, 3, opacity) + stroke(
        box(0, 0, 7, 8), colour, 3, opacity
    )
    return "".join(
        at(x, y, hook, (across * scale, down * scale))
        for x, across in ((inset, 1), (width - inset, -1))
        for y, down in ((inset - 2, 1), (height - inset - 5, -1))
    )


def panel(size=320):
    def ring(inset):
        return inset_box(size, size, inset, 70)

    frame = shadowed(stroke(ring(0), GOLD.outline, 5) + raised(fill(ring(0), GOLD.base), GOLD, 3), 4, 0.5)
    lacquer = sunken(fill(ring(6), LACQUER.light), 4, LACQUER.dark, 0.7)
    face = (
        stroke(ring(31), GOLD.outline, 13)
        + stroke(ring(31), GOLD.base, 9)
        + sunken(fill(ring(31), IVORY.base), 7, WOOD.base, 0.4)
    )
    return frame + lacquer + face + fret_corners(size, size, 58, IVORY.dark, scale=1.1)


def well(width, height, colour, radius, shade=0.3, opacity=None):
    """A sunken plate."""
    return sunken(fill(box(2, 2, width - 4, height - 4, radius), colour, opacity), 5, SHADOW, shade)


def ribbon(tone, piping):
    tail = solid(
        "M-130 52H-234L-206 102L-234 152H-130Z",
        tone._replace(light=tone.base, base=mix(tone.base, tone.dark, 0.45)),
        4,
        3,
    )
    fold = solid("M-178 128L-130 152V120Z", tone._replace(light=tone.dark, base=tone.dark), 1, 3)
    band = box(-180, 10, 360, 122, 16)
    cloth = solid(
        band,
        tone,
        5,
        3,
        linear(
            mix(tone.light, tone.base, 0.4),
            tone.base,
            mix(tone.base, tone.dark, 0.3),
        ),
    )
    trim = clipped(stroke("M-190 23H190M-190 119H190", piping, 4), band)
    return at(240, 0, shadowed(mirrored(tail + fold) + cloth + trim, 5))


def _cushion(outline, face, shine, tone):
    """A button: a glossy face on a darker lip."""
    lip = shadowed(stroke(outline, tone.outline, 6) + fill(outline, mix(tone.base, tone.dark, 0.7)), 3)
    paint = linear(mix(tone.light, tone.base, 0.3), tone.base, mix(tone.base, tone.dark, 0.14))
    return (
        lip
        + raised(fill(face, paint), tone._replace(dark=tone.light), 4)
        + fill(shine, linear((WHITE, 0.36), (WHITE, 0.03)))
    )


def button(width, height, tone):
    radius = min(44, (height - 26) // 2)
    return _cushion(
        box(6, 5, width - 12, height - 16, radius),
        box(6, 5, width - 12, height - 26, radius),
        box(18, 12, width - 36, radius, radius / 2),
        tone,
    )


def round_button(size, tone, motif=""):
    """A gold-rimmed round button with a motif on its face."""
    rim = shadowed(
        stroke(circle(0, 0, 45), GOLD.outline, 4) + raised(fill(circle(0, 0, 45), gilding()), GOLD, 2), 2.2
    )
    face = solid(circle(0, 0, 38.5), tone, 4, 1) + fill(
        ellipse(-2, -18, 26, 17), linear((WHITE, 0.32), (WHITE, 0))
    )
    return at(size / 2, size * 0.48, rim + face + at(0, 0, motif, 0.54), size / 100)


def bar_track(width, height):
    outline = box(1.5, 1.5, width - 3, height - 3, (height - 3) / 2)
    return sunken(fill(outline, LACQUER.dark), 4, BLACK, 0.5) + stroke(
        outline, mix(GOLD.base, GOLD.dark, 0.35), 3
    )


def bar_fill(width, height, tone, gloss=0.45):
    inset = max(4, height // 9)
    inner = height - 2 * inset
    return fill(
        box(inset, inset, width - 2 * inset, inner, inner / 2),
        linear(tone.light, tone.base, mix(tone.base, tone.dark, 0.35)),
    ) + fill(
        box(inset + inner / 3, inset + inner / 8, width - 2 * inset - inner / 1.5, inner / 4, inner / 8),
        WHITE,
        gloss,
    )


def lettered_bar_fill(width, height):
    """Deep and matt, so that the light figures on it stand out."""
    return bar_fill(width, height, Tone(JADE.base, mix(JADE.base, JADE.dark, 0.6), JADE.dark), gloss=0.12)


def badge(size, tone, motif=""):
    disc = (
        stroke(circle(0, 0, 45), tone.outline, 6)
        + fill(circle(0, 0, 45), IVORY.light)
        + fill(
            circle(0, 0, 39),
            linear(mix(tone.light, tone.base, 0.35), tone.base, mix(tone.base, tone.dark, 0.3)),
        )
    )
    return at(size / 2, size / 2, disc + at(0, 0, motif, 0.58), size / 100)


def speech(outline):
    return shadowed(stroke(outline, GOLD.dark, 8) + fill(outline, IVORY.light), 3)


def screen_bar():
    """The bar along the top of the screen; flipped, the one along the bottom."""
    return (
        fill(box(0, 0, 240, 186), linear(LACQUER.dark, LACQUER.base, mix(LACQUER.base, LACQUER.light, 0.6)))
        + fill(box(0, 186, 240, 14), GOLD.outline)
        + fill(box(0, 188, 240, 9), gilding())
    )


def divider(width, height):
    return fill(box(0, 0, width, height), linear((GOLD.base, 0), (GOLD.base, 0.7), (GOLD.base, 0)))


def ring_plate():
    return (
        shadowed(stroke(circle(140, 140, 135), GOLD.outline, 4) + fill(circle(140, 140, 135), gilding()), 2)
        + sunken(fill(circle(140, 140, 131), LACQUER.dark), 5)
        + stroke(circle(140, 140, 100), LACQUER.light, 36, 0.55)
        + stroke(circle(140, 140, 77), GOLD.base, 6)
        + sunken(fill(circle(140, 140, 75), IVORY.base), 6, WOOD.base, 0.45)
    )


def pictures():
    yield Picture("panel.png", 320, 320, panel())
    yield Picture("plate_light.png", 120, 120, well(120, 120, mix(IVORY.base, IVORY.dark, 0.62), 32, 0.14))
    yield Picture(
        "plate_dark.png",
        120,
        120,
        well(120, 120, LACQUER.dark, 36, 0.7, 0.88) + stroke(box(2, 2, 116, 116, 36), LACQUER.light, 3),
    )
    yield Picture("plate_ivory.png", 120, 120, plate(120, 120, IVORY))
    yield Picture(
        "plate_lacquer.png",
        160,
        160,
        plate(160, 160, LACQUER._replace(light=mix(LACQUER.light, LACQUER.base, 0.2)), 44),
    )
    yield Picture("slot.png", 220, 220, plate(220, 220, IVORY, 48, 8))
    yield Picture("ribbon.png", 480, 170, ribbon(VERMILION, GOLD.base))
    yield Picture("ribbon_gold.png", 480, 170, ribbon(GOLD, VERMILION.base))

    for name, tone in TONES.items():
        yield Picture(f"button_{name}.png", 200, 140, button(200, 140, tone))
    for name, tone in (("gold", GOLD), ("ivory", IVORY)):
        yield Picture(f"round_{name}.png", 180, 180, round_button(180, tone))
    for name, tone, motif in (
        ("close", VERMILION, signs.cross()),
        ("help", JADE, signs.letter("?")),
        ("settings", JADE, signs.gear()),
        ("undo", JADE, props.undo_arrow()),
        ("plus", JADE, signs.plus()),
    ):
        yield Picture(f"button_{name}.png", 140, 140, round_button(140, tone, motif))

    yield Picture("bar_track.png", 360, 40, bar_track(360, 40))
    yield Picture("bar_fill.png", 360, 40, bar_fill(360, 40, JADE))
    yield Picture("badge_vermilion.png", 64, 64, badge(64, VERMILION))
    yield Picture("bubble.png", 160, 160, speech(box(7, 6, 146, 143, 36)))
    yield Picture(
        "bubble_tail.png",
        60,
        40,
        stroke("M8 7L30 33L52 7", GOLD.dark, 8) + fill("M2 0L30 33L58 0Z", IVORY.light),
    )

    yield Picture("bar_top.png", 240, 200, screen_bar())
    yield Picture("bar_bottom.png", 240, 200, at(0, 200, screen_bar(), (1, -1)))
    yield Picture(
        "tab_highlight.png", 160, 200, fill(box(0, 14, 160, 186), linear((JADE.base, 0.85), (JADE.dark, 0.5)))
    )
    yield Picture("line_vertical.png", 6, 140, divider(6, 140))
    yield Picture("ring_plate.png", 280, 280, ring_plate())
    yield Picture("glow.png", 200, 200, glow(100, 100, 100, GOLD.light))
