"""Draws the editor's tileset from the game's own art. The game reads only its codes."""

import sys

import pieces as codes
import tmx

PROJECT = tmx.FOLDER.parents[1]
sys.path += [str(PROJECT / "assets/art"), str(PROJECT / "tools/assets")]

import catalog
import raster
import tile
from lettering import lettering
from palette import IVORY, JADE, VERMILION, WOOD
from svg import at, circle, document, fill, solid

PICTURE_FOLDER = "pictures"
WIDTH, HEIGHT = tile.WIDTH + tile.MARGIN_RIGHT, tile.HEIGHT + tile.MARGIN_BOTTOM
FACES = [f"{suit}{n}" for suit, count in zip("tswf", (9, 9, 9, 7)) for n in range(1, count + 1)] + [
    "h1",
    "h5",
]
ART = {picture.name.removesuffix(".png"): picture for picture in catalog.sheets()["card"][1]}


def _centred(name, x=0, y=0, scale=1, mirror=(1, 1)):
    """A picture of the game, that far from the middle of the tile's face."""
    picture = ART[name]
    around_origin = at(-picture.width / 2, -picture.height / 2, picture.body)
    return at(tile.WIDTH / 2 + x, tile.HEIGHT / 2 + y, around_origin, (scale * mirror[0], scale * mirror[1]))


def _label(text, tone, size):
    return fill(lettering(text, tile.WIDTH / 2, tile.HEIGHT / 2, size), tone)


def _drawings():
    """Code -> SVG body."""
    blank, converts = tile.slab(), _centred("refresh", -22, 38, 0.4)
    sides = _centred("c2", -26) + _centred("c2", 26, mirror=(-1, 1))
    ends = _centred("c3", y=-37) + _centred("c3", y=37, mirror=(1, -1))
    badge = solid(circle(tile.WIDTH / 2, tile.HEIGHT / 2, 24), IVORY)
    return {
        codes.RANDOM_FACE: blank + _label("?", WOOD.light, 56),
        **{f"A{n}": blank + _centred(name) for n, name in enumerate(FACES, 1)},
        **{f"B{n}": blank + _label(str(n), JADE.base, 48) for n in range(1, codes.FACES + 1)},
        **{f"N{n}": badge + _label(str(n), VERMILION.base, 40) for n in range(1, 10)},
        **{code: ART[code.lower()].body for code in (codes.MEDAL, codes.YELLOW_CARD, codes.CRATE)},
        **{code: ART[code.lower()].body for code in (codes.STONE, codes.CLOTHES, codes.TRUNK, codes.PINS)},
        **{code: at(0, 0, ART["a41"].body, width / 2) for width, code in codes.BEAR_OF_WIDTH.items()},
        codes.HINT: ART["a44"].body,
        codes.SUN: blank + _centred("sun"),
        codes.FOX: blank + _centred("pets_1"),
        codes.BOMB: blank + _centred("boom1"),
        codes.FOX_MAKER: blank + _centred("pets_1") + converts,
        codes.BOMB_MAKER: blank + _centred("boom1") + converts,
        codes.FIREFLY: _centred("c1", scale=0.7),
        codes.BUTTERFLY: _centred("c7", scale=0.7),
        codes.SIDE_WRAPPER: sides + _centred("c2_2"),
        codes.END_WRAPPER: ends + _centred("c2_2"),
        codes.FULL_WRAPPER: sides + ends + _centred("c2_2"),
        codes.LOCK: _centred("c5"),
        codes.KEY: _centred("c6", -25),
    }


def write():
    (tmx.FOLDER / PICTURE_FOLDER).mkdir(parents=True, exist_ok=True)
    drawings, entries = _drawings(), []
    for number, code in enumerate(tmx.CODES):
        columns, rows, _ = codes.Piece(0, 0, code=code).size
        width = columns * tmx.CELL_WIDTH + tile.MARGIN_RIGHT
        height = rows * tmx.CELL_HEIGHT + tile.MARGIN_BOTTOM
        image = raster.decode(raster.png(document(width, height, drawings[code]), width, height))
        image.quantize().save(tmx.FOLDER / PICTURE_FOLDER / f"{code}.png", optimize=True)
        entries += [
            f' <tile id="{number}">',
            f'  <properties><property name="CardValue" value="{code}"/></properties>',
            f'  <image width="{width}" height="{height}" source="{PICTURE_FOLDER}/{code}.png"/>',
            " </tile>",
        ]
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<tileset version="1.8" name="tiles" tilewidth="{WIDTH}" tileheight="{HEIGHT}"'
        f' tilecount="{len(tmx.CODES)}" columns="0">',
        f' <tileoffset x="0" y="{tile.MARGIN_BOTTOM}"/>',
        *entries,
        "</tileset>",
    ]
    (tmx.FOLDER / tmx.TILESET).write_text("\n".join(lines) + "\n")
