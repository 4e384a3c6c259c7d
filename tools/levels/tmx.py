"""Maps as files of the Tiled editor."""

import xml.etree.ElementTree as xml
from pathlib import Path

import pieces as codes
from pieces import COLUMNS, FACES, ROWS, Piece

FOLDER = Path(__file__).resolve().parents[2] / "assets/level"
TILESET = "tiles.tsx"
CELL_WIDTH, CELL_HEIGHT = 50, 66
LAYER_SHIFT = 15
TABLE_COLOUR = "#1c3a35"

# The tileset. A map holds positions in this list, so new codes go to its end.
CODES = [
    *(f"A{n}" for n in range(52)),
    codes.FOX,
    codes.BOMB,
    *(f"B{n}" for n in range(1, FACES + 1)),
    *(f"C{n}" for n in range(1, 8)),
    *(f"N{n}" for n in range(1, 10)),
]


def _anchor(piece):
    """A map has a piece's code in its bottom left cell."""
    return piece.column, piece.row + piece.size[1] - 1


def _layer(identity, name, level, cells):
    numbers = {cell: CODES.index(code) + 1 for cell, code in cells.items()}
    rows = (",".join(str(numbers.get((c, r), 0)) for c in range(COLUMNS)) for r in range(ROWS))
    shift = f' offsetx="{-LAYER_SHIFT * level}" offsety="{-LAYER_SHIFT * level}"' if level else ""
    return [
        f' <layer id="{identity}" name="{name}{level + 1}" width="{COLUMNS}" height="{ROWS}"{shift}>',
        '  <data encoding="csv">',
        ",\n".join(rows),
        "</data>",
        " </layer>",
    ]


def text(pieces, targets, star_scores):
    layers = []
    for level in sorted({piece.layer for piece in pieces}):
        here = [piece for piece in pieces if piece.layer == level]
        layers.append(("Layer", level, {_anchor(piece): piece.code for piece in here}))
        if overlays := {_anchor(piece): piece.overlay for piece in here if piece.overlay}:
            layers.append(("Buffer", level, overlays))
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<map version="1.8" orientation="orthogonal" renderorder="right-down" width="{COLUMNS}" height="{ROWS}"'
        f' tilewidth="{CELL_WIDTH}" tileheight="{CELL_HEIGHT}" infinite="0" backgroundcolor="{TABLE_COLOUR}"'
        f' nextlayerid="{len(layers) + 1}" nextobjectid="1">',
        " <properties>",
        f'  <property name="LevelDest" value="{targets}"/>',
        f'  <property name="StarScore" value="{"-".join(map(str, star_scores))}"/>',
        " </properties>",
        f' <tileset firstgid="1" source="{TILESET}"/>',
        *(line for identity, layer in enumerate(layers, 1) for line in _layer(identity, *layer)),
        "</map>",
    ]
    return "\n".join(lines) + "\n"


def _cells(root, prefix):
    """Yields column, row, layer and code."""
    for layer in root.iter("layer"):
        if layer.get("name").startswith(prefix):
            level = int(layer.get("name").removeprefix(prefix)) - 1
            for index, number in enumerate(map(int, layer.find("data").text.split(","))):
                if number:
                    row, column = divmod(index, int(layer.get("width")))
                    yield column, row, level, CODES[number - 1]


def read(path):
    """The pieces, the targets and the star scores of a map in CSV encoding."""
    root = xml.parse(path).getroot()
    pieces = []
    for column, row, layer, code in _cells(root, "Layer"):
        pieces.append(Piece(column, row, layer, code))
        pieces[-1].row -= pieces[-1].size[1] - 1
    for column, row, layer, code in _cells(root, "Buffer"):
        for piece in pieces:
            if layer in piece.layers and (column, row) in piece.cells:
                piece.overlay = code
    properties = {entry.get("name"): entry.get("value") for entry in root.iter("property")}
    return pieces, properties["LevelDest"], [int(score) for score in properties["StarScore"].split("-")]
