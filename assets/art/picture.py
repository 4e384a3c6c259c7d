"""What the drawing modules hand to the bake."""

from typing import NamedTuple

from svg import at, document, shadowed


class Picture(NamedTuple):
    name: str
    width: int  # design points
    height: int
    body: str
    detail: float = 1  # multiplies the pixels per point of its sheet or folder

    @property
    def svg(self):
        return document(self.width, self.height, self.body)


def icon(name, width, height, motif, span=100, detail=1):
    """A picture of a motif drawn around the origin, `span` units of it filling the shorter side."""
    placed = at(width / 2, height / 2, shadowed(motif, 2), min(width, height) / (span + 8))
    return Picture(name, width, height, placed, detail)
