"""The bomb that falls on the board, and the four frames of its blast."""

import random

import props
from palette import AMBER, GOLD, STONE, VERMILION, WHITE
from picture import Picture, icon
from svg import at, circle, fill, glow, group, polar, polyline, radial, sparkle, star, stroke

# The board shows these at three to five and a half times their size.
DETAIL = 2


def puffs(count, reach, size, paint, seed):
    chance = random.Random(seed)
    places = (
        polar(0, 0, reach * chance.uniform(0.85, 1.1), 360 * (i + chance.random() / 2) / count)
        for i in range(count)
    )
    return "".join(fill(circle(x, y, size * chance.uniform(0.75, 1.15)), paint) for x, y in places)


def embers(inner, outer):
    return "".join(
        stroke(
            polyline([polar(0, 0, inner - i % 3 * 4, i * 33), polar(0, 0, outer - i % 3 * 4, i * 33)]),
            GOLD.light,
            1.6,
        )
        for i in range(11)
    )


def frames():
    def billow(*colours):
        return radial(*colours, centre=(0.4, 0.35), radius=0.7)

    fire, heat = billow(GOLD.base, AMBER.base, VERMILION.base), billow(WHITE, GOLD.light, GOLD.base)
    smoke = billow(WHITE, STONE.light, STONE.base)
    flash = (
        fill(star(0, 0, 42, 18, 9), AMBER.base)
        + fill(star(0, 0, 32, 14, 9), GOLD.light)
        + glow(0, 0, 24, WHITE)
    )
    return [
        glow(0, 0, 52, GOLD.base) + flash,
        glow(0, 0, 59, AMBER.base)
        + fill(star(0, 0, 56, 26, 11), GOLD.light)
        + puffs(9, 24, 15, fire, 1)
        + puffs(6, 10, 13, heat, 2),
        glow(0, 0, 59, AMBER.base, 0.6)
        + puffs(11, 36, 14, smoke, 3)
        + puffs(9, 25, 13, fire, 4)
        + puffs(4, 8, 8, heat, 5)
        + embers(49, 58),
        group(puffs(11, 43, 9, smoke, 3) + puffs(7, 28, 4, fire, 6), opacity=0.6)
        + sparkle(-18, -12, 7)
        + sparkle(16, 14, 5),
    ]


def pictures():
    yield icon("bomb_0.png", 120, 120, props.bomb(), detail=DETAIL)
    for number, frame in enumerate(frames(), 2):
        yield Picture(f"huoguang_{number}.png", 120, 120, at(60, 60, frame), DETAIL)
