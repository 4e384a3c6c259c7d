"""Lets the game's bot play maps."""

import json
import subprocess
from statistics import median
from typing import NamedTuple

RESCUE_PROPS = 3


class Record(NamedTuple):
    """The bot spends a prop only when it is out of moves, so one game tells how it goes with and without."""

    games: list

    @property
    def wins(self):
        return [game for game in self.games if game["result"] == "win"]

    @property
    def clean_wins(self):
        return [game for game in self.wins if game["props"] == 0]

    @property
    def win_rate(self):
        return 100 * len(self.clean_wins) / len(self.games)

    @property
    def rescued_rate(self):
        return 100 * len(self.wins) / len(self.games)

    def usual(self, figure):
        """The median "score" or "moves" of the wins without props."""
        return round(median(game[figure] for game in self.clean_wins or self.games))


def play(playtest, map_path, first_seed, games):
    options = ["--blind", f"--seed={first_seed}", f"--games={games}", f"--props={RESCUE_PROPS}"]
    run = subprocess.run([playtest, "play", *options, map_path], stdout=subprocess.PIPE, text=True)
    record = Record([json.loads(line) for line in run.stdout.splitlines()])
    if run.returncode != 0 or any(game["errors"] for game in record.games):
        raise RuntimeError(f"{map_path}: the game reports a fault")
    return record
