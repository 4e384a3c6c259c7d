"""Pieces cut to the size of one place on one screen."""

import kit
import props
from palette import AMBER, GOLD, IVORY, JADE, LACQUER, VERMILION, Tone, mix
from picture import Picture, icon
from svg import blurred, box, circle, fill, radial, stroke

PALE_JADE = Tone(mix(JADE.light, IVORY.light, 0.6), mix(JADE.light, IVORY.base, 0.3), JADE.base)
PALE_GOLD = Tone(mix(GOLD.light, IVORY.light, 0.5), mix(GOLD.light, GOLD.base, 0.35), GOLD.base)


def ring(centre, radius, width, tone):
    outer = radius + width / 2
    across = radial(
        (tone.base, 1, (radius - width / 2) / outer),
        (tone.light, 1, radius / outer),
        (tone.base, 1, 1),
        radius=0.5 * outer / radius,
    )
    return stroke(circle(centre, centre, radius), across, width)


def combo_ring():
    yield Picture("play_b1.png", 244, 244, ring(122, 100, 36, JADE))
    yield Picture("top_0.png", 280, 280, ring(140, 127, 13, AMBER._replace(base=VERMILION.base)))
    yield Picture("loading_bar3.png", 8, 122, fill(box(1, 2, 6, 40, 2), GOLD.base))


def hub():
    yield Picture("selectBG.png", 235, 240, kit.round_button(235, VERMILION))
    yield Picture("unSelectBG.png", 220, 220, fill(circle(110, 110, 92), LACQUER.dark, 0.45))
    yield Picture("pushLvBG_01.png", 250, 250, kit.round_button(250, VERMILION))
    yield Picture("level_down6.png", 510, 200, kit.plate(510, 200, JADE, 56, 8))
    yield Picture("level_down2.png", 510, 200, kit.plate(510, 200, LACQUER, 56, 6))
    yield Picture("level_down3.png", 236, 30, kit.bar_track(236, 30))
    yield Picture("level_down4.png", 236, 30, kit.bar_fill(236, 30, GOLD))


def task_page():
    emblem_ground = fill(circle(180, 116, 98), mix(IVORY.base, IVORY.dark, 0.55))
    yield Picture(
        "bottom_0a1.png",
        1140,
        250,
        kit.plate(1140, 250, IVORY, 44, 6)
        + emblem_ground
        + kit.fret_corners(1140, 250, 28, IVORY.dark, scale=0.8),
    )
    yield Picture("play_schedule_02.png", 636, 57, kit.bar_track(636, 57))
    yield Picture("play_schedule.png", 636, 57, kit.lettered_bar_fill(636, 57))
    yield Picture("tips_bg.png", 375, 190, kit.speech(box(7, 6, 361, 142, 30) + "M196 146H250L224 180Z"))
    yield icon("tips_01.png", 80, 80, props.gift())


def rewards():
    yield Picture("button_2.png", 300, 124, kit.button(300, 124, JADE))
    for name, width, tone in (
        ("1", 240, IVORY),
        ("2", 240, PALE_JADE),
        ("3", 760, PALE_GOLD),
        ("3b", 760, PALE_JADE),
    ):
        yield Picture(f"lattice_{name}.png", width, 240, kit.plate(width, 240, tone, 34, 6))
    frame = box(9, 8, 82, 80, 28)
    yield Picture(
        "choose.png",
        100,
        100,
        blurred(stroke(frame, GOLD.light, 11), 2)
        + stroke(frame, VERMILION.base, 9)
        + stroke(frame, AMBER.light, 3),
    )


def pictures():
    for screen in (combo_ring, hub, task_page, rewards):
        yield from screen()
