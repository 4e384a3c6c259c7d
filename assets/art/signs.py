"""The plain signs on buttons, each drawn around the origin, about 100 units across."""

from lettering import lettering
from palette import GOLD, PORCELAIN, VERMILION
from svg import at, box, circle, ellipse, fill, polar, polyline, rod, solid, stroke

EDGE = 4


def sign(outline, tone=PORCELAIN):
    return solid(outline, tone, 4, EDGE)


def line(outline, width=20, tone=PORCELAIN):
    return rod(outline, tone, width, EDGE)


def cross():
    return line("M-28 -28L28 28M28 -28L-28 28")


def plus():
    return line("M-33 0H33M0 -33V33", 22)


def tick(tone=PORCELAIN):
    return line("M-33 2L-10 26L34 -25", 21, tone)


def chevron(tone=PORCELAIN):
    return line("M-14 -32L19 0L-14 32", 21, tone)


def letter(text, size=112):
    outline = lettering(text, 0, 0, size)
    return (
        stroke(outline, PORCELAIN.outline, 7 + 2 * EDGE)
        + stroke(outline, PORCELAIN.base, 7)
        + fill(outline, PORCELAIN.base)
    )


def play(tone=PORCELAIN):
    return sign("M-26 -32Q-26 -43 -16 -37L38 -6Q46 0 38 6L-16 37Q-26 43 -26 32Z", tone)


def gear():
    teeth = [
        polar(0, 0, radius, 45 * tooth + turn)
        for tooth in range(8)
        for radius, turn in ((33, -15), (45, -9), (45, 9), (33, 15))
    ]
    hole = "M-14 0a14 14 0 1 0 28 0a14 14 0 1 0 -28 0Z"
    return sign(polyline(teeth) + "Z" + hole)


def note():
    return sign(
        "M-20 -30L36 -43V20H26V-18L-10 -10V30H-20Z" + ellipse(-26, 30, 16, 13) + ellipse(20, 20, 16, 13)
    )


def speaker():
    return sign("M-44 -15H-26L0 -38V38L-26 15H-44Z") + line("M15 -14Q24 0 15 14M28 -29Q49 0 28 29", 8)


def struck_out(motif):
    return motif + line("M-38 -38L38 38", 11, VERMILION)


def video():
    return sign(box(-52, -36, 76, 72, 14) + "M20 -8L52 -28V28L20 8Z") + at(
        -16, 0, fill("M-12 -19L20 0L-12 19Z", VERMILION.base)
    )


def envelope():
    return (
        sign(box(-45, -32, 90, 64, 9))
        + stroke("M-42 -27L0 7L42 -27", PORCELAIN.outline, 5)
        + solid(circle(0, 7, 9), VERMILION, 2, 2)
    )


def gamepad():
    body = "M-26 -28H26C44 -28 52 20 46 29C38 40 24 22 17 16H-17C-24 22 -38 40 -46 29C-52 20 -44 -28 -26 -28Z"
    return (
        sign(body)
        + stroke("M-33 -6H-13M-23 -16V4", PORCELAIN.outline, 6.5)
        + fill(circle(17, -1, 6), VERMILION.base)
        + fill(circle(29, -11, 6), GOLD.dark)
    )
