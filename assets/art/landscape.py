"""The lake among the mountains that every scene set shows in its own season, 1200 by 2400 units."""

import math
import random

import creatures
import plants
from palette import (
    AMBER,
    GOLD,
    INK,
    IVORY,
    JADE,
    LACQUER,
    SHADOW,
    SKY,
    SNOW,
    SPRING,
    STONE,
    VERMILION,
    WHITE,
    WINTER,
    WOOD,
    mix,
)
from svg import (
    at,
    blurred,
    box,
    circle,
    clipped,
    ellipse,
    fill,
    glow,
    group,
    linear,
    polar,
    smooth,
    sparkle,
    stroke,
)

WIDTH, HEIGHT = 1200, 2400
SHORE = 1380

# From far to near: the share of the nearest colour, the foot of the range, and its peaks as (x, half width, height).
RANGES = (
    (
        0.0,
        SHORE - 40,
        (
            (90, 150, 470),
            (300, 130, 380),
            (500, 150, 290),
            (720, 120, 330),
            (930, 150, 500),
            (1150, 140, 420),
        ),
    ),
    (
        0.3,
        SHORE - 10,
        (
            (-10, 140, 400),
            (390, 110, 250),
            (210, 120, 520),
            (830, 110, 280),
            (1080, 130, 560),
            (610, 130, 130),
        ),
    ),
    (0.66, SHORE + 6, ((30, 150, 330), (250, 120, 190), (1210, 140, 390), (1010, 130, 200))),
)


def sky(season, chance):
    stars = "".join(
        sparkle(round(chance.uniform(0, WIDTH)), round(chance.uniform(0, 900)), chance.uniform(3, 9))
        for _ in range(70 if season is WINTER else 0)
    )
    return (
        fill(box(0, 0, WIDTH, SHORE + 10), linear(*season.sky))
        + stars
        + glow(620, 900, 620, season.sun, 0.6)
        + fill(circle(620, 900, 170), linear(season.sun, (season.sun, 0.75)))
    )


def cloud(colour):
    """A flat-bottomed bank of cloud with the curls of an old painting."""
    body = (
        box(-190, -14, 380, 44, 22)
        + circle(-70, -18, 46)
        + circle(0, -40, 60)
        + circle(74, -12, 42)
        + box(-60, 20, 330, 28, 14)
    )
    curls = stroke(
        "M-28 -22a30 30 0 1 1 44 6a17 17 0 1 1 -6 -28M-92 -4a22 22 0 1 1 34 6M60 8H150",
        mix(colour, JADE.dark, 0.2),
        4,
        0.5,
    )
    return group(fill(body, linear(colour, (colour, 0.75))) + curls, opacity=0.8)


def peak(x, foot, half, height, chance):
    """The outline of one steep limestone peak."""
    lean = chance.uniform(-0.18, 0.18) * half
    points = [(x - half * 1.7, foot + 60), (x - half * 1.7, foot)]
    for step in range(-8, 9):
        across = step / 8
        rise = math.exp(-abs(across * 1.55) ** 2.6) * chance.uniform(0.92, 1.04)
        points.append((x + across * half * 1.15 + lean * rise + chance.uniform(-6, 6), foot - height * rise))
    return smooth(points + [(x + half * 1.7, foot), (x + half * 1.7, foot + 60)])


def mountain(x, foot, half, height, colour, season, chance):
    outline, top = peak(x, foot, half, height, chance), foot - height
    haze = mix(colour, season.sky[-1], 0.72)
    ridge = [
        (x + half * (0.05 + 0.25 * i / 8) + chance.uniform(-24, 24), top + height * i / 8) for i in range(9)
    ]
    shade = fill(
        smooth(ridge + [(x + 2 * half, foot), (x + 2 * half, top - 90), (x, top - 90)]),
        linear((season.near, 0.32), (season.near, 0)),
    )
    creases = "".join(
        stroke(
            f"M{x + chance.uniform(-0.6, 0.3) * half:.0f} {top + chance.uniform(0.08, 0.6) * height:.0f}q-12 26 -10 {chance.uniform(40, 90):.0f}",
            season.sky[-1],
            chance.uniform(2, 5),
            0.2,
        )
        for _ in range(8)
    )
    snow = ""
    if season is WINTER:
        line = [
            (x + half * i / 4, top + height * (0.2 + 0.13 * (i % 2)) + chance.uniform(-14, 14))
            for i in range(-5, 6)
        ]
        snow = fill(smooth(line + [(x + 2 * half, top - 90), (x - 2 * half, top - 90)]), SNOW.base, 0.88)
    return fill(outline, linear(colour, mix(colour, haze, 0.25), haze)) + clipped(
        snow + shade + creases, outline
    )


def mountains(season, chance):
    layers = []
    for nearness, foot, peaks in RANGES:
        colour = mix(season.far, season.near, nearness)
        layers += [mountain(x, foot, half, height, colour, season, chance) for x, half, height in peaks]
        layers.append(
            fill(
                box(0, foot - 110, WIDTH, 170),
                linear((season.sky[-1], 0), (season.sky[-1], 0.55), (season.sky[-1], 0.3)),
            )
        )
    return clipped("".join(layers), box(0, 0, WIDTH, SHORE))


def roof(half, tone):
    outline = f"M{-half} -20Q{-half * 0.62} -8 {-half * 0.42} -44H{half * 0.42}Q{half * 0.62} -8 {half} -20Q{half * 0.9} 4 {half * 0.66} 4H{-half * 0.66}Q{-half * 0.9} 4 {-half} -20Z"
    eave = stroke(
        f"M{-half} -20Q{-half * 0.9} 4 {-half * 0.66} 4H{half * 0.66}Q{half * 0.9} 4 {half} -20",
        GOLD.base,
        3.5,
    )
    return fill(outline, linear(tone.light, tone.base, tone.dark, to=(0.5, 1))) + eave


def pagoda(season, storeys=4):
    """Stands on the origin."""
    parts = [fill(box(-92, -14, 184, 22, 4), STONE.light)]
    for storey in range(storeys):
        half, y = 62 - 10 * storey, -14 - 84 * storey
        windows = "".join(
            fill(f"M{x - 8} {y - 8}v-24a8 8 0 0 1 16 0v24Z", GOLD.light)
            for x in (-half * 0.56, 0, half * 0.56)
        )
        parts += [
            fill(
                box(-half, y - 56, 2 * half, 56),
                linear(VERMILION.base, VERMILION.base, VERMILION.dark, to=(1, 0)),
            ),
            windows,
            stroke(f"M{-half - 6} {y - 10}H{half + 6}", VERMILION.dark, 4),
            at(0, y - 50, roof(half + 52, season.roof)),
        ]
    top = -24 - 84 * storeys
    return (
        "".join(parts)
        + stroke(f"M0 {top}v-52", GOLD.base, 4)
        + fill(circle(0, top - 8, 10) + circle(0, top - 27, 7), GOLD.base)
    )


def foliage(x, y, size, tone, chance):
    """A soft cushion of leaves, blossom or snow."""

    def lumps(lift, spread, colour):
        return fill(
            "".join(
                ellipse(
                    x + chance.uniform(-1, 1) * size * spread - lift / 2,
                    y - lift + chance.uniform(-0.2, 0.2) * size,
                    size * chance.uniform(0.26, 0.4),
                    size * chance.uniform(0.18, 0.26),
                )
                for _ in range(12)
            ),
            colour,
        )

    return (
        lumps(0, 0.8, tone.dark)
        + lumps(size * 0.14, 0.68, tone.base)
        + lumps(size * 0.3, 0.42, mix(tone.base, tone.light, 0.6))
    )


def tree(season, chance):
    """Stands on the origin."""
    trunk = stroke(
        "M0 0C14 -40 -18 -70 -4 -130M-2 -62Q24 -80 54 -84M-5 -84Q-30 -96 -52 -110",
        mix(WOOD.dark, season.near, 0.4),
        10,
    )
    return trunk + "".join(
        foliage(x, y, size, season.crown, chance)
        for x, y, size in ((56, -92, 46), (-54, -118, 48), (2, -152, 58))
    )


def boulder(x, y, half, height, season, chance):
    """Rests on y."""
    crest = [
        (x + half * across, y - height * rise * chance.uniform(0.85, 1.1))
        for across, rise in ((-0.95, 0.6), (-0.45, 1.1), (0.35, 1), (0.9, 0.55))
    ]
    outline = smooth([(x - half, y)] * 2 + crest + [(x + half, y)] * 2)
    stone = linear(mix(STONE.light, season.far, 0.45), mix(STONE.dark, season.near, 0.55), to=(0.6, 1))
    cap = fill(
        ellipse(x - half * 0.2, y - height, half * 0.8, height * 0.42),
        SNOW.base,
        1 if season is WINTER else 0.16,
    )
    return fill(outline, stone) + clipped(cap, outline)


def islet(x, y, half, height, season, chance):
    """A green knoll ringed with boulders, its waterline at y."""
    knoll = f"M{x - half} {y}C{x - half * 0.9} {y - height * 1.35} {x + half * 0.9} {y - height * 1.35} {x + half} {y}Z"
    turf = SNOW if season is WINTER else JADE._replace(light=mix(JADE.light, JADE.base, 0.4))
    shore = "".join(
        boulder(
            x + along + chance.uniform(-8, 8),
            y + chance.uniform(0, 6),
            chance.uniform(28, 48),
            chance.uniform(24, 54),
            season,
            chance,
        )
        for along in sorted(range(-half, half + 1, 46), key=lambda _: chance.random())
    )
    foam = stroke(
        f"M{x - half - 50} {y + 7}h{2 * half + 100}", season.sun, 4, 0.4, stroke_dasharray="90 24 40 18"
    )
    return fill(knoll, linear(turf.light, turf.base, turf.dark)) + shore + foam


def bridge():
    """A red arched bridge whose feet stand on y = 0."""
    deck = "M-230 -22Q0 -170 230 -22V0H120Q100 -70 0 -72Q-100 -70 -120 0H-230Z"
    posts = "".join(f"M{x} {-96 + 74 * (x / 230) ** 2:.0f}v-36" for x in range(-210, 211, 42))
    rails = stroke(posts, VERMILION.dark, 7) + stroke("M-224 -54Q0 -196 224 -54", VERMILION.base, 8)
    return (
        rails
        + fill(deck, linear(IVORY.base, mix(IVORY.dark, STONE.dark, 0.45)))
        + stroke("M-230 -22Q0 -170 230 -22", VERMILION.base, 9)
    )


def boat():
    sail = "M-4 -20V-150Q50 -140 74 -96Q84 -56 72 -26Z"
    battens = clipped(
        stroke("M-4 -48L90 -50M-4 -76L90 -80M-4 -104L90 -112M-4 -128L90 -146", VERMILION.dark, 2.5), sail
    )
    return (
        fill(sail, linear(AMBER.light, VERMILION.base))
        + battens
        + fill("M-14 -24V-104Q-52 -70 -56 -28Z", IVORY.base)
        + stroke("M-6 -10V-158", WOOD.dark, 4)
        + fill("M-86 -26Q0 -4 96 -30Q74 4 46 4H-44Q-72 2 -86 -26Z", WOOD.dark)
    )


def reflected(body, waterline):
    image = blurred(at(0, waterline * 1.7, body, (1, -0.7)), 5)
    return clipped(group(image, opacity=0.3), box(0, waterline, WIDTH, HEIGHT)) + body


def lake(season, chance):
    ripples = []
    for _ in range(90):
        depth = chance.random() ** 1.6
        x = chance.gauss(600, 130 + 330 * depth)
        ripples.append(
            stroke(
                f"M{x:.0f} {SHORE + 12 + depth * 950:.0f}h{chance.uniform(24, 70) * (1 + 1.6 * depth):.0f}",
                season.sun,
                2 + 3 * depth,
                0.42 - 0.32 * depth,
            )
        )
    return (
        fill(box(0, SHORE, WIDTH, HEIGHT - SHORE), linear(*season.water))
        + at(620, SHORE + 130, glow(0, 0, 240, season.sun, 0.5), (1, 1.3))
        + "".join(ripples)
    )


def ice_floe(chance):
    top = smooth(
        (x, y * 0.4) for x, y in (polar(0, 0, chance.uniform(70, 120), angle) for angle in range(0, 360, 40))
    )
    return (
        at(4, 18, fill(top, SHADOW, 0.2))
        + at(0, 10, fill(top, SKY.light))
        + fill(top, linear(SNOW.light, SNOW.dark))
    )


def lily_pad():
    pad = "M0 0L92 -12A96 40 0 1 0 94 8Z"
    veins = stroke("M0 0L-76 -14M0 0L-60 24M0 0L-20 -32M0 0L10 34M0 0L46 -28M0 0L62 24", JADE.light, 2, 0.35)
    return at(4, 9, fill(pad, SHADOW, 0.25)) + fill(pad, linear(JADE.base, JADE.dark)) + veins


def koi():
    """Swims to the right, just under the surface."""
    body = "M60 0C50 -20 0 -22 -40 -4L-72 -20Q-62 0 -74 16L-40 4C0 20 50 18 60 0Z"
    fins = fill("M22 -10L0 -34L4 -10ZM22 10L0 32L4 10Z", WHITE, 0.7)
    patches = clipped(fill(circle(40, -2, 13) + ellipse(-4, 6, 20, 13) + circle(-42, 0, 9), AMBER.base), body)
    return group(fins + fill(body, IVORY.light) + patches, opacity=0.75)


def near_water(season, chance):
    places = (
        (70, 1900, 1.2),
        (230, 1990, 1),
        (40, 2090, 1.5),
        (1130, 1930, 1.1),
        (980, 2030, 0.9),
        (1150, 2130, 1.5),
        (300, 2220, 1.4),
        (880, 2270, 1.3),
    )
    if season is WINTER:
        return "".join(at(x, y, ice_floe(chance), size) for x, y, size in places)
    fish = (
        at(330, 1830, koi(), (1.1, 0.8), -18)
        + at(850, 1900, koi(), (-1, 0.75), 14)
        + at(620, 2120, koi(), (1.3, 1), 20)
    )
    pads = "".join(at(x, y, lily_pad(), (size * chance.choice((-1, 1)), size)) for x, y, size in places)
    flowers = "".join(
        at(x, y, plants.lotus(), size)
        for x, y, size in ((110, 1860, 1.4), (1090, 1896, 1.15), (250, 2170, 1.6))
    )
    return fish + pads + flowers


def lantern(drop):
    """Hangs from the origin."""
    ribs = stroke(ellipse(0, 0, 30, 42) + ellipse(0, 0, 12, 42), VERMILION.dark, 2, 0.45)
    paper = fill(ellipse(0, 0, 48, 42), VERMILION.base) + glow(-4, 0, 44, GOLD.base, 0.9) + ribs
    fittings = (
        fill(box(-19, -48, 38, 11, 3) + box(-19, 37, 38, 11, 3), GOLD.base)
        + stroke("M0 48v16", GOLD.base, 3)
        + fill("M-5 62h10l4 42h-18Z", VERMILION.base)
    )
    return stroke(f"M0 0V{drop}", INK, 3) + at(
        0, drop + 44, glow(0, 0, 130, AMBER.light, 0.4) + paper + fittings
    )


def bough(season, chance):
    """Reaches in from the left edge."""
    bark = mix(WOOD.dark, SHADOW, 0.45)
    wood = fill(
        "M-20 -46C80 -30 130 10 230 6S350 -20 430 -4C350 -8 310 26 226 26S70 10 -20 10Z", bark
    ) + stroke("M90 -10Q130 -70 210 -92M250 18Q290 60 350 70", bark, 11)
    tufts = ((30, -70, 84), (200, -104, 80), (400, -16, 66), (130, 0, 50), (290, -22, 52), (340, 74, 50))
    if season is SPRING:
        crown = "".join(
            at(
                x + chance.gauss(0, size * 0.5),
                y + chance.gauss(0, size * 0.3),
                plants.blossom(edge=0),
                chance.uniform(0.26, 0.5),
                chance.uniform(0, 72),
            )
            for x, y, size in tufts
            for _ in range(size // 4)
        )
    else:
        needles = JADE._replace(base=mix(JADE.base, JADE.dark, 0.4), dark=LACQUER.base)
        tone = SNOW._replace(dark=LACQUER.base) if season is WINTER else needles
        crown = "".join(foliage(x, y, size, tone, chance) for x, y, size in tufts)
    return at(84, 0, lantern(110)) + wood + crown


def weather(season, chance):
    """Petals, snowflakes or motes of light."""
    count, paint = {SPRING: (70, SPRING.crown.light), WINTER: (220, WHITE)}.get(season, (40, GOLD.light))
    flakes = (
        at(
            chance.uniform(0, WIDTH),
            chance.uniform(0, HEIGHT),
            fill(
                ellipse(0, 0, 9 if season is SPRING else 4.5, 4.5), paint, round(chance.uniform(0.3, 0.9), 2)
            ),
            chance.uniform(0.5, 1.3),
            chance.uniform(0, 180),
        )
        for _ in range(count)
    )
    return "".join(flakes)


def cranes():
    return "".join(
        at(x, y, creatures.crane(), size, 8)
        for x, y, size in ((590, 560, 1.2), (730, 610, 0.95), (520, 660, 0.75))
    )


def landscape(season):
    chance = random.Random(7)
    clouds = "".join(
        at(x, y, cloud(season.sun), size)
        for x, y, size in ((900, 760, 0.9), (330, 850, (-0.8, 0.8)), (700, 250, 0.7))
    )
    temple = (
        at(1120, 1440, tree(season, chance), 1.1)
        + islet(1020, 1520, 230, 110, season, chance)
        + at(960, 1440, pagoda(season), 1.05)
        + foliage(850, 1456, 40, season.crown, chance)
        + foliage(1070, 1452, 46, season.crown, chance)
    )
    garden = (
        at(250, 1600, bridge(), 0.86)
        + islet(0, 1604, 115, 100, season, chance)
        + islet(450, 1602, 46, 50, season, chance)
        + at(60, 1530, tree(season, chance), 1.45)
    )
    heavens, water, peaks = sky(season, chance), lake(season, chance), mountains(season, chance)
    return (
        heavens
        + clouds
        + water
        + reflected(peaks, SHORE)
        + reflected(at(620, 1440, boat(), 0.62), 1442)
        + reflected(temple, 1520)
        + reflected(garden, 1602)
        + near_water(season, chance)
        + at(0, 600, bough(season, chance))
        + at(WIDTH, 430, bough(season, chance), (-0.85, 0.85))
        + weather(season, chance)
    )
