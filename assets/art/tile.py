"""The body of a tile. Its face fills the footprint; thickness and shadow lie to the right and below."""

from palette import IVORY, JADE, SHADOW, mix
from svg import at, blurred, box, fill, linear, raised, stroke

WIDTH, HEIGHT = 100, 132
MARGIN_RIGHT, MARGIN_BOTTOM = 20, 18
THICKNESS = 13
CORNER = 12

# The board centres a face sprite this far below the centre of the tile's face.
FACE_LIFT = 4


def _swept(width, height, depth):
    """The outline that a face leaves when it is pushed `depth` to the right and down."""
    r, bend = CORNER, CORNER * 0.3
    right, bottom = width - 1, height - 1
    return (
        f"M{1 + r} 1H{right - r}Q{right - 2 * bend} 1 {right - bend} {1 + bend}l{depth} {depth}"
        f"Q{right + depth} {1 + depth + 2 * bend} {right + depth} {1 + depth + r}V{bottom + depth - r}"
        f"a{r} {r} 0 0 1 {-r} {r}H{1 + depth + r}Q{1 + depth + 2 * bend} {bottom + depth} {1 + depth + bend} {bottom + depth - bend}"
        f"l{-depth} {-depth}Q1 {bottom - 2 * bend} 1 {bottom - r}V{1 + r}a{r} {r} 0 0 1 {r} {-r}Z"
    )


def face_outline(width=WIDTH, height=HEIGHT):
    return box(1, 1, width - 2, height - 2, CORNER)


def slab(tone=IVORY, back=JADE, width=WIDTH, height=HEIGHT, shadow=True):
    """A blank tile with the top left corner of its face at the origin."""
    whole, face = _swept(width, height, THICKNESS), face_outline(width, height)
    cast = blurred(at(4.5, 2.5, fill(whole, SHADOW, 0.62)), 1.7) if shadow else ""
    sides = fill(
        whole, linear(mix(back.base, back.dark, 0.2), mix(back.base, back.dark, 0.75), to=(0.3, 1))
    ) + fill(_swept(width, height, THICKNESS * 0.36), mix(tone.dark, tone.outline, 0.18))
    top = raised(fill(face, linear(tone.light, tone.base, to=(0.5, 1))), tone, 3.5)
    return cast + sides + top + stroke(whole, mix(back.outline, SHADOW, 0.3), 2.4)


def bearing(motif, tone=IVORY, back=JADE, shadow=True):
    """A whole tile with a motif on its face."""
    return slab(tone, back, shadow=shadow) + at(WIDTH / 2, HEIGHT / 2, motif)


def small(motif, tone=IVORY, back=JADE):
    """A tile as part of an icon: around the origin, 100 units high."""
    whole = at(-(WIDTH + THICKNESS) / 2, -(HEIGHT + THICKNESS) / 2, bearing(motif, tone, back, shadow=False))
    return at(0, 0, whole, 100 / (HEIGHT + THICKNESS))
