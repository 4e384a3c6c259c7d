"""Blank, special and counter tiles."""

import creatures
import props
import tile
from palette import (
    AMBER,
    GOLD,
    IRON,
    IVORY,
    JADE,
    PLUM,
    ROSE,
    SKY,
    STONE,
    VERMILION,
    WHITE,
    WOOD,
    INK,
    Tone,
    mix,
)
from picture import Picture, icon
from svg import (
    at,
    blurred,
    box,
    circle,
    clipped,
    fill,
    glow,
    group,
    linear,
    polyline,
    rod,
    shadowed,
    solid,
    sparkle,
    stroke,
    sunken,
)

# Trunks and bowling boards cover six cells by four.
LARGE_WIDTH, LARGE_HEIGHT = 300, 264

MEADOW = Tone(mix(JADE.light, IVORY.light, 0.45), mix(JADE.light, JADE.base, 0.3), JADE.base)
LINEN = Tone(mix(AMBER.light, WHITE, 0.55), AMBER.light, AMBER.base)
VELVET = Tone(VERMILION.base, mix(VERMILION.base, VERMILION.dark, 0.6), VERMILION.dark)
MORTAR = Tone(STONE.base, STONE.dark, STONE.dark)


def medal_face():
    return (
        glow(0, 14, 48, AMBER.light, 0.6)
        + shadowed(at(0, 0, props.medal(), 1.08))
        + sparkle(33, -14, 8)
        + sparkle(-35, 46, 6)
    )


def bear_face():
    paws = "".join(
        solid(box(x - 13, 36, 26, 21, 10), WOOD, 2, 2)
        + stroke(f"M{x - 4} 50v6M{x + 4} 50v6", WOOD.outline, 1.8)
        for x in (-24, 24)
    )
    body = solid("M-36 62Q-38 10 0 10Q38 10 36 62Z", WOOD, 3, 2) + fill(
        "M-16 62Q-16 34 0 34Q16 34 16 62Z", IVORY.dark
    )
    return clipped(body, box(-48, -64, 96, 127, 12)) + at(0, -12, creatures.bear(), 0.94) + paws


def crate_face(broken):
    planks = stroke("M-21 -56V56M0 -56V56M21 -56V56", WOOD.dark, 2, 0.7)
    inside = sunken(fill(box(-38, -54, 76, 108, 3), mix(WOOD.base, WOOD.dark, 0.2)), 5) + planks
    nails = "".join(solid(circle(x, y, 2.6), STONE, 1, 1) for x in (-41, 41) for y in (-57, 57))
    timber = Tone(mix(WOOD.light, WHITE, 0.2), WOOD.light, WOOD.base)
    if not broken:
        return (
            inside + rod("M-31 -47L31 47", timber, 14, 1.6) + rod("M31 -47L-31 47", timber, 14, 1.6) + nails
        )
    hole = fill("M-8 -34L4 -16L24 -26L17 -4L34 8L13 13L15 36L-2 20L-22 30L-15 8L-33 -6L-12 -11Z", INK)
    stumps = "".join(
        rod(line, timber, 14, 1.6) for line in ("M-31 -47L-20 -29", "M31 47L24 32", "M-31 47L-27 41")
    )
    return (
        inside
        + hole
        + stumps
        + stroke("M24 -26L33 -42L30 -50L38 -63M-33 -6L-48 0M-2 20L-4 42L2 52L-2 63", INK, 2.6)
        + nails
    )


def stone_face():
    blocks = (
        (-44, -60, 52, 38),
        (11, -60, 33, 38),
        (-44, -19, 30, 38),
        (-11, -19, 55, 38),
        (-44, 22, 56, 38),
        (15, 22, 29, 38),
    )
    cracks = stroke("M22 -18L17 -6L24 2M-26 60L-22 48L-28 40", STONE.dark, 1.8)
    moss = fill(
        circle(-36, 56, 6)
        + circle(-28, 58, 4.5)
        + circle(-41, 49, 4)
        + circle(38, -55, 5)
        + circle(31, -58, 3.5),
        JADE.base,
    )
    return "".join(solid(box(*block, 7), STONE, 3, 1.2) for block in blocks) + cracks + moss


def selection():
    face = box(14, 14, 102, 134, 13)
    return (
        blurred(stroke(face, AMBER.base, 16), 3.5)
        + fill(face, GOLD.base, 0.3)
        + stroke(face, VERMILION.base, 10)
        + stroke(face, GOLD.base, 3.5)
    )


def _large_slab(tone, back):
    return tile.slab(tone, back, LARGE_WIDTH, LARGE_HEIGHT)


def _label_plate(x, y, width, height):
    return solid(
        box(x - width / 2, y - height / 2, width, height, 12), GOLD, 2, 1.8, linear(IVORY.light, IVORY.base)
    )


def _brass_corners():
    corner = solid("M3 15Q3 3 15 3H40Q38 38 3 40Z", GOLD, 2, 1.5) + fill(circle(17, 17, 3.5), GOLD.dark)
    return "".join(
        at(x, y, corner, (1 if x == 0 else -1, 1 if y == 0 else -1))
        for x in (0, LARGE_WIDTH)
        for y in (0, LARGE_HEIGHT)
    )


def closed_trunk():
    straps = "".join(
        solid(box(x - 14, 3, 28, 258), WOOD, 2, 1.6) + rod(box(x - 16, 170, 32, 30, 5), GOLD, 5, 1.5)
        for x in (68, 232)
    )
    seam = stroke(box(14, 14, 272, 236, 10), GOLD.light, 2, 0.7, stroke_dasharray="7 7")
    label = solid(circle(150, 112, 50), IVORY) + at(150, 112, props.shirt(), 0.72)
    return (
        _large_slab(VERMILION, WOOD)
        + seam
        + straps
        + _brass_corners()
        + label
        + at(150, 224, props.padlock(), 0.45)
    )


def open_trunk():
    well = box(20, 24, 260, 206, 12)
    quilting = "".join(
        polyline([(x, 24), (x + 206 * lean, 230)]) for x in range(-200, 500, 44) for lean in (-1, 1)
    )
    lining = fill(well, linear(mix(ROSE.dark, PLUM.dark, 0.5), ROSE.dark)) + clipped(
        stroke(quilting, ROSE.base, 1.5, 0.3), well
    )
    ghost = at(150, 130, group(props.shirt(), opacity=0.3), 1.2)
    return (
        _large_slab(VERMILION, WOOD)
        + _brass_corners()
        + stroke(well, GOLD.base, 6)
        + sunken(lining, 10, opacity=0.5)
        + ghost
        + _label_plate(160, 241, 140, 42)
    )


def trunk_lid():
    straps = "".join(solid(box(x - 14, 3, 28, 33, 2), WOOD, 2, 1.5) for x in (68, 232))
    return shadowed(
        solid(box(3, 3, 294, 33, 11), VERMILION, 4, 2) + straps + solid(box(132, 22, 36, 19, 6), GOLD, 2, 1.6)
    )


def bowling_board():
    lane = box(30, 12, 240, 240, 8)
    boards = stroke("".join(f"M{x} 12V252" for x in range(54, 270, 24)), WOOD.base, 1.5, 0.5)
    gutters = "".join(sunken(fill(box(x, 14, 14, 236, 7), SKY.dark), 3) for x in (9, 277))
    ball = solid(circle(0, 0, 20), PLUM, 4, 2) + fill(
        circle(-6, -7, 3) + circle(4, -9, 3) + circle(1, 2, 3.4), IRON.dark
    )
    return (
        _large_slab(SKY, IRON)
        + gutters
        + sunken(fill(lane, linear(WOOD.base, WOOD.light, WOOD.light)) + boards, 6)
        + _label_plate(150, 236, 170, 52)
        + at(264, 232, ball)
    )


def _tile(name, body, detail=1):
    return Picture(name, tile.WIDTH + tile.MARGIN_RIGHT, tile.HEIGHT + tile.MARGIN_BOTTOM, body, detail)


def _large_tile(name, body):
    return Picture(name, LARGE_WIDTH + tile.MARGIN_RIGHT, LARGE_HEIGHT + tile.MARGIN_BOTTOM, body)


def _face(name, motif, detail=1):
    return Picture(name, 96, 104, at(48, 52 - tile.FACE_LIFT, shadowed(motif, 2, 0.25), 0.88), detail)


# The faces that also appear in icons: (motif, face tone, back tone).
def medal_tile():
    return medal_face(), VELVET, GOLD


def yellow_card_tile():
    return shadowed(at(0, 0, props.yellow_card(), 1.08)), JADE, JADE


def bear_tile():
    return bear_face(), MEADOW, WOOD


def clothes_tile():
    return shadowed(at(0, 0, props.shirt(), (0.88, 1))), LINEN, VERMILION


def pictures():
    yield _tile("pai_di.png", tile.slab())
    yield Picture("highline_ma.png", 150, 180, selection())
    yield _face("pets_1.png", creatures.fox())
    yield _face("boom1.png", props.bomb())
    yield _face("sun.png", props.sun(), detail=3)  # Rises over the board at five times its size.
    yield icon(
        "refresh.png",
        100,
        100,
        solid(circle(0, 0, 47), IVORY, edge=4) + at(0, 0, props.cycle_arrows(JADE, VERMILION), 0.9),
    )

    yield _tile("a39.png", tile.bearing(*medal_tile()))
    yield _tile("a40.png", tile.bearing(*yellow_card_tile()))
    yield _tile("a41.png", tile.bearing(*bear_tile()), detail=2)  # Stretched over up to five cells.
    yield _tile("a42.png", tile.bearing(crate_face(broken=False), WOOD, WOOD))
    yield _tile("a42_1.png", tile.bearing(crate_face(broken=True), WOOD, WOOD))
    yield _tile("a44.png", tile.bearing(glow(0, -10, 48, WHITE, 0.7) + at(0, 2, props.bulb(), 0.94), SKY))
    yield _tile("a45.png", tile.bearing(stone_face(), MORTAR, STONE))
    yield _tile("a46.png", tile.bearing(*clothes_tile()))

    yield _large_tile("a47.png", closed_trunk())
    yield _large_tile("a47_0.png", open_trunk())
    yield Picture("a47_1.png", LARGE_WIDTH + tile.MARGIN_RIGHT, 48, trunk_lid())
    yield _large_tile("a48.png", bowling_board())
    yield Picture("a48_1.png", 40, 84, at(19, 41, shadowed(props.pin()), 0.78))
