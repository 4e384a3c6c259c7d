"""Things that the player earns and spends. Each motif is drawn around the origin, about 100 units across."""

from lettering import lettering
from palette import AMBER, GOLD, IRON, IVORY, JADE, PORCELAIN, SKY, STONE, VERMILION, WHITE, WOOD, INK, mix
from svg import (
    around,
    at,
    box,
    circle,
    clipped,
    ellipse,
    fill,
    glow,
    linear,
    mirrored,
    polar,
    polyline,
    radial,
    rod,
    solid,
    sparkle,
    star,
    stroke,
    sunken,
)


def gleam(outline, width=4, opacity=0.8):
    return stroke(outline, WHITE, width, opacity)


def coin():
    """A cash coin with its square hole."""
    marks = around(4, fill(box(-5.5, -27, 11, 6, 3), GOLD.dark, 0.55))
    hole = box(-11, -11, 22, 22, 4)
    return (
        solid(circle(0, 0, 46), GOLD, 4)
        + sunken(
            fill(circle(0, 0, 35), linear(mix(GOLD.base, AMBER.base, 0.35), mix(GOLD.base, GOLD.light, 0.4))),
            3,
            GOLD.dark,
            0.8,
        )
        + marks
        + stroke(hole, GOLD.light, 8)
        + sunken(fill(hole, GOLD.dark), 4, INK, 0.7)
        + gleam("M-37 -16A40 40 0 0 1 -14 -38", 3.5)
    )


def coin_stack(count):
    """Coins lying on each other, the lowest at the origin."""
    rim = "M-21 0v7a21 9 0 0 0 42 0v-7a21 9 0 0 0 -42 0Z"
    side = linear(GOLD.base, GOLD.light, GOLD.base, GOLD.dark, to=(1, 0))
    flat = (
        stroke(rim, GOLD.outline, 3)
        + fill(rim, side)
        + fill(ellipse(0, 0, 21, 9), linear(GOLD.light, GOLD.base))
        + stroke(ellipse(0, 0, 14, 5.2), GOLD.dark, 1.3, 0.55)
        + fill("M-6 0L0 -2.6L6 0L0 2.6Z", GOLD.dark)
    )
    return "".join(at((0, 1.5, -1)[level % 3], -8.5 * level, flat) for level in range(count))


def coin_heap(size):
    """Stacks of coins with one standing before them; `size` runs from 0 to 2."""
    stacks = (
        ((14, 22, 6), (-24, 26, 3)),
        ((0, 8, 6), (32, 24, 4), (-32, 26, 3)),
        ((-16, 4, 5), (17, 6, 6), (-37, 24, 3), (37, 26, 3), (14, 32, 2)),
    )[size]
    return (
        "".join(at(x, y, coin_stack(count)) for x, y, count in stacks)
        + at(-10, 22, coin(), 0.52, -12)
        + sparkle(-36, -22, 9)
        + sparkle(44, -18, 6)
    )


def bomb():
    flame = (
        fill(star(0, 0, 17, 7.5, 8), VERMILION.base)
        + fill(star(0, 0, 12, 5.5, 8), GOLD.base)
        + sparkle(0, 0, 8)
    )
    ball = circle(-6, 11, 35)
    shading = radial(IRON.light, IRON.base, IRON.dark, centre=(0.33, 0.28), radius=0.8)
    return (
        rod("M16 -22Q22 -40 33 -33", WOOD, 4.5, 1.8)
        + at(13, -19, solid(box(-11, -8, 22, 16, 4), GOLD, 2), turn=33)
        + solid(ball, IRON, 3, paint=shading)
        + stroke("M24 17A31 31 0 0 1 -12 41", SKY.light, 2.5, 0.5)
        + at(-5, 14, fill(star(0, 0, 17, 8), GOLD.base), turn=12)
        + gleam("M-31 4A26 26 0 0 1 -16 -13", 5.5, 0.75)
        + at(34, -33, flame)
    )


def bulb():
    glass = "M-13 22C-14 8 -29 3 -29 -13A29 28 0 0 1 29 -13C29 3 14 8 13 22Z"
    rays = "".join(
        rod(polyline([polar(0, -12, 38, angle), polar(0, -12, 45, angle)]), GOLD, 4.5, 1.6)
        for angle in (-112, -75, -40, 40, 75, 112)
    )
    return (
        rays
        + solid(box(-7, 36, 14, 11, 5), IRON, 1.5)
        + solid(box(-14, 20, 28, 20, 6), STONE, 2)
        + stroke("M-13 28h26M-13 34h26", STONE.dark, 1.8)
        + solid(glass, GOLD, paint=radial(WHITE, GOLD.light, GOLD.base, centre=(0.45, 0.4), radius=0.62))
        + stroke("M-4 20L-10 -6Q-5 2 0 -7Q5 2 10 -6L4 20", AMBER.base, 3.2)
        + gleam("M-21 -16A21 20 0 0 1 -8 -32")
    )


def sun():
    rays = around(10, solid("M-8 -29Q-6 -40 0 -47Q6 -40 8 -29Z", AMBER, 1.5, 1.8))
    features = mirrored(
        fill(ellipse(-10, -4, 3.2, 4.4), INK) + fill(ellipse(-18, 6, 5, 3.4), VERMILION.light, 0.8)
    ) + stroke("M-8 7Q0 16 8 7", INK, 2.8)
    disc = radial(GOLD.light, GOLD.base, centre=(0.38, 0.32), radius=0.7)
    return rays + solid(circle(0, 0, 30), GOLD, 3, 2, disc) + features


def cycle_arrows(upper=JADE, lower=SKY):
    """Two arrows that chase each other."""
    arrow = "M-42 -6A42 42 0 0 1 24 -34L33 -44L42 -6L4 -12L12 -21A25 25 0 0 0 -24 -5Z"
    return solid(arrow, upper) + at(0, 0, solid(arrow, lower), turn=180)


def undo_arrow(tone=IVORY):
    return solid(
        "M-44 -12L-8 -42V-23C26 -24 44 -4 42 16C40 34 24 44 2 43C18 36 24 26 20 15C17 5 6 0 -8 0V18Z", tone
    )


def gold_star(tone=GOLD):
    """A plump, faceted star."""
    outline = star(0, 4, 43, 22)
    tips = [polar(0, 4, 47, 72 * i) for i in range(5)]
    hollows = [polar(0, 4, 26, 72 * i + 36) for i in range(5)]
    facets = "".join(
        fill(polyline([(0, 4), tip, hollow]), tone.dark, 0.24) for tip, hollow in zip(tips, hollows)
    )
    rim = stroke(outline, tone.outline, 13) + stroke(outline, linear(tone.light, tone.base, tone.dark), 8)
    body = fill(outline, radial(tone.light, tone.base, centre=(0.42, 0.36), radius=0.6))
    return rim + body + clipped(facets, outline) + gleam("M-3 -28L-11 -13L-30 -9", 2.6)


def key():
    """Upright, the bow on top."""
    bow = circle(-12, -24, 14) + circle(12, -24, 14) + circle(0, -37, 14)
    return (
        solid(box(-6, -14, 12, 64, 5) + box(0, 23, 21, 9, 2) + box(0, 38, 21, 9, 2), GOLD, 2)
        + solid(bow, GOLD)
        + solid(circle(0, -28, 7.5), VERMILION, 2, 1.8)
        + solid(box(-11, -9, 22, 7, 3), GOLD, 1.5, 2)
    )


def padlock():
    return (
        rod("M-21 0V-18A21 22 0 0 1 21 -18V0", STONE, 11)
        + solid(box(-37, -8, 74, 54, 13), GOLD, 4)
        + fill(circle(0, 13, 8.5) + "M-3 16h6l3 19h-12Z", GOLD.outline)
    )


HEART = "M0 43C-22 28 -47 10 -47 -14C-47 -42 -12 -48 0 -22C12 -48 47 -42 47 -14C47 10 22 28 0 43Z"


def heart():
    return solid(HEART, VERMILION, 5) + gleam("M-37 -14Q-36 -27 -24 -28", 5)


def broken_heart():
    crack = "L0 -60L0 -22L-9 -6L7 6L-5 20L0 43L0 60"
    halves = []
    for side in (-1, 1):
        half = clipped(
            heart() + clipped(stroke("M0 -60" + crack, VERMILION.outline, 5), HEART),
            f"M{60 * side} -60{crack}H{60 * side}Z",
        )
        halves.append(at(5 * side, 0, half, 0.9, 7 * side))
    return "".join(halves)


def ticket():
    outline = "M-40 -27H40Q46 -27 46 -21V-9A9 9 0 0 0 46 9V21Q46 27 40 27H-40Q-46 27 -46 21V9A9 9 0 0 0 -46 -9V-21Q-46 -27 -40 -27Z"
    return at(
        0,
        0,
        solid(outline, SKY)
        + stroke(box(-31, -20, 62, 40, 5), IVORY.light, 2, 0.8, stroke_dasharray="4 5")
        + solid("M-9 -13L15 0L-9 13Z", IVORY, 1.5, 2),
        0.95,
        -16,
    )


def _chest_body(tone, emblem):
    planks = stroke("M-46 17H46M-45 31H45", tone.dark, 1.4, 0.6)
    bands = "".join(
        solid(box(x, 2, 12, 42, 2), GOLD, 1.5, 1.6)
        + fill(circle(x + 6, 20, 1.8) + circle(x + 6, 35, 1.8), GOLD.dark)
        for x in (-42, 30)
    )
    return (
        solid("M-49 2H49L46 38Q46 43 41 43H-41Q-46 43 -46 38Z", tone, 4, 2)
        + planks
        + bands
        + solid(box(-52, -3, 104, 10, 4), GOLD, 2, 1.8)
        + emblem
    )


def _clasp(starred):
    if starred:
        return at(0, 6, gold_star(), 0.38)
    plate = solid("M-12 -7H12V12Q12 21 0 25Q-12 21 -12 12Z", GOLD, 2, 1.8)
    return plate + fill(circle(0, 5, 4) + "M-1.5 6h3l1.5 10h-6Z", GOLD.outline)


def chest(tone=WOOD, starred=False):
    lid = "M-49 0C-51 -26 -42 -40 -28 -40H28C42 -40 51 -26 49 0Z"
    band = solid("M-42 0C-44 -22 -40 -36 -31 -42H-20C-28 -34 -32 -22 -30 0Z", GOLD, 1.5, 1.6)
    return (
        solid(lid, tone, 5, 2)
        + stroke("M-47 -15H47M-42 -29H42", tone.dark, 1.4, 0.5)
        + mirrored(band)
        + gleam("M-16 -34H6", 2.5, 0.55)
        + _chest_body(tone, _clasp(starred))
    )


def open_chest(tone=WOOD, starred=False):
    lid = "M-44 0L-51 -36Q-51 -44 -42 -44H42Q51 -44 51 -36L44 0Z"
    lining = sunken(fill("M-37 0L-43 -37H43L37 0Z", tone.dark), 4)
    coins = "".join(
        at(x, y, coin(), 0.26, x * 2)
        for x, y in ((0, -19), (-17, -13), (18, -13), (-33, -3), (33, -3), (-10, -3), (10, -4))
    )
    return (
        solid(lid, GOLD, 2, 2)
        + lining
        + glow(0, -8, 44, GOLD.light)
        + coins
        + _chest_body(tone, _clasp(starred))
        + sparkle(-28, -25, 8)
        + sparkle(27, -29, 6)
    )


def gift():
    loop = solid("M0 -22C-10 -48 -36 -48 -32 -32C-29 -22 -12 -20 0 -22Z", GOLD, 2.5, 2.2) + stroke(
        "M-5 -24L-20 -32", GOLD.dark, 2
    )
    return (
        solid(box(-37, -8, 74, 52, 6), VERMILION, 4, 2.2)
        + fill(box(-37, 0, 74, 7), VERMILION.dark, 0.5)
        + solid(box(-8, -8, 16, 52), GOLD, 2, 1.5)
        + mirrored(loop)
        + solid(box(-44, -22, 88, 22, 5), VERMILION, 3, 2.2)
        + solid(box(-9, -23, 18, 24, 2), GOLD, 2, 1.5)
        + solid(ellipse(0, -25, 8, 6), GOLD, 2, 2)
    )


def medal():
    straps = solid("M28 -50H8L-10 -8H8Z", SKY, 2, 2) + solid("M-28 -50H-8L10 -8H-8Z", VERMILION, 2, 2)
    return (
        straps
        + solid(circle(0, 18, 32), GOLD, 3)
        + sunken(fill(circle(0, 18, 24), AMBER.base), 2.5, GOLD.dark, 0.8)
        + solid(star(0, 19, 19, 9), GOLD, 2, 1, linear(WHITE, GOLD.light, GOLD.base))
    )


def yellow_card():
    lemon = linear(mix(GOLD.light, "#fff200", 0.5), mix(GOLD.base, "#ffe000", 0.7))
    card = solid(box(-29, -42, 58, 84, 8), GOLD, 3, paint=lemon) + fill(
        lettering("!", 0, 0, 72), GOLD.outline
    )
    return at(0, 0, card, turn=9)


def shirt():
    outline = "M-14 -38Q0 -30 14 -38L32 -32L49 -6L33 5L26 -6V40H-26V-6L-33 5L-49 -6L-32 -32Z"
    stripes = clipped(fill(box(-26, 4, 52, 8) + box(-26, 20, 52, 8), IVORY.light), outline)
    return solid(outline, SKY) + stripes + rod("M-14 -36Q0 -16 14 -36", IVORY, 5, 1.6)


def pin():
    outline = (
        "M0 -48C9 -48 12 -41 11 -34C10 -27 6 -24 7 -17C9 -7 18 2 18 18C18 30 14 40 10 48H-10"
        "C-14 40 -18 30 -18 18C-18 2 -9 -7 -7 -17C-6 -24 -10 -27 -11 -34C-12 -41 -9 -48 0 -48Z"
    )
    return solid(outline, PORCELAIN, 4) + clipped(
        fill(box(-20, -25, 40, 5) + box(-20, -16, 40, 5), VERMILION.base), outline
    )
