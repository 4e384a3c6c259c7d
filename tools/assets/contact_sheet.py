#!/usr/bin/python3
"""Shows a baked sheet's frames side by side, named, at the size they have on screen."""

import argparse
import json
import re
from pathlib import Path

from PIL import Image, ImageDraw

GROUND = (24, 82, 74)
GAP, CAPTION = 8, 12
FACE_X, FACE_Y = 50, 70  # the middle of a face, in points from its tile's top left corner


def frames_of(sheet_file, zoom):
    sheet = json.loads(sheet_file.read_text())
    pixels = Image.open(sheet_file.parent / sheet["image"])
    for name, frame in sheet["frames"].items():
        x, y, width, height = frame["rect"]
        whole = Image.new("RGBA", frame["size"])
        whole.paste(pixels.crop((x, y, x + width, y + height)), frame["offset"])
        factor = zoom / frame.get("scale", sheet["scale"])
        yield name, whole.resize([max(1, round(side * factor)) for side in whole.size], Image.LANCZOS)


def on_tiles(frames, zoom):
    """Puts each face on a blank tile, where the board puts it."""
    for name, image in frames.items():
        if re.fullmatch(r"([tswfh]\d|pets_1|boom1|sun)\.png", name):
            face, image = image, frames["pai_di.png"].copy()
            left, top = FACE_X * zoom - face.width / 2, FACE_Y * zoom - face.height / 2
            image.alpha_composite(face, (round(left), round(max(top, 0))))
        yield name, image


def lay_out(frames, width):
    page = Image.new("RGB", (width, 8 * width), GROUND)
    pen = ImageDraw.Draw(page)
    x = y = bottom = GAP
    for name, image in frames:
        caption = name.removesuffix(".png")
        room = max(image.width, round(pen.textlength(caption))) + GAP
        if x + room > width:
            x, y = GAP, bottom
        pen.text((x, y), caption)
        page.paste(image, (x, y + CAPTION), image)
        x, bottom = x + room, max(bottom, y + CAPTION + image.height + GAP)
    return page.crop((0, 0, width, bottom))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("picture", type=Path, help="the PNG file to write")
    parser.add_argument("sheets", type=Path, nargs="+", help=".plist files of a baked folder")
    parser.add_argument(
        "--zoom", type=float, default=0.45, help="pixels per point; default: as in a 540 by 960 window"
    )
    parser.add_argument("--width", type=int, default=1200)
    arguments = parser.parse_args()
    frames = {name: image for sheet in arguments.sheets for name, image in frames_of(sheet, arguments.zoom)}
    lay_out(on_tiles(frames, arguments.zoom), arguments.width).save(arguments.picture)


if __name__ == "__main__":
    main()
