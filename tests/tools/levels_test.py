"""The rules that every map in assets/level keeps, whether the tool or a designer made it."""

import sys
import unittest
import xml.etree.ElementTree as xml
from collections import Counter
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/levels"))

import pieces as codes
import plan
import silhouettes
import tmx
import tuning
from clearing import can_leave, held_for_ever
from levels import picture
from pieces import Board

TARGET_KINDS = ["GE", "GO", "YE", "BE", "CL", "BO"]
SPECIAL_CODES = [
    *(f"A{n}" for n in range(37, 52)),
    codes.FOX,
    codes.BOMB,
    *(f"C{n}" for n in range(1, 8)),
    "N",
]
# These cannot do without each other.
COMPANIONS = {codes.LOCK: codes.KEY, codes.KEY: codes.LOCK, codes.TRUNK: codes.CLOTHES, "N": codes.CRATE}
SMALL_LEVEL = 56


class Map:
    def __init__(self, number):
        self.number = number
        self.pieces, targets, self.stars = tmx.read(tmx.FOLDER / f"SK_{number:03}.tmx")
        self.targets = targets.split(",")
        self.board = Board(self.pieces)
        self.counts = Counter(code for piece in self.pieces for code in (piece.code, piece.overlay))
        self.specials = {"N" if code.startswith("N") else code for code in self.counts} & set(SPECIAL_CODES)


MAPS = [Map(number) for number in range(1, 201)]


def outline(pieces):
    cells = {cell for piece in pieces for cell in piece.cells}
    left, top = map(min, zip(*cells))
    return frozenset((column - left, row - top) for column, row in cells)


class EveryMap(unittest.TestCase):
    def assert_for_all(self, rule):
        self.assertEqual(
            [level.number for level in MAPS if not rule(level)], [], "these levels break the rule"
        )

    def test_has_a_shape_of_its_own(self):
        outlines = Counter(outline(level.pieces) for level in MAPS)
        self.assert_for_all(lambda level: outlines[outline(level.pieces)] == 1)

    def test_rests_every_tile_wholly_on_the_layer_below(self):
        self.assert_for_all(
            lambda level: all(
                (cell, piece.layer - 1) in level.board.grid
                for piece in level.pieces
                if piece.layer
                for cell in piece.cells
            )
        )

    def test_holds_nothing_for_ever(self):
        self.assert_for_all(lambda level: not held_for_ever(level.board))

    def test_keeps_bears_and_clothes_until_the_player_frees_them(self):
        self.assert_for_all(
            lambda level: not any(
                can_leave(level.board, piece, set(level.pieces))
                for piece in level.board.with_code(*codes.BEARS, codes.CLOTHES)
            )
        )

    def test_has_keys_for_its_locks_and_clothes_for_its_trunks(self):
        self.assert_for_all(lambda level: level.counts[codes.KEY] == level.counts[codes.LOCK])
        self.assert_for_all(lambda level: level.counts[codes.CLOTHES] >= level.counts[codes.TRUNK])

    def test_has_targets_that_the_display_tells_apart(self):
        self.assert_for_all(lambda level: len(level.targets) <= 3 and not {"GO", "YE"} <= set(level.targets))

    def test_gives_a_star_for_the_poorest_win(self):
        self.assert_for_all(lambda level: 0 < level.stars[0] <= tuning.least_winning_score(level.pieces))
        self.assert_for_all(lambda level: level.stars[0] < level.stars[1] < level.stars[2])


class Campaign(unittest.TestCase):
    def assert_taught_and_used(self, levels):
        self.assertGreaterEqual(len(levels), 5)
        self.assertLessEqual(levels[0].number, 80)
        self.assertLessEqual(len(levels[0].pieces), SMALL_LEVEL)

    def test_brings_each_special_alone_and_comes_back_to_it(self):
        for code in SPECIAL_CODES:
            with self.subTest(code):
                levels = [level for level in MAPS if code in level.specials]
                self.assert_taught_and_used(levels)
                self.assertEqual(levels[0].specials - {COMPANIONS.get(code)}, {code})

    def test_brings_each_target_alone_and_comes_back_to_it(self):
        for target in TARGET_KINDS:
            with self.subTest(target):
                levels = [level for level in MAPS if target in level.targets]
                self.assert_taught_and_used(levels)
                self.assertEqual(levels[0].targets, [target])

    def test_starts_with_a_level_that_no_order_of_moves_loses(self):
        board = MAPS[0].board
        unexplored, seen = [frozenset(board.pieces)], set()
        while unexplored:
            left = unexplored.pop()
            free = [piece for piece in left if can_leave(board, piece, left)]
            after = {
                left - {a, b}
                for a in free
                for b in free
                if a is not b and a.code == b.code != codes.RANDOM_FACE
            }
            self.assertTrue(after or not left)
            unexplored += after - seen
            seen |= after


class Tool(unittest.TestCase):
    def test_finds_what_is_held(self):
        for why, lines, dressing, held in [
            ("a plain row", ["[][][][]"], {}, 0),
            ("between stones", ["SS[][]SS"], {}, 2),
            ("a key behind its locks", ["[][][]"], {0: ("A0", "C5"), 1: ("A0", "C6"), 2: ("A0", "C5")}, 3),
            ("a wrapper tied to a stone", ["SS[][]"], {1: ("A0", "C2")}, 1),
            ("a crate whose two neighbours may be one match", ["[][][]"], {1: ("A42", "")}, 1),
        ]:
            with self.subTest(why):
                pieces = silhouettes.ground_floor(lines)
                for index, (code, overlay) in dressing.items():
                    pieces[index].code, pieces[index].overlay = code, overlay
                self.assertEqual(len(held_for_ever(Board(pieces))), held)

    def test_builds_the_same_board_of_the_planned_size_every_time(self):
        level = plan.levels()[-1]
        first, second = (plan.Design(level).planted(5).pieces for _ in range(2))
        self.assertEqual(tmx.text(first, "", ()), tmx.text(second, "", ()))
        self.assertEqual(sum(piece.has_face for piece in first), level.tiles)

    def test_gives_the_editor_a_picture_for_every_code(self):
        tiles = xml.parse(tmx.FOLDER / tmx.TILESET).findall("tile")
        self.assertEqual([tile.find("properties/property").get("value") for tile in tiles], tmx.CODES)
        for tile in tiles:
            self.assertTrue((tmx.FOLDER / tile.find("image").get("source")).is_file())
        drawn = picture(plan.levels()[0])
        self.assertGreater(len(set(drawn.getdata())), 500)


if __name__ == "__main__":
    unittest.main()
