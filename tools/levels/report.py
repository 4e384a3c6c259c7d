"""The measured results, as a table and as the plot of docs/levels.md."""

import csv
from pathlib import Path
from statistics import mean
from typing import NamedTuple

TABLE = Path(__file__).with_name("results.csv")
PLOT = Path(__file__).resolve().parents[2] / "docs/difficulty.svg"

FIRST_SEED, GAMES = 1, 20
STRETCH = 50

WIDTH, LEFT, RIGHT = 900, 50, 20
INK, FAINT, JADE, GOLD = "#33200f", "#e3dcc8", "#14684a", "#d9a126"
SMOOTHING = 5  # levels to either side


class Result(NamedTuple):
    """Beside the tiles, counts of games."""

    tiles: int
    won: int
    won_with_props: int
    no_star: int
    three_stars: int

    @classmethod
    def of(cls, tiles, record):
        stars = [game["stars"] for game in record.wins]
        return cls(tiles, len(record.clean_wins), len(stars), stars.count(0), stars.count(3))


def _percent(games):
    return 100 * games / GAMES


def load():
    with TABLE.open() as file:
        _, *rows = csv.reader(file)
    return {int(number): Result(*map(int, values)) for number, *values in rows}


def save(results):
    with TABLE.open("w") as file:
        rows = ((number, *result) for number, result in sorted(results.items()))
        csv.writer(file, lineterminator="\n").writerows([("level", *Result._fields), *rows])
    PLOT.write_text(_plot(results))


def summary(results):
    for first in range(1, max(results) + 1, STRETCH):
        stretch = [result for number, result in results.items() if first <= number < first + STRETCH]
        yield f"levels {first}-{first + STRETCH - 1}: {_percent(mean(r.won for r in stretch)):.0f} % won"


def shortcomings(results):
    for number, result in sorted(results.items()):
        if _percent(result.won) < (95 if number <= 10 else 30):
            yield f"level {number} is won in only {result.won} of {GAMES} games"
        if _percent(result.won_with_props) < 90:
            yield f"level {number} is won in only {result.won_with_props} of {GAMES} games with props"
        if result.no_star:
            yield f"level {number} can be won without a star"
        if not result.three_stars:
            yield f"level {number} never gave three stars"


def _text(x, y, words, anchor="middle"):
    return f'<text x="{x:.0f}" y="{y:.0f}" text-anchor="{anchor}" fill="{INK}">{words}</text>'


def _x(number, last):
    return LEFT + (WIDTH - LEFT - RIGHT) * number / last


def _panel(title, values, top, height, ticks, colour):
    """A dot for each level, and a line for the mean of its neighbourhood."""

    def y(value):
        return top + height * (1 - value / ticks[-1])

    def smoothed(number):
        return mean(value for other, value in values.items() if abs(other - number) <= SMOOTHING)

    last = max(values)
    yield _text(LEFT, top - 14, title, "start")
    for tick in ticks:
        yield f'<path d="M{LEFT} {y(tick):.0f}H{WIDTH - RIGHT}" stroke="{FAINT}"/>'
        yield _text(LEFT - 8, y(tick) + 4, tick, "end")
    dots = "".join(f"M{_x(number, last):.0f} {y(value):.0f}h0" for number, value in values.items())
    yield f'<path d="{dots}" stroke="{colour}" stroke-width="5" stroke-linecap="round" opacity="0.45"/>'
    line = " ".join(f"{_x(number, last):.0f},{y(smoothed(number)):.0f}" for number in sorted(values))
    yield f'<polyline points="{line}" fill="none" stroke="{colour}" stroke-width="2.5"/>'


def _plot(results):
    won = {number: _percent(result.won) for number, result in results.items()}
    tiles = {number: result.tiles for number, result in results.items()}
    last = max(results)
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} 520" font-family="sans-serif" font-size="14">',
        '<rect width="100%" height="100%" fill="#fffdf4"/>',
        *_panel(f"Games won without props, in percent of {GAMES}", won, 40, 240, range(0, 101, 25), JADE),
        *_panel("Tiles with faces", tiles, 330, 140, range(0, 145, 48), GOLD),
        *(_text(_x(number, last), 490, number) for number in (1, *range(25, last + 1, 25))),
        _text(WIDTH / 2, 510, "Level"),
        "</svg>",
    ]
    return "\n".join(parts) + "\n"
