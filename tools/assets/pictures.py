"""The step that draws what assets/art/catalog.py lists, as sprite sheets and as files."""

import json
from collections import Counter

import raster
import sheets
from bakery import SourceError

# The board's sheet has a folder of its own among the game's search paths.
SHEET_FOLDERS = {"card": "card"}
DEFAULT_SHEET_FOLDER = "plist"


def draw(bakery, picture, scale):
    scale *= picture.detail
    make = raster.jpeg if picture.name.endswith(".jpg") else raster.png
    try:
        return bakery.cached(make, picture.svg, round(picture.width * scale), round(picture.height * scale))
    except raster.BadDrawing as error:
        raise SourceError(f"picture {picture.name}: {error}") from error


def as_json(value):
    return json.dumps(value, sort_keys=True).encode()


def bake_sheet(bakery, name, scale, pictures):
    drawn = bakery.in_parallel(lambda picture: (picture.name, draw(bakery, picture, scale)), pictures)
    try:
        image, frames = sheets.pack(dict(drawn))
    except sheets.SheetFull as error:
        raise SourceError(f"sheet {name}: {error}") from error
    for picture in pictures:
        if picture.detail != 1:
            frames[picture.name]["scale"] = scale * picture.detail

    folder = SHEET_FOLDERS.get(name, DEFAULT_SHEET_FOLDER)
    bakery.add(f"{folder}/{name}.png", raster.encode(image, compress_level=3))
    bakery.add(f"{folder}/{name}.plist", as_json({"image": f"{name}.png", "scale": scale, "frames": frames}))
    bakery.frames.update(frames)


def bake_files(bakery, pictures):
    contents = bakery.in_parallel(lambda picture: draw(bakery, picture, 1), pictures)
    for picture, content in zip(pictures, contents):
        bakery.add(picture.name, content)
    # The game asks for a file of a search path by its bare name, and for one of a scene set by its path.
    scales = {picture.name.removeprefix("HD/"): picture.detail for picture in pictures if picture.detail != 1}
    bakery.add("pictures.json", as_json(scales))


def check_names(bakery, pictures):
    names = Counter(picture.name for picture in pictures)
    for name in sorted(name for name, count in names.items() if count > 1):
        bakery.complain(f"picture {name}", "is drawn twice")


def bake(bakery):
    by_sheet, files = bakery.run_source("art", "catalog", lambda catalog: (catalog.sheets(), catalog.files()))
    frames = [picture for _, pictures in by_sheet.values() for picture in pictures]
    check_names(bakery, [*frames, *files])
    bakery.in_parallel(lambda name: bake_sheet(bakery, name, *by_sheet[name]), by_sheet)
    bake_files(bakery, files)
