"""Small pictures that are loaded as files: light effects, the star atlas and the developer tools' button."""

import icons
import kit
import props
from palette import GOLD, JADE, WHITE
from picture import Picture
from svg import at, blurred, circle, clipped, fill, glow, polar, polyline, radial, sparkle, stroke


def rays(count=12, radius=138):
    step = 360 / count
    wedges = "".join(
        polyline([(0, 0), polar(0, 0, 200, step * i - step / 4), polar(0, 0, 200, step * i + step / 4)]) + "Z"
        for i in range(count)
    )
    fading = radial(WHITE, (GOLD.light, 0.85, 0.4), (GOLD.base, 0))
    return glow(0, 0, radius * 0.8, GOLD.light) + blurred(
        clipped(fill(circle(0, 0, radius), fading), wedges), 1.2
    )


def pictures():
    yield Picture("HD/light.png", 280, 288, at(140, 144, rays()))
    ring = circle(80, 80, 66)
    yield Picture(
        "HD/lightCircle.png",
        160,
        160,
        blurred(stroke(ring, GOLD.base, 12), 3.5) + stroke(ring, WHITE, 3.5, 0.9),
    )
    yield Picture("HD/lightBg.png", 80, 80, glow(40, 40, 40, GOLD.light, 0.8))
    yield Picture("HD/spark.png", 64, 64, glow(32, 32, 24, WHITE, 0.7) + sparkle(32, 32, 31))
    yield Picture(
        "HD/star_marks.png",
        160,
        80,
        at(40, 39, props.gold_star(), 0.76) + at(120, 39, icons.empty_star(), 0.76),
    )
    yield Picture("HD/button.png", 200, 85, kit.button(200, 85, JADE))
