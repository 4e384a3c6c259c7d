"""Full-screen pictures: the launch image, the table, and each scene set's backdrops."""

import random

import illustrations
import kit
import landscape
from palette import GOLD, JADE, LACQUER, SHADOW, SPRING, SUMMER, WINTER, mix
from picture import Picture
from svg import at, box, circle, fill, glow, group, leaf, linear, radial, shadowed, stroke

SCENE_SETS = {"scene_jade": SUMMER, "scene_spring": SPRING, "scene_winter": WINTER}

# The largest pictures of the game are also its softest: they get fewer pixels than points.
TABLE_DETAIL = 0.5
LAUNCH_DETAIL = 0.625

COVER_HEIGHT = 2134


def waves(width, top, rows, radius=80):
    """Overlapping fans of rings, the old pattern for water."""
    fan = fill(circle(0, 0, radius), LACQUER.base) + "".join(
        stroke(circle(0, 0, radius * ring / 4), JADE.base, 3) for ring in range(1, 5)
    )
    return "".join(
        at(x + radius * (row % 2), top + row * radius / 2, fan)
        for row in range(rows)
        for x in range(-radius, width + radius, 2 * radius)
    )


def bamboo(height, chance):
    """A cane that grows up from the origin."""
    parts = []
    for y in range(0, height, 190):
        parts.append(fill(box(-13, -y - 184, 26, 184, 9), JADE.base))
        twig = "".join(
            at(0, 0, fill(leaf(chance.uniform(130, 200), 34), JADE.base), turn=turn + chance.uniform(-12, 12))
            for turn in (-35, 0, 38)
        )
        if chance.random() < 0.65:
            parts.append(at(14, -y - 186, twig, turn=chance.uniform(70, 130)))
    return "".join(parts)


def table(width, height):
    """Dark lacquer with a pool of light in the middle and quiet ornament, so that the tiles stand out."""
    chance = random.Random(3)
    x, y = width / 2, height / 2
    ground = fill(
        box(0, 0, width, height),
        radial(mix(LACQUER.light, JADE.dark, 0.3), LACQUER.base, LACQUER.dark, radius=0.72),
    )
    grove = bamboo(2500, chance) + at(-70, 60, bamboo(2500, chance), turn=-3)
    groves = at(x - 560, y + 900, grove, turn=2) + at(x + 570, y + 830, grove, (-1, 1), -2)
    clouds = "".join(
        at(x + dx, y + dy, landscape.cloud(JADE.light), size)
        for dx, dy, size in ((-250, -600, 1.1), (330, 430, (-1, 1)), (300, -1050, 1))
    )
    rings = (
        stroke(circle(x, y, 470), GOLD.base, 5)
        + stroke(circle(x, y, 430), GOLD.base, 22, stroke_dasharray="3 30.77", stroke_linecap="butt")
        + stroke(circle(x, y, 392), GOLD.base, 2)
    )
    sea = waves(width, y + 760, int((height - y - 680) / 40))
    return (
        ground
        + group(groves, opacity=0.13)
        + group(clouds, rings, opacity=0.09)
        + group(sea, opacity=0.22)
        + glow(x, y - 60, 760, JADE.light, 0.1)
    )


def title(x, y, scale):
    return at(x, y, glow(0, 0, 520, GOLD.light, 0.3) + shadowed(illustrations.logo(), 10, 0.45), scale)


def scene_set(folder, season):
    view = landscape.landscape(season)
    cropped = at(0, (COVER_HEIGHT - landscape.HEIGHT) / 2, view)
    dusk = fill(
        box(0, 0, landscape.WIDTH, COVER_HEIGHT), linear((SHADOW, 0), (SHADOW, 0, 0.55), (SHADOW, 0.45))
    )
    yield Picture(f"{folder}/level_bg.jpg", landscape.WIDTH, landscape.HEIGHT, view + landscape.cranes())
    for name in ("loading", "next_bg"):
        yield Picture(
            f"{folder}/{name}.jpg", landscape.WIDTH, COVER_HEIGHT, cropped + dusk + title(600, 620, 1.05)
        )
    yield Picture(f"{folder}/schedule_1.png", 680, 80, kit.bar_track(680, 80))
    yield Picture(f"{folder}/schedule_2.png", 680, 80, kit.bar_fill(680, 80, JADE))


def pictures():
    yield Picture("HD/launchImage.png", 1536, 2048, table(1536, 2048) + title(768, 960, 1), LAUNCH_DETAIL)
    yield Picture("HD/GameBg.jpg", 1600, 2900, table(1600, 2900), TABLE_DETAIL)
    for folder, season in SCENE_SETS.items():
        yield from scene_set(folder, season)
