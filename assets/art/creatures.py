"""The animals, each drawn around the origin, about 100 units across."""

from palette import (
    AMBER,
    GOLD,
    INK,
    IRON,
    IVORY,
    JADE,
    PLUM,
    ROSE,
    SKY,
    SNOW,
    VERMILION,
    WHITE,
    WOOD,
    PAINT_GREEN,
)
from svg import at, box, circle, clipped, ellipse, fill, glow, leaf, linear, mirrored, solid, stroke


def eye(x, y, size):
    return fill(ellipse(x, y, size * 0.85, size), INK) + fill(
        circle(x - size * 0.25, y - size * 0.35, size * 0.36), WHITE
    )


def muzzle(y):
    """A nose with a smile under it."""
    nose = fill("M-7 -3Q0 -7 7 -3Q6 4 0 5Q-6 4 -7 -3Z", INK) + fill(ellipse(-2, -2.6, 2.2, 1), WHITE, 0.7)
    return at(0, y, nose + stroke("M0 4V8M-8 9Q-4 14 0 8Q4 14 8 9", INK, 2))


def fox():
    ear = "M-40 -6Q-48 -28 -40 -46Q-18 -42 -7 -24Z"
    ears = mirrored(
        solid(ear, AMBER, 2)
        + clipped(fill(circle(-44, -50, 14), WOOD.dark), ear)
        + fill("M-35 -14Q-39 -26 -36 -34Q-25 -31 -19 -23Z", IVORY.base)
    )
    head = "M0 -30C22 -30 37 -18 40 0L48 14L42 16L45 22C32 36 14 43 0 43C-14 43 -32 36 -45 22L-42 16L-48 14L-40 0C-37 -18 -22 -30 0 -30Z"
    cheeks = fill(
        "M-50 8C-30 2 -12 8 0 22C12 8 30 2 50 8V50H-50Z", linear(IVORY.light, IVORY.base, IVORY.dark)
    )
    marks = mirrored(
        fill(ellipse(-29, 19, 6, 3.6), ROSE.base, 0.55) + fill(ellipse(-16, -12, 4.5, 2.8), IVORY.base)
    )
    return (
        ears
        + solid(head, AMBER, 4)
        + clipped(cheeks, head)
        + marks
        + eye(-18, 4, 6.4)
        + eye(18, 4, 6.4)
        + muzzle(22)
    )


def bear():
    ears = mirrored(solid(circle(-30, -29, 15), WOOD) + fill(circle(-30, -29, 8), WOOD.light))
    head = "M0 -36C27 -36 44 -16 44 10C44 32 24 42 0 42C-24 42 -44 32 -44 10C-44 -16 -27 -36 0 -36Z"
    snout = fill(ellipse(0, 19, 20, 17), linear(IVORY.base, IVORY.dark))
    marks = mirrored(
        fill(ellipse(-30, 15, 6.5, 4.2), VERMILION.light, 0.6)
        + stroke("M-24 -14Q-18 -18 -12 -15", WOOD.dark, 2.4)
    )
    return ears + solid(head, WOOD, 5) + snout + marks + eye(-18, -2, 5.6) + eye(18, -2, 5.6) + muzzle(14)


def firefly(spread=1.0, shine=0.0):
    """`spread` (0 to 1) opens the wings and `shine` lights the tail."""
    wing = solid(ellipse(0, -21, 12, 22), SKY, 2, 2.2, linear(WHITE, SKY.light))
    wings = mirrored(at(-7, -4, wing, (0.55 + 0.45 * spread, 1), -105 + 50 * spread))
    tail = ellipse(0, 18, 22, 27)
    stripes = clipped(stroke("M-24 2Q0 12 24 2M-24 19Q0 29 24 19", INK, 7.5), tail)
    feelers = mirrored(stroke("M-6 -34Q-9 -45 -17 -45", INK, 3) + fill(circle(-18, -45, 4), INK))
    face = eye(-7.5, -20, 4.6) + eye(7.5, -20, 4.6) + stroke("M-4 -11Q0 -8 4 -11", INK, 2)
    return (
        glow(0, 8, 52, GOLD.light, shine)
        + wings
        + solid(tail, GOLD, 4)
        + stripes
        + feelers
        + solid(ellipse(0, -19, 20, 18), GOLD)
        + face
    )


def butterfly(spread=1.0):
    fore = "M-2 -2C-8 -30 -30 -46 -45 -39C-53 -28 -44 0 -24 5Z"
    hind = "M-2 2C-22 -4 -42 8 -39 26C-34 46 -8 42 -2 14Z"
    spots = (
        fill("M-10 -6C-16 -22 -28 -34 -38 -31C-41 -22 -32 -6 -10 -6Z", linear(SKY.light, ROSE.light))
        + fill(circle(-31, -23, 4.5), PLUM.dark)
        + fill(circle(-24, 23, 7), GOLD.light)
    )
    wings = at(0, 0, mirrored(solid(hind, ROSE) + solid(fore, PLUM) + spots), (0.25 + 0.75 * spread, 1))
    feelers = mirrored(stroke("M-2 -20Q-4 -34 -12 -40", INK, 2.6))
    return wings + feelers + solid(box(-4.5, -14, 9, 42, 4.5) + circle(0, -16, 7), IRON, 2, 1.6)


def songbird():
    """The bird of the first bamboo tile, on its cane."""
    tail = "".join(
        at(8, 12, solid(leaf(46, 13), tone, 1.5, 1.5), turn=turn)
        for tone, turn in ((SKY, 176), (VERMILION, 138), (JADE, 157))
    )
    crest = "".join(at(-12, -40, fill(leaf(17, 7), VERMILION.base), turn=turn) for turn in (-10, 25, 60))
    body = "M-28 -28C-28 -48 2 -48 3 -28C4 -18 20 -10 20 10C16 26 -10 28 -22 12C-30 0 -26 -14 -28 -28Z"
    breast = clipped(fill(ellipse(-24, 4, 17, 22), GOLD.base), body)
    return (
        stroke("M-38 36L14 31", PAINT_GREEN, 7)
        + stroke("M-12 20V32M-3 22V32", WOOD.dark, 2.6)
        + tail
        + crest
        + solid("M-27 -35L-40 -29L-26 -24Z", AMBER, 1, 1.5)
        + solid(body, JADE, 3, 1.8)
        + breast
        + solid("M-8 -14C8 -20 24 -2 28 16C10 18 -12 6 -8 -14Z", SKY, 2, 1.6)
        + fill(circle(-16, -31, 6), WHITE)
        + eye(-16.5, -31, 3.8)
    )


def crane():
    """In flight, heading left."""
    wing = "M-6 0C-4 -22 14 -44 44 -52L38 -42L44 -41L35 -32L40 -29L29 -22L32 -17L16 2Z"
    far_wing = "M-8 0C-18 -14 -18 -32 -8 -48L-3 -36L1 -38L3 -26L7 -26L8 0Z"
    body = "M-52 -8C-44 -12 -34 -2 -16 -3C0 -8 18 -4 34 6C16 12 -4 12 -18 4C-32 3 -42 -4 -52 -5Z"
    return (
        stroke("M24 7L62 15M24 9L60 20", IRON.base, 1.4)
        + fill(far_wing, SNOW.dark)
        + fill(body, SNOW.light)
        + fill(wing, SNOW.base)
        + clipped(fill("M26 -56L50 -56L40 -10L20 -4Q32 -30 26 -56Z", IRON.base), wing)
        + stroke("M-52 -6.5L-64 -6", GOLD.dark, 1.8)
        + fill(circle(-48, -9, 2.4), VERMILION.base)
    )
