"""Reads the drawings of silhouettes.txt."""

import re
from functools import cache
from pathlib import Path

from pieces import BEAR_OF_WIDTH, COLUMNS, PINS, ROWS, STONE, TRUNK, Piece

SOURCE = Path(__file__).with_name("silhouettes.txt")
MARK = re.compile(r"\[\]|\(\)|vv|SS|T{6}|P{6}|B{3,5}|[^ .]")
FIXTURES = {"S": STONE, "T": TRUNK, "P": PINS}


@cache
def drawings():
    """Name -> lines."""
    blocks = re.split(r"^= ", SOURCE.read_text(), flags=re.MULTILINE)[1:]
    return {name: lines for name, *lines in (block.rstrip().splitlines() for block in blocks)}


def _piece(mark, column, row):
    if mark in ("[]", "()", "vv"):
        return Piece(column, row + (mark == "vv"), stays_bare=mark == "()")
    if len(mark) == 1:
        raise ValueError(f"a stray {mark!r} in a silhouette")
    if mark[0] == "B":
        return Piece(column, row + len(mark) % 2, code=BEAR_OF_WIDTH[len(mark)])
    return Piece(column, row, code=FIXTURES[mark[0]])


def ground_floor(lines):
    """The pieces of a drawing, in the middle of the grid."""
    left = (COLUMNS - max(map(len, lines))) // 2
    top = (ROWS - 2 * len(lines)) // 4 * 2
    pieces = []
    for number, line in enumerate(lines):
        for mark in MARK.finditer(line):
            piece = _piece(mark[0], left + mark.start(), top + 2 * number)
            is_lower_part = any(other.code == piece.code and other.cells & piece.cells for other in pieces)
            if not (is_lower_part and len(mark[0]) > 2):
                pieces.append(piece)
    return pieces
