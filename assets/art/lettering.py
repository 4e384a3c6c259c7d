"""Words as outlines, so that a picture never depends on which font the renderer would pick."""

from functools import cache

from fontTools.misc.transform import Transform
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

LATIN = "/usr/share/fonts/opentype/cabin/Cabin-Bold.otf"
BRUSH = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"


@cache
def _open(path):
    font = TTFont(path, lazy=True)
    return font.getBestCmap(), font.getGlyphSet(), font["head"].unitsPerEm


def lettering(text, x, y, size, font=LATIN):
    """The outline of `text` with its ink centred on (x, y)."""
    names, glyphs, em = _open(font)
    line, advance = DecomposingRecordingPen(glyphs), 0
    for character in text:
        glyph = glyphs[names[ord(character)]]
        glyph.draw(TransformPen(line, Transform().translate(advance, 0)))
        advance += glyph.width

    bounds = BoundsPen(None)
    line.replay(bounds)
    left, bottom, right, top = bounds.bounds
    placing = (
        Transform()
        .translate(x, y)
        .scale(size / em, -size / em)
        .translate(-(left + right) / 2, -(bottom + top) / 2)
    )
    path = SVGPathPen(None, ntos=lambda number: f"{number:.2f}")
    line.replay(TransformPen(path, placing))
    return path.getCommands()
