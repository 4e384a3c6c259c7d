"""Finds how many fours a level needs planted for the bot to win it as often as the plan asks."""

import csv
import tempfile
from pathlib import Path
from typing import NamedTuple

import bot
import tmx

SOURCE = Path(__file__).with_name("tuning.csv")

# Far from the seeds on which the result is measured.
FIRST_SEED = 100_000
SEARCH_ROUNDS, SEARCH_GAMES, PROOF_GAMES = 3, 24, 48
# In percent.
MOST_BELOW_AIM = 8
LEAST_RESCUED = 97

# Shares of what combos add to the bot's usual score; it keeps its combo alive for most of a game.
TWO_STARS, THREE_STARS = 0.3, 0.75
# Half of a match without a combo. No tile leaves the board for less.
LEAST_SCORE_PER_TILE = 50
# For each tile that is left when the targets are met.
SWEEP_SCORE = 250


class Tuning(NamedTuple):
    planted: int
    usual_moves: int
    usual_score: int


def load():
    """Level number -> tuning."""
    with SOURCE.open() as file:
        _, *rows = csv.reader(file)
    return {int(number): Tuning(*map(int, values)) for number, *values in rows}


def save(tunings):
    with SOURCE.open("w") as file:
        rows = ((number, *tuning) for number, tuning in sorted(tunings.items()))
        csv.writer(file, lineterminator="\n").writerows([("level", *Tuning._fields), *rows])


def least_winning_score(pieces):
    return LEAST_SCORE_PER_TILE * sum(piece.is_pairable for piece in pieces)


def _score_without_combos(pieces, targets, moves):
    tiles = sum(piece.is_pairable for piece in pieces)
    swept = 0 if "GE" in targets else max(tiles - 2 * moves, 0)
    return LEAST_SCORE_PER_TILE * (tiles - swept) + SWEEP_SCORE * swept


def map_text(design, tuning):
    pieces = design.planted(tuning.planted).pieces
    plain = _score_without_combos(pieces, design.level.targets, tuning.usual_moves)
    upper = (
        int(round(plain + share * (tuning.usual_score - plain), -2)) for share in (TWO_STARS, THREE_STARS)
    )
    return tmx.text(pieces, design.level.targets, (least_winning_score(pieces), *upper))


def tune(design, playtest):
    aim, fours = design.level.aim, len(design.fours)
    seed = FIRST_SEED

    def play(planted, games):
        nonlocal seed
        seed += games
        with tempfile.NamedTemporaryFile("w", suffix=".tmx") as trial:
            trial.write(map_text(design, Tuning(planted, 0, 0)))
            trial.flush()
            return bot.play(playtest, trial.name, seed, games)

    def whole(share):
        return min(max(round(share * fours), 1), fours)

    # Ever smaller steps average the luck of the rounds out.
    share = 1 if aim == 100 else (aim - 40) / 100
    for number in range(SEARCH_ROUNDS if aim < 100 else 0):
        miss = (aim - play(whole(share), SEARCH_GAMES).win_rate) / 100
        share = max(share + miss / (number + 1.25), 0)

    planted = whole(share)
    while True:
        record = play(planted, PROOF_GAMES)
        if planted == fours or (
            record.win_rate >= aim - MOST_BELOW_AIM and record.rescued_rate >= LEAST_RESCUED
        ):
            return Tuning(planted, record.usual("moves"), record.usual("score"))
        planted = min(planted + max(fours // 12, 1), fours)
