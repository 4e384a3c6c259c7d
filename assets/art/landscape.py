"""The lake among the mountains that every scene set shows in its own season, 1200 by 2400 units."""

import math
import random

import creatures
import plants
from landmarks import boat, bough, bridge, foliage, ice_floe, islet, koi, lantern, lily_pad, pagoda, tree
from palette import GOLD, JADE, SNOW, SPRING, WHITE, WINTER, mix
from svg import at, blurred, box, circle, clipped, ellipse, fill, glow, group, linear, smooth, sparkle, stroke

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
        for x, y, size in ((400, 1060, 1.15), (520, 1120, 0.9), (310, 1140, 0.75))
    )


def landscape(season, lanterns):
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
    hung = at(84, 0, lantern(110)) if lanterns else ""
    heavens, water, peaks = sky(season, chance), lake(season, chance), mountains(season, chance)
    return (
        heavens
        + clouds
        + water
        + reflected(peaks, SHORE)
        + reflected(at(630, 1396, boat(), 0.6), 1398)
        + reflected(temple, 1520)
        + reflected(garden, 1602)
        + near_water(season, chance)
        + at(0, 600, hung + bough(season, chance))
        + at(WIDTH, 430, hung + bough(season, chance), (-0.85, 0.85))
        + weather(season, chance)
    )
