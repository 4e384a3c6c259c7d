"""Packs pictures into a sprite sheet."""

import numpy
from PIL import Image

import raster

# The largest texture that we count on a phone to take.
MAX_SIDE = 2048
WIDTHS = range(256, MAX_SIDE + 1, 256)

# Each frame's edge pixels are repeated this far, so that filtering never reaches a neighbour and a
# stretched frame keeps its edge. Small windows halve the sheet, which is why all places are even.
PADDING = 4


class SheetFull(Exception):
    pass


def _even(number):
    return number + number % 2


def _trimmed_box(image):
    """Keeps a transparent pixel around the ink, so that a frame's border filters smoothly."""
    left, top, right, bottom = image.getchannel("A").getbbox()
    return max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height)


def _room_for(left, top, right, bottom):
    return _even(right - left) + 2 * PADDING, _even(bottom - top) + 2 * PADDING


def _place(sizes, width):
    """Drops each size, tallest first, where it comes to rest highest. Answers the places and the height used."""
    skyline = numpy.zeros(width // 2, dtype=int)
    places = {}
    for key, (across, down) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        rests = numpy.lib.stride_tricks.sliding_window_view(skyline, across // 2).max(axis=1)
        column = int(rests.argmin())
        places[key] = (2 * column, int(rests[column]))
        skyline[column : column + across // 2] = rests[column] + down
    return places, int(skyline.max())


def _tightest(sizes):
    widest = max(across for across, _ in sizes.values())
    layouts = [(width, *_place(sizes, width)) for width in WIDTHS if width >= widest]
    fitting = [layout for layout in layouts if layout[2] <= MAX_SIDE]
    if not fitting:
        raise SheetFull(f"its pictures do not fit into {MAX_SIDE} by {MAX_SIDE} pixels")
    return min(fitting, key=lambda layout: layout[0] * layout[2])


def pack(pictures):
    """Takes name -> PNG bytes; answers the sheet's image and its frames. Equal pictures share a place."""
    images = {content: raster.decode(content) for content in pictures.values()}
    boxes = {content: _trimmed_box(image) for content, image in images.items()}
    width, places, height = _tightest({content: _room_for(*box) for content, box in boxes.items()})

    sheet = Image.new("RGBA", (width, height))
    for content, image in images.items():
        pixels = numpy.asarray(image.crop(boxes[content]))
        padded = numpy.pad(pixels, ((PADDING, PADDING), (PADDING, PADDING), (0, 0)), mode="edge")
        sheet.paste(Image.fromarray(padded), places[content])

    frames = {}
    for name, content in pictures.items():
        (x, y), (left, top, right, bottom) = places[content], boxes[content]
        frames[name] = {
            "rect": [x + PADDING, y + PADDING, right - left, bottom - top],
            "size": list(images[content].size),
            "offset": [left, top],
        }
    return sheet, frames
