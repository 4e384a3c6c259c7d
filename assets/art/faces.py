"""The 42 faces of ordinary tiles. Each is drawn around the centre of the tile's 100 by 132 face."""

from typing import NamedTuple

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


# For each count from 2: the size of a mark, the paint of each mark, and where each lies. The marks
# keep out of the top left corner, which holds the index: the threes run the other diagonal, the
# sevens' slanting row rises, and fuller faces sit lower or further right, as the honours' signs do.
DOTS = [
    (22, "gb", grid([2], [-25, 29])),
    (17, "brg", [(22, -36), (0, 0), (-22, 36)]),
    (17, "bggb", grid([-17, 23], [-13, 33])),
    (15, "bggbr", grid([-18, 24], [-15, 41]) + [(3, 13)]),
    (13, "ggrrrr", grid([-13, 19], [-20]) + grid([-13, 19], [14, 42])),
    (12, "gggrrrr", [(-24, -17), (0, -29), (24, -41)] + grid([-15, 15], [15, 42])),
    (12.5, "bbbbbbbb", grid([-7, 21], [-42, -14, 14, 42])),
    (12.5, "bbbrrrggg", grid([-27, 0, 27], [-16, 12, 40])),
]
# The same for sticks, with the factor by which each is drawn smaller.
CANES = [
    ((25, 52), 1, "gb", grid([0], [-28, 28])),
    ((24, 52), 1, "bgg", [(0, -28), (-22, 28), (22, 28)]),
    ((24, 52), 0.8, "gbbg", grid([-16, 18], [-8, 36])),
    ((21, 52), 0.8, "gbbgr", grid([-20, 24], [-8, 36]) + [(2, 14)]),
    ((21, 52), 0.8, "gggbbb", grid([-22, 0, 22], [-8, 36])),
    ((21, 34), 1, "rgbggbg", [(0, -37)] + grid([-27, 0, 27], [0, 37])),
    (
        (17, 48),
        0.8,
        "ggggbbbb",
        [
            (-25, -7),
            (-9, -6, 24),
            (9, -6, -24),
            (25, -7),
            (-25, 39),
            (-9, 38, -24),
            (9, 38, 24),
            (25, 39),
        ],
    ),
    ((21, 34), 0.8, "grbgrbgrb", grid([-22, 0, 22], [-16, 13, 42])),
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


def counted(mark, size, paints, places, scale=1):
    return "".join(
        at(x, y, mark(PAINTS[paint], size), scale, *turn)
        for paint, (x, y, *turn) in zip(paints, places, strict=True)
    )


def brushed(character, x, y, size, paint):
    outline = lettering(character, x, y, size, BRUSH)
    return stroke(outline, paint, size * 0.03) + fill(outline, paint)


def index(letter, paint):
    """The Latin index sits top left, the corner that higher layers never hide."""
    return fill(lettering(letter, -30 if letter == "W" else -33, -46, 33), paint)


def index_paint(sign):
    """An index takes the paint of its face's sign, but a black sign gets a red one, like the characters' 萬."""
    return PAINT_RED if sign == PAINT_BLACK else sign


class Indexed(NamedTuple):
    """A face that carries an index; its drawing leaves the index's corner free."""

    drawing: str
    letter: str
    sign: str  # the paint of the face's sign: an honour's own, a numbered suit's marks or numerals

    @property
    def paint(self):
        """Of the index."""
        return index_paint(self.sign)

    @property
    def body(self):
        return self.drawing + index(self.letter, self.paint)


def character(number):
    numeral = brushed("一二三四五六七八九"[number - 1], 9, -27, 54, PAINT_BLACK)
    return numeral + brushed("萬", 0, 28, 60, PAINT_RED)


def honour(sign, letter, paint):
    return Indexed(brushed(sign, 1, 11, 84, paint), letter, paint)


def white_dragon():
    frame = stroke(box(-26, -27, 56, 78, 5), PAINT_BLUE, 7) + stroke(
        "M-9 -16H13L20 -9V33L13 40H-9L-16 33V-9Z", PAINT_BLUE, 3
    )
    return Indexed(frame, "P", PAINT_BLUE)


def numbered(drawings, sign):
    return [Indexed(drawing, str(number), sign) for number, drawing in enumerate(drawings, 1)]


def indexed():
    """Suit letter -> its faces that carry an index, from number 1."""
    return {
        "t": numbered([at(2, 6, great_dot())] + [counted(dot, *layout) for layout in DOTS], PAINT_BLUE),
        "s": numbered(
            [at(6, 6, songbird(), 0.92)]
            + [counted(cane, size, paints, places, scale) for size, scale, paints, places in CANES],
            PAINT_GREEN,
        ),
        "w": numbered([character(number) for number in range(1, 10)], PAINT_BLACK),
        "f": [honour(sign, letter, PAINT_BLACK) for sign, letter in zip("東南西北", "ESWN")]
        + [honour("中", "C", PAINT_RED), honour("發", "F", PAINT_GREEN), white_dragon()],
    }


def framed(motif, tone):
    """Seasons share a blue ground and flowers a pink one, since any two of a group match."""
    ground = box(-42, -58, 84, 116, 9)
    wash = linear(mix(tone.light, WHITE, 0.5), mix(tone.light, tone.base, 0.22))
    return (
        sunken(fill(ground, wash), 3, tone.dark, 0.3) + stroke(ground, tone.base, 3.5) + at(0, 0, motif, 0.8)
    )


def placed(name, face):
    return Picture(name, 100, 140, at(50, 70 - FACE_LIFT, face))


def pictures():
    for letter, suit in indexed().items():
        for number, face in enumerate(suit, 1):
            yield placed(f"{letter}{number}.png", face.body)
    motifs = (plants.sprout, plants.melon_slice, plants.maple_leaf, plants.snowflake)
    motifs += (plants.plum_branch, plants.orchid, plants.bamboo_shoot, plants.chrysanthemum)
    for number, (draw, tone) in enumerate(zip(motifs, [SKY] * 4 + [ROSE] * 4), 1):
        yield placed(f"h{number}.png", framed(draw(), tone))
