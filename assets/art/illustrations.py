"""Larger icons for tabs and dialogs, each drawn around the origin, about 100 units across."""

import faces
import props
import signs
import tile
from lettering import lettering
from palette import (
    AMBER,
    GOLD,
    INK,
    IVORY,
    JADE,
    LACQUER,
    PAINT_BLUE,
    PAINT_GREEN,
    PAINT_RED,
    SKY,
    VERMILION,
    WHITE,
    WOOD,
)
from svg import (
    at,
    box,
    circle,
    clipped,
    fill,
    lit,
    mirrored,
    raised,
    rod,
    solid,
    sparkle,
    stroke,
    sunken,
)


def dragon_tile(sign="中", paint=PAINT_RED):
    return tile.small(faces.brushed(sign, 0, 0, 86, paint))


def tile_pair(left, right):
    return at(-22, -2, left, 0.84, -12) + at(22, 4, right, 0.84, 10)


def house():
    roof = "M-50 -12Q-24 -14 -14 -38H14Q24 -14 50 -12Q46 2 34 2H-34Q-46 2 -50 -12Z"
    door = sunken(fill("M-13 38V20A13 13 0 0 1 13 20V38Z", WOOD.dark), 3)
    return (
        solid(box(-31, -2, 62, 42), IVORY)
        + door
        + mirrored(solid(box(-34, 0, 8, 40), VERMILION, 2, 2))
        + solid(box(-42, 37, 84, 9, 4), GOLD, 2)
        + solid(roof, JADE, 4)
        + stroke("M0 -34V0M-8 -32Q-11 -12 -18 0M8 -32Q11 -12 18 0", JADE.dark, 2, 0.6)
        + solid(box(-19, -44, 38, 9, 4), GOLD, 2)
    )


def task_scroll():
    rows = "".join(
        at(-18, y, signs.tick(JADE), 0.17) + stroke(f"M-4 {y}H23", WOOD.base, 4.5) for y in (-19, 0, 19)
    )
    rollers = "".join(
        solid(box(-46, y + 3, 92, 7, 3), GOLD, 1.5, 2) + solid(box(-38, y, 76, 13, 5), VERMILION, 2.5)
        for y in (-46, 33)
    )
    return solid(box(-33, -38, 66, 76), IVORY) + rows + rollers


def level_map():
    sheet = "M-46 -32L-16 -40L16 -32L46 -40V34L16 42L-16 34L-46 42Z"
    trail = stroke("M-31 26C-4 30 -30 -4 -2 4S26 14 24 -6", VERMILION.base, 4, stroke_dasharray="1 7.5")
    flag = rod("M24 -4V-44", WOOD, 3, 1.6) + solid("M26 -45L48 -36L26 -27Z", VERMILION, 1.5, 2)
    hills = solid("M-38 -6L-28 -24L-21 -14L-14 -26L-2 -8Z", JADE, 2, 1.5)
    return (
        solid(sheet, IVORY)
        + fill("M-16 -40L16 -32V42L-16 34Z", IVORY.dark, 0.5)
        + hills
        + trail
        + solid(circle(-32, 26, 5), SKY, 1.5, 1.6)
        + flag
    )


def pointer():
    """A fat arrow with its tip on the right."""
    return solid(
        "M-56 -12Q-56 -19 -49 -19H6V-38Q7 -47 14 -41L59 -4Q62 0 59 4L14 41Q7 47 6 38V19H-49Q-56 19 -56 12Z",
        GOLD,
        5,
        3.5,
    ) + props.gleam("M-47 -10H2")


def warning():
    return solid("M-8 -39Q0 -51 8 -39L46 28Q51 41 37 41H-37Q-51 41 -46 28Z", GOLD, 5) + fill(
        "M-6.5 -18Q0 -24 6.5 -18L3.5 14H-3.5Z" + circle(0, 26, 6), VERMILION.dark
    )


def no_moves():
    stop = solid(circle(0, 0, 46), VERMILION, 5, 5) + at(0, 0, signs.cross(), 0.66)
    return at(0, -6, tile_pair(dragon_tile(), dragon_tile("發", PAINT_GREEN)), 0.86) + at(0, 28, stop, 0.42)


def calendar():
    page = box(-42, -36, 84, 80, 10)
    return (
        solid(page, IVORY, 4)
        + clipped(solid(box(-46, -40, 92, 26), VERMILION, 3, 1), page)
        + mirrored(rod("M-22 -44V-29", GOLD, 6, 2))
        + at(0, 14, props.gold_star(), 0.5)
    )


def door():
    return (
        solid("M-36 44V-14A36 32 0 0 1 36 -14V44Z", VERMILION, 3)
        + sunken(fill("M-27 44V-13A27 24 0 0 1 27 -13V44Z", GOLD.light), 4, AMBER.base, 0.7)
        + solid("M-27 44V-13Q-25 -30 -4 -40V49Z", WOOD, 2, 2)
        + solid(circle(-10, 10, 2.6), GOLD, 1, 1.2)
        + at(26, 12, pointer(), 0.36)
    )


def flag(language):
    """The cloth of a language's round button."""

    def bands(*colours):
        return "".join(
            fill(box(-50, -50 + 100 * i / len(colours), 100, 100), colour) for i, colour in enumerate(colours)
        )

    saltire, upright = "M-50 -50L50 50M50 -50L-50 50", "M0 -50V50M-50 0H50"
    return {
        "en": bands(PAINT_BLUE)
        + stroke(saltire, WHITE, 16)
        + stroke(saltire, PAINT_RED, 6)
        + stroke(upright, WHITE, 28)
        + stroke(upright, PAINT_RED, 16),
        "es": bands(PAINT_RED, GOLD.base, GOLD.base, PAINT_RED) + fill(lettering("ES", 0, 0, 46), PAINT_RED),
        "de": bands(INK, PAINT_RED, GOLD.base),
        "zh": bands(PAINT_RED) + faces.brushed("中", 0, 0, 76, GOLD.light),
    }[language]


def logo():
    """The game's name under a fan of tiles, around the origin in an 860 by 440 box."""
    tiles = [dragon_tile("發", PAINT_GREEN), tile.small(faces.great_dot()), dragon_tile()]
    fan = "".join(
        at(x, y, piece, 2.05, turn)
        for piece, (x, y, turn) in zip(tiles, ((-150, -72, -17), (150, -72, 17), (0, -104, 0)))
    )
    word = lettering("Pelmora", 0, 92, 204)
    plaque = box(-340, 76, 690, 84)  # Closes the gaps between and inside the letters.
    rim = "".join(
        at(0, drop, stroke(word + plaque, colour, width) + fill(word, colour) + fill(plaque, colour))
        for drop, colour, width in ((7, GOLD.outline, 66), (5, GOLD.base, 58), (5, LACQUER.dark, 48))
    )
    depth = at(0, 9, stroke(word, GOLD.dark, 11) + fill(word, GOLD.dark))
    letters = raised(stroke(word, lit(GOLD), 10) + fill(word, lit(GOLD)), GOLD._replace(dark=AMBER.base), 5)
    return fan + rim + depth + letters + sparkle(-322, 24, 24) + sparkle(338, 66, 15)
