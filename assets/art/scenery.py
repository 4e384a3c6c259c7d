"""Full-screen pictures: the launch image, the table, and each scene set's backdrops."""

import random

import illustrations
import kit
import landscape
from palette import EMERALD, GOLD, LACQUER, SHADOW, SPRING, SUMMER, WINTER
from picture import Picture
from svg import at, box, circle, fill, glow, group, leaf, linear, radial, shadowed, stroke

SCENE_SETS = {"scene_jade": SUMMER, "scene_spring": SPRING, "scene_winter": WINTER}

# The largest pictures of the game are also its softest: they get fewer pixels than points.
TABLE_DETAIL = 0.5
LAUNCH_DETAIL = 0.625

COVER_HEIGHT = 2134


def waves(width, top, rows, ground, ink, radius=80):
    """Overlapping fans of rings, the old pattern for water."""
    rings = "".join(circle(0, 0, radius * ring / 4) for ring in range(1, 5))
    fan = fill(circle(0, 0, radius), ground) + stroke(rings, ink, 4)
    return "".join(
        at(x + radius * (row % 2), top + row * radius / 2, fan)
        for row in range(rows)
        for x in range(-radius, width + radius, 2 * radius)
    )


def bamboo(height, ink, chance):
    """A cane that grows up from the origin."""
    parts = []
    for y in range(0, height, 190):
        parts.append(fill(box(-13, -y - 184, 26, 184, 9), ink))
        twig = "".join(
            at(0, 0, fill(leaf(chance.uniform(130, 200), 34), ink), turn=turn + chance.uniform(-12, 12))
            for turn in (-35, 0, 38)
        )
        if chance.random() < 0.65:
            parts.append(at(14, -y - 186, twig, turn=chance.uniform(70, 130)))
    return "".join(parts)


def inlay(ink):
    ticks = stroke(circle(0, 0, 430), ink, 22, stroke_dasharray="3 30.77", stroke_linecap="butt")
    return stroke(circle(0, 0, 470), ink, 6) + ticks + stroke(circle(0, 0, 392), ink, 3)


def table(width, height, tone, boldness):
    """A table top with a pool of light in the middle. `boldness` is the opacity of its gold ornament."""
    chance, ink = random.Random(3), GOLD.light
    x, y = width / 2, height / 2
    ground = fill(box(0, 0, width, height), radial(*tone, radius=0.72))
    grove = bamboo(2500, ink, chance) + at(-70, 60, bamboo(2500, ink, chance), turn=-3)
    groves = at(x - 560, y + 900, grove, turn=2) + at(x + 570, y + 830, grove, (-1, 1), -2)
    clouds = "".join(
        at(x + dx, y + dy, landscape.cloud(ink), size)
        for dx, dy, size in ((-170, -600, 1), (190, 590, (-0.8, 0.8)), (200, -1050, 1))
    )
    sea = waves(width, y + 760, int((height - y - 680) / 40), tone.dark, ink)
    return ground + group(groves, clouds, at(x, y, inlay(ink)), sea, opacity=boldness)


def title(x, y, scale):
    return at(x, y, glow(0, 0, 520, GOLD.light, 0.3) + shadowed(illustrations.logo(), 10, 0.45), scale)


def scene_set(folder, season):
    # In the hub, buttons stand where the lanterns would hang.
    view = landscape.landscape(season, lanterns=False)
    cropped = at(0, (COVER_HEIGHT - landscape.HEIGHT) / 2, landscape.landscape(season, lanterns=True))
    dusk = fill(
        box(0, 0, landscape.WIDTH, COVER_HEIGHT), linear((SHADOW, 0), (SHADOW, 0, 0.55), (SHADOW, 0.45))
    )
    yield Picture(f"{folder}/level_bg.jpg", landscape.WIDTH, landscape.HEIGHT, view + landscape.cranes())
    for name in ("loading", "next_bg"):
        yield Picture(
            f"{folder}/{name}.jpg", landscape.WIDTH, COVER_HEIGHT, cropped + dusk + title(600, 620, 1.05)
        )
    yield Picture(f"{folder}/schedule_1.png", 680, 80, kit.bar_track(680, 80))
    yield Picture(f"{folder}/schedule_2.png", 680, 80, kit.lettered_bar_fill(680, 80))


def pictures():
    yield Picture(
        "HD/launchImage.png", 1536, 2048, table(1536, 2048, LACQUER, 0.12) + title(768, 960, 1), LAUNCH_DETAIL
    )
    # Bright and bold, because a level drains most of its colour and draws a dark veil over it.
    yield Picture("HD/GameBg.jpg", 1600, 2900, table(1600, 2900, EMERALD, 0.5), TABLE_DETAIL)
    for folder, season in SCENE_SETS.items():
        yield from scene_set(folder, season)
