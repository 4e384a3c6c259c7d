"""What stands, floats and hangs in the landscape. `chance` is the seeded generator that varies their shapes."""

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
from svg import at, box, circle, clipped, ellipse, fill, glow, group, linear, polar, smooth, stroke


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
    return wood + crown
