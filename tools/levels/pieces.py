"""What lies on a board, and the codes by which a map names it."""

from dataclasses import dataclass
from functools import cached_property

COLUMNS, ROWS, LAYERS = 18, 20, 7
TILES_PER_FACE = 4
FACES = 36

RANDOM_FACE = "A0"
FOX_MAKER, BOMB_MAKER, MEDAL, YELLOW_CARD, BEAR, CRATE = "A37", "A38", "A39", "A40", "A41", "A42"
HINT, SUN, STONE, CLOTHES, TRUNK, PINS = "A43", "A44", "A45", "A46", "A47", "A48"
FOX, BOMB = "A100", "A101"
BEAR_OF_WIDTH = {2: BEAR, 3: "A49", 4: "A50", 5: "A51"}
BEARS = set(BEAR_OF_WIDTH.values())
SINGLE_USE = {FOX_MAKER, BOMB_MAKER, HINT, SUN, BOMB}
PAIRED_BY_KIND = (MEDAL, YELLOW_CARD, FOX)
UNTOUCHABLE = BEARS | {CRATE, STONE, CLOTHES, TRUNK, PINS}

FIREFLY, SIDE_WRAPPER, END_WRAPPER, FULL_WRAPPER, LOCK, KEY, BUTTERFLY = (f"C{n}" for n in range(1, 8))

# Columns, rows and layers; every other piece is 2 by 2 by 1.
SIZES = {TRUNK: (6, 4, 1), PINS: (6, 4, 2), **{code: (n, n, 1) for n, code in BEAR_OF_WIDTH.items()}}

LEFT, RIGHT, UP, DOWN = (-1, 0), (1, 0), (0, -1), (0, 1)
SIDES = (LEFT, RIGHT, UP, DOWN)
WATCHED_SIDES = {SIDE_WRAPPER: (LEFT, RIGHT), END_WRAPPER: (UP, DOWN), FULL_WRAPPER: SIDES}


@dataclass(eq=False)
class Piece:
    """Its place is that of its top left cell. A code only ever changes to another of the same size."""

    column: int
    row: int
    layer: int = 0
    code: str = RANDOM_FACE
    overlay: str = ""
    stays_bare: bool = False

    @property
    def size(self):
        return SIZES.get(self.code, (2, 2, 1))

    @cached_property
    def cells(self):
        width, height, _ = self.size
        return frozenset((self.column + x, self.row + y) for x in range(width) for y in range(height))

    @property
    def layers(self):
        return range(self.layer, self.layer + self.size[2])

    @property
    def is_pairable(self):
        return self.code not in UNTOUCHABLE and self.code not in SINGLE_USE

    @property
    def has_face(self):
        """Whether it shows one of the 36 faces."""
        return self.is_pairable and self.code not in PAIRED_BY_KIND


class Board:
    """Pieces, and which of them cover and touch each other."""

    def __init__(self, pieces):
        self.pieces = sorted(pieces, key=lambda piece: (piece.layer, piece.row, piece.column))
        self.grid = {(cell, layer): p for p in self.pieces for cell in p.cells for layer in p.layers}
        self.above = {p: self._within(p.cells, range(p.layers.stop, LAYERS)) for p in self.pieces}
        self.beside = {
            p: {
                (x, y): self._within({(c + x, r + y) for c, r in p.cells} - p.cells, p.layers)
                for x, y in SIDES
            }
            for p in self.pieces
        }

    def _within(self, cells, layers):
        return {self.grid[cell, layer] for cell in cells for layer in layers if (cell, layer) in self.grid}

    def with_code(self, *codes):
        return [piece for piece in self.pieces if piece.code in codes or piece.overlay in codes]

    def hitters(self, piece):
        """The tiles whose matches count against a crate or a bowling board."""
        return {other for side in self.beside[piece].values() for other in side if other.is_pairable}

    def visible_share(self, piece):
        hidden = {cell for other in self.above[piece] for cell in other.cells}
        return len(piece.cells - hidden) / len(piece.cells)


def mirror_groups(pieces):
    """The pieces as mirror pairs. Those on the axis, and those without a twin, stand alone."""
    columns = [column for piece in pieces for column, _ in piece.cells]
    span = min(columns) + max(columns) + 1
    groups = {}
    for piece in pieces:
        twin_column = span - piece.column - piece.size[0]
        groups.setdefault((piece.layer, piece.row, min(piece.column, twin_column)), []).append(piece)
    return list(groups.values())
