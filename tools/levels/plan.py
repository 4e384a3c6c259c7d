"""Reads plan.txt, and builds the board of one of its lines."""

import random
from copy import copy
from itertools import islice, product
from pathlib import Path
from typing import NamedTuple

import features
import silhouettes
from clearing import held_for_ever, winning_order
from pieces import RANDOM_FACE, Board
from stacking import stacks

SOURCE = Path(__file__).with_name("plan.txt")
MOST_STACKS = 12
MOST_ORDERS = 20
# The player should see at the start what a level is about; less will do only where the shape leaves no choice.
VISIBLE_SHARES = (1, 0.5, 0)

# The first levels show only faces that nobody can mistake, and no seasons or flowers, which match unlike pictures.
LAST_SIMPLE_LEVEL = 3
SIMPLE_FACES = (1, 32, 10, 5, 33, 12, 19, 2, 28, 17)


class Level(NamedTuple):
    number: int
    shape: str
    tiles: int
    layers: int
    aim: int
    targets: str
    features: dict

    @property
    def file_name(self):
        return f"SK_{self.number:03}.tmx"


class Unbuildable(Exception):
    pass


def _parse(line):
    number, shape, tiles, layers, aim, targets, *extras = line.split()
    counts = {name: int(count) for count, name in zip(extras[::2], extras[1::2], strict=True)}
    if "locks" in counts:
        counts["keys"] = counts["locks"]
    return Level(int(number), shape, int(tiles), int(layers), int(aim), targets, counts)


def levels():
    lines = (line.partition("#")[0] for line in SOURCE.read_text().splitlines())
    return [_parse(line) for line in lines if line.strip()]


class Design:
    """A level's board, and its tiles in fours that clear it. The same line of the plan gives the same design."""

    def __init__(self, level):
        self.level = level
        dice = random.Random(level.shape)
        floor = silhouettes.ground_floor(silhouettes.drawings()[level.shape])
        tile_count = level.tiles + features.tiles_replaced(level.features)
        candidates = list(islice(stacks(floor, tile_count, level.layers, dice), MOST_STACKS))
        for visible, pieces in product(VISIBLE_SHARES, candidates):
            self.board = Board(map(copy, pieces))
            if held_for_ever(self.board) or not features.place(self.board, level.features, visible, dice):
                continue
            order = next(filter(None, (winning_order(self.board, dice) for _ in range(MOST_ORDERS))), None)
            if order:
                self.fours = order[:1] + dice.sample(order[1:], len(order) - 1)
                return
        raise Unbuildable(f"level {level.number}: {level.shape} cannot hold these tiles, layers and features")

    def planted(self, count):
        """The board with that many of its fours sharing a face, the opening one first; the rest is chance."""
        is_simple = self.level.number <= LAST_SIMPLE_LEVEL
        for index, four in enumerate(self.fours):
            # The lowest groups are dealt flowers and seasons most often, and those make a poor opening.
            code = f"B{count - index}" if index < count else RANDOM_FACE
            if is_simple:
                code = f"A{SIMPLE_FACES[index]}"
            for piece in four:
                piece.code = code
        return self.board
