"""Flowers and leaves, each drawn around the origin, about 100 units across."""

from palette import AMBER, GOLD, JADE, PLUM, ROSE, SKY, SNOW, VERMILION, WHITE, WOOD, mix
from svg import around, at, box, circle, ellipse, fill, leaf, linear, mirrored, radial, rod, solid, stroke


def blossom(tone=ROSE, edge=2.4):
    petals = "".join(circle(x, y, 19) for x, y in ((0, -26), (25, -8), (15, 21), (-15, 21), (-25, -8)))
    stamens = around(5, stroke("M0 0V-19", tone.dark, 2) + fill(circle(0, -20, 3.2), GOLD.light))
    rim = stroke(petals, tone.dark, 2 * edge) if edge else ""
    return (
        rim
        + fill(petals + circle(0, 0, 14), radial(tone.base, mix(tone.base, tone.light, 0.6)))
        + stamens
        + fill(circle(0, 0, 7), GOLD.base)
    )


def plum_branch():
    red = VERMILION._replace(light=ROSE.base)
    return (
        rod("M-36 48L-14 16L-4 -20L22 -46M-14 16L30 24", WOOD, 6, 1.6)
        + solid(circle(22, -44, 7), red, 1.5, 1.6)
        + at(22, 24, blossom(red, 4), 0.46, 20)
        + at(-10, -12, blossom(red, 3), 0.72)
    )


def orchid():
    leaves = "".join(
        at(0, 50, solid(leaf(length, 13), JADE, 1.5, 1.6), turn=turn)
        for length, turn in ((62, -40), (64, 38), (44, -68), (44, 70))
    )
    sepals = around(3, solid(leaf(38, 24), PLUM, 2, 1.8))
    petals = mirrored(
        at(0, 0, solid(ellipse(0, -20, 14, 19), PLUM, 2, 1.8, linear(PLUM.light, PLUM.base)), turn=-72)
    )
    lip = solid("M-8 -2Q0 -10 8 -2Q13 16 0 20Q-13 16 -8 -2Z", GOLD, 2, 1.6)
    return leaves + rod("M0 48V0", JADE, 4, 1.5) + at(0, -14, sepals + petals + lip)


def bamboo_shoot():
    def cane(x, top, width):
        return "".join(solid(box(x - width / 2, y, width, 27, 4), JADE, 2, 1.7) for y in range(top, 30, 30))

    leaves = "".join(
        at(x, y, solid(leaf(length, 15), JADE, 1.5, 1.6), turn=turn)
        for x, y, length, turn in (
            (-8, -10, 44, -52),
            (-8, -8, 36, -105),
            (-2, -24, 44, 58),
            (20, 14, 32, 40),
            (-2, -22, 42, 95),
        )
    )
    return cane(18, -8, 11) + cane(-8, -40, 16) + leaves


def chrysanthemum():
    leaves = mirrored(at(0, 50, solid(leaf(42, 24), JADE, 2, 1.6), turn=-66))
    rings = "".join(
        around(count, solid(ellipse(0, -reach, 6.5, 13), tone, 1.5, 1.2), start)
        for count, reach, tone, start in ((14, 27, AMBER, 0), (10, 15, GOLD, 12))
    )
    return (
        leaves + rod("M0 48V0", JADE, 4, 1.5) + at(0, -10, rings + solid(circle(0, 0, 8), VERMILION, 2, 1.2))
    )


def sprout():
    blade = solid(leaf(54, 36), JADE, 3, 2) + stroke("M0 -4V-38", JADE.dark, 1.8)
    return (
        rod("M0 40Q-5 16 0 -6", JADE, 6, 2)
        + at(-1, 6, blade, 0.85, -58)
        + at(0, -4, blade, turn=38)
        + solid("M-30 46Q-22 28 0 28Q22 28 30 46Z", WOOD, 3, 2)
    )


def melon_slice():
    seeds = "".join(
        at(0, -22, fill(ellipse(0, reach, 2.3, 4), WOOD.dark), turn=turn)
        for reach, turn in ((34, -52), (34, -18), (34, 18), (34, 52), (18, -35), (18, 35))
    )
    return at(
        2,
        2,
        solid("M-48 -18A48 56 0 0 0 48 -18Z", JADE, 2, 2.2)
        + fill("M-41 -18A41 48 0 0 0 41 -18Z", WHITE)
        + fill("M-37 -18A37 44 0 0 0 37 -18Z", linear(VERMILION.light, VERMILION.base))
        + seeds,
        0.95,
        -28,
    )


def maple_leaf():
    half = "L-9 -28L-19 -33L-15 -6L-29 -20L-32 -11L-45 -14L-39 4L-45 9L-22 24L-24 33L0 28"
    other = "L24 33L22 24L45 9L39 4L45 -14L32 -11L29 -20L15 -6L19 -33L9 -28Z"
    veins = stroke("M0 48V-28M0 22L-28 0M0 22L28 0", AMBER.outline, 2.6)
    return (
        solid("M0 -48" + half + other, AMBER, 3, 2.2, linear(GOLD.base, AMBER.base, VERMILION.base)) + veins
    )


def snowflake():
    arm = "M0 0V-44M-12 -38L0 -26L12 -38"
    return (
        around(6, stroke(arm, SKY.dark, 11))
        + around(6, stroke(arm, SNOW.light, 6))
        + solid(circle(0, 0, 8), SNOW, 2, 2)
    )


def lotus():
    petal = linear(ROSE.base, ROSE.light, WHITE)
    return "".join(
        at(0, 20, stroke(leaf(length, 30), ROSE.dark, 1.6, 0.7) + fill(leaf(length, 30), petal), turn=turn)
        for length, turn in ((52, -80), (52, 80), (58, -52), (58, 52), (62, -25), (62, 25), (64, 0))
    )
