"""The 42 faces of ordinary tiles. Each is drawn around the centre of the tile's 100 by 132 face."""

import plants
from creatures import songbird
from lettering import BRUSH, lettering
from palette import IVORY, PAINT_BLACK, PAINT_BLUE, PAINT_GREEN, PAINT_RED, ROSE, SKY, WHITE, mix
from picture import Picture
from svg import around, at, box, circle, fill, linear, stroke, sunken
from tile import FACE_LIFT

PAINTS = {"r": PAINT_RED, "g": PAINT_GREEN, "b": PAINT_BLUE}


def grid(columns, rows):
    return [(x, y) for y in rows for x in columns]


# For each count from 2: the size of a mark, the paint of each mark, and where each lies.
DOTS = [
    (22, "gb", grid([0], [-27, 27])),
    (17, "brg", [(-22, -36), (0, 0), (22, 36)]),
    (18, "bggb", grid([-21, 21], [-27, 27])),
    (16, "bggbr", grid([-23, 23], [-35, 35]) + [(0, 0)]),
    (15.5, "ggrrrr", grid([-19, 19], [-38, 5, 38])),
    (12.5, "gggrrrr", [(-27, -43), (0, -32), (27, -21)] + grid([-16, 16], [13, 41])),
    (12.8, "bbbbbbbb", grid([-17, 17], [-42, -14, 14, 42])),
    (12.8, "bbbrrrggg", grid([-27.5, 0, 27.5], [-36, 0, 36])),
]
CANES = [
    ((25, 52), "gb", grid([0], [-28, 28])),
    ((24, 52), "bgg", [(0, -28), (-22, 28), (22, 28)]),
    ((24, 52), "gbbg", grid([-20, 20], [-28, 28])),
    ((21, 52), "gbbgr", grid([-27, 27], [-28, 28]) + [(0, 0)]),
    ((21, 52), "gggbbb", grid([-27, 0, 27], [-28, 28])),
    ((21, 34), "rgbggbg", [(0, -37)] + grid([-27, 0, 27], [0, 37])),
    (
        (17, 48),
        "ggggbbbb",
        [
            (-31, -29),
            (-11, -27, 24),
            (11, -27, -24),
            (31, -29),
            (-31, 29),
            (-11, 27, -24),
            (11, 27, 24),
            (31, 29),
        ],
    ),
    ((21, 34), "grbgrbgrb", grid([-27, 0, 27], [-37, 0, 37])),
]


def glaze(paint):
    return linear(mix(paint, WHITE, 0.16), paint, to=(0.4, 1))


def dot(paint, radius):
    return (
        fill(circle(0, 0, radius), glaze(paint))
        + stroke(circle(0, 0, radius * 0.56), IVORY.light, radius * 0.17)
        + fill(circle(0, 0, radius * 0.18), IVORY.light)
    )


def cane(paint, size):
    width, length = size
    half = length / 2
    joints = "".join(box(-width / 2, y - 4, width, 8, 4) for y in (4 - half, 0, half - 4))
    stem = box(3 - width / 2, -half, width - 6, length, 3)
    return fill(stem + joints, glaze(paint)) + stroke(
        f"M-1 {9 - half}V-6M-1 6V{half - 9}", IVORY.light, 2.4, 0.75
    )


def great_dot():
    petals = around(12, fill(circle(0, -30.5, 4.2), IVORY.light))
    return (
        fill(circle(0, 0, 39), glaze(PAINT_GREEN))
        + petals
        + fill(circle(0, 0, 23), IVORY.light)
        + dot(PAINT_RED, 19.5)
    )


def counted(mark, size, paints, places):
    return "".join(
        at(x, y, mark(PAINTS[paint], size), 1, *turn)
        for paint, (x, y, *turn) in zip(paints, places, strict=True)
    )


def brushed(character, x, y, size, paint):
    outline = lettering(character, x, y, size, BRUSH)
    return stroke(outline, paint, size * 0.03) + fill(outline, paint)


def index(letter, paint):
    """The Latin index sits top left, the corner that higher layers never hide."""
    return fill(lettering(letter, -30 if letter == "W" else -33, -46, 33), paint)


def character(number):
    numeral = brushed("一二三四五六七八九"[number - 1], 9, -27, 54, PAINT_BLACK)
    return numeral + brushed("萬", 0, 28, 60, PAINT_RED) + index(str(number), PAINT_BLUE)


def honour(sign, letter, paint):
    return brushed(sign, 1, 11, 84, paint) + index(letter, PAINT_RED if paint == PAINT_BLACK else paint)


def white_dragon():
    frame = stroke(box(-26, -27, 56, 78, 5), PAINT_BLUE, 7) + stroke(
        "M-9 -16H13L20 -9V33L13 40H-9L-16 33V-9Z", PAINT_BLUE, 3
    )
    return frame + index("P", PAINT_BLUE)


def framed(motif, tone):
    """Seasons share a blue ground and flowers a pink one, since any two of a group match."""
    ground = box(-42, -58, 84, 116, 9)
    wash = linear(mix(tone.light, WHITE, 0.5), mix(tone.light, tone.base, 0.22))
    return (
        sunken(fill(ground, wash), 3, tone.dark, 0.3) + stroke(ground, tone.base, 3.5) + at(0, 0, motif, 0.8)
    )


def pictures():
    suits = {
        "t": [great_dot()] + [counted(dot, *layout) for layout in DOTS],
        "s": [at(1, 0, songbird(), 0.98)] + [counted(cane, *layout) for layout in CANES],
        "w": [character(number) for number in range(1, 10)],
        "f": [honour(sign, letter, PAINT_BLACK) for sign, letter in zip("東南西北", "ESWN")]
        + [honour("中", "C", PAINT_RED), honour("發", "F", PAINT_GREEN), white_dragon()],
        "h": [
            framed(draw(), SKY)
            for draw in (plants.sprout, plants.melon_slice, plants.maple_leaf, plants.snowflake)
        ]
        + [
            framed(draw(), ROSE)
            for draw in (plants.plum_branch, plants.orchid, plants.bamboo_shoot, plants.chrysanthemum)
        ],
    }
    for letter, suit in suits.items():
        for number, face in enumerate(suit, 1):
            yield Picture(f"{letter}{number}.png", 100, 140, at(50, 70 - FACE_LIFT, face))
