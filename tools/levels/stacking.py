"""Raises layers on a ground floor."""

from collections import Counter
from functools import cache
from itertools import groupby
from typing import NamedTuple

from pieces import COLUMNS, PINS, RANDOM_FACE, ROWS, TRUNK, Piece, mirror_groups


class Style(NamedTuple):
    """How a layer follows the one below. Margins are in cells."""

    side_margin: int
    end_margin: int
    straddles_rows: bool

    @property
    def is_offset(self):
        return self.straddles_rows or self.side_margin % 2 == 1


FLUSH = Style(0, 0, False)
STYLES = (
    FLUSH,
    Style(1, 0, False),  # ridge
    Style(0, 0, True),  # bridge
    Style(1, 0, True),  # terrace
    Style(2, 0, False),  # spine
    Style(0, 2, False),  # belt
    Style(2, 2, False),  # core
)
TRIES = 600
MOST_TRIMMED = 8
# Layers lean up and to the left, so a higher wall would hide the face of the tile behind it.
HIGHEST_WALL = 3


def _cells(places):
    return frozenset((column + x, row + y) for column, row in places for x in (0, 1) for y in (0, 1))


def _bearing_cells(floor):
    """Tiles may lap over a trunk's upper edge, which keeps it shut for a while. Counters stay in sight."""
    cells = {cell for p in floor if p.code == RANDOM_FACE and not p.stays_bare for cell in p.cells}
    for trunk in (p for p in floor if p.code == TRUNK):
        cells |= {(column, row) for column, row in trunk.cells if row == trunk.row}
    for counted in (p for p in floor if p.code in (TRUNK, PINS)):
        cells -= {(column, row + 1) for column, row in counted.cells} - counted.cells
    return frozenset(cells)


def _runs(columns):
    for _, run in groupby(enumerate(columns), lambda entry: entry[1] - entry[0]):
        yield [column for _, column in run]


@cache
def _layer_on(bearing, first_row, style):
    """The places of the tiles that lie wholly on the bearing cells."""
    places = []
    for row in range(first_row, ROWS, 2):
        needed_rows = range(row - style.end_margin, row + 2 + style.end_margin)
        for run in _runs([c for c in range(COLUMNS) if all((c, r) in bearing for r in needed_rows)]):
            start, stop = run[0] + style.side_margin, run[-1] + 1 - style.side_margin
            if (stop - start) % 2 and start + stop < COLUMNS:  # the odd cell goes to the outside
                start += 1
            places += [(column, row) for column in range(start, stop - 1, 2)]
    return tuple(places)


def _raise(bearing, styles):
    layers, first_row = [], 0
    for style in styles:
        first_row ^= style.straddles_rows
        layers.append(_layer_on(bearing, first_row, style))
        bearing = _cells(layers[-1])
    return layers


def _trim(pieces, surplus):
    """Takes uncovered tiles off the upper layers in mirror pairs, outermost first. None if they do not add up."""
    rows = [piece.row for piece in pieces]
    middle_column, middle_row = COLUMNS / 2 - 1, (min(rows) + max(rows)) / 2

    def remoteness(group):
        return abs(group[0].column - middle_column) + abs(group[0].row - middle_row)

    def is_loose(piece):
        return piece.layer > 0 and not any(p.layer > piece.layer and p.cells & piece.cells for p in pieces)

    while surplus:
        loose = [
            group for group in mirror_groups(pieces) if len(group) <= surplus and all(map(is_loose, group))
        ]
        if not loose:
            return None
        group = max(loose, key=lambda group: (len(group) % 2 == surplus % 2, remoteness(group)))
        pieces = [piece for piece in pieces if piece not in group]
        surplus -= len(group)
    return pieces


def _hides_a_face(pieces):
    heights = Counter(cell for piece in pieces for cell in piece.cells)
    return any(
        max(heights[column + 1, row], heights[column, row + 1]) > height + HIGHEST_WALL
        for (column, row), height in heights.items()
    )


def stacks(floor, tile_count, layer_count, dice):
    """Yields boards of that many tiles and layers, the cleanest first: little trimmed, few sheer walls."""
    bearing = _bearing_cells(floor)
    wanted = tile_count - sum(piece.code == RANDOM_FACE for piece in floor)
    flaws = {}
    for _ in range(TRIES):
        styles = dice.choices(STYLES, k=layer_count - 1)
        layers = tuple(_raise(bearing, styles))
        surplus = sum(map(len, layers)) - wanted
        if all(layers) and 0 <= surplus <= MOST_TRIMMED and any(style.is_offset for style in styles):
            flaws.setdefault(layers, (surplus + 2 * styles.count(FLUSH) + dice.random(), surplus))

    for layers, (_, surplus) in sorted(flaws.items(), key=lambda entry: entry[1]):
        pieces = [Piece(p.column, p.row, code=p.code) for p in floor]
        pieces += [Piece(*place, layer) for layer, places in enumerate(layers, 1) for place in places]
        pieces = _trim(pieces, surplus)
        if pieces and pieces[-1].layer == layer_count - 1 and not _hides_a_face(pieces):
            yield pieces
