"""The icons under the names and in the sizes that the screens ask for."""

import board
import creatures
import illustrations
import kit
import props
import signs
import tile
from palette import AMBER, GOLD, IVORY, JADE, LACQUER, PLUM, STONE, VERMILION, WOOD, mix
from picture import Picture, icon
from svg import at, circle, clipped, fill, glow, shadowed, sparkle, star, stroke, sunken

LANGUAGES = ("en", "es", "de", "zh")


def booster(motif, ground):
    return (
        at(0, 0, tile.small(glow(0, 0, 46, IVORY.light, 0.8) + at(0, 0, motif, 0.94), ground), 0.94, -7)
        + sparkle(40, -34, 11, GOLD.base)
        + sparkle(-42, 30, 7, GOLD.base)
    )


def empty_star():
    outline = star(0, 4, 43, 22)
    hollow = mix(STONE.base, LACQUER.light, 0.3)
    return (
        stroke(outline, GOLD.outline, 13)
        + stroke(outline, mix(STONE.light, WOOD.light, 0.3), 8)
        + sunken(fill(outline, hollow), 4, opacity=0.5)
    )


def money():
    yield icon("level_coins.png", 120, 103, props.coin(), span=96)
    for name, width, height, size in (
        ("harvest_now_gold", 90, 80, 0),
        ("play_gold_02", 130, 110, 1),
        ("gold_a3", 180, 160, 1),
        ("play_gold_03", 220, 190, 2),
    ):
        yield icon(f"{name}.png", width, height, props.coin_heap(size))


def tools():
    for small, large, motif in (
        ("poker_gold_small-02", "poker_gold_small_0", props.bomb()),
        ("light", "icon_hint", props.bulb()),
        ("poker_shell02", "icon_reshuffle", props.cycle_arrows(GOLD, VERMILION)),
    ):
        yield icon(f"{small}.png", 100, 100, motif)
        yield icon(f"{large}.png", 160, 160, motif)
    for name, motif, ground in (
        ("a38", props.bomb(), AMBER),
        ("a37", creatures.fox(), JADE),
        ("a43", props.sun(), PLUM),
    ):
        yield icon(f"{name}.png", 160, 160, booster(motif, ground))
    yield icon("free_small.png", 120, 120, props.ticket())


def prizes():
    for name, size in (("star_full", 280), ("bright_stars", 200), ("level_down5", 64)):
        yield icon(f"{name}.png", size, size, props.gold_star())
    yield icon("star_empty.png", 280, 280, empty_star())
    for number, look in ((1, (VERMILION, True)), (2, (WOOD, False))):
        yield icon(f"Treasure chest_{number}.png", 285, 236, props.chest(*look), span=90)
        yield icon(f"Open treasure chest_{number}.png", 285, 236, props.open_chest(*look), span=90)
    yield icon("pushLvBox.png", 285, 236, props.gift(), span=92)
    for name, size in (("Golden key", 170), ("yaoshi", 64)):
        yield icon(f"{name}.png", size, size, at(0, 0, props.key(), turn=-45), span=90)
    yield icon("life.png", 170, 160, props.heart())
    yield icon(
        "poker_QKA.png",
        190,
        160,
        illustrations.tile_pair(illustrations.dragon_tile(), illustrations.dragon_tile()),
    )


def controls():
    for name, draw in (
        ("Home", illustrations.house),
        ("Ranking", illustrations.task_scroll),
        ("Levels", illustrations.level_map),
    ):
        yield icon(f"button{name}.png", 175, 180, draw(), span=134)
    yield icon("button_Watch video.png", 76, 60, signs.video(), span=84)
    yield icon("button_more_games_2.png", 72, 72, signs.gamepad())
    yield icon("button_contact_suppor_2.png", 72, 72, signs.envelope())
    yield icon("play+button.png", 100, 100, signs.play(), span=90)
    for name, motif in (("music", signs.note()), ("sounds", signs.speaker())):
        yield Picture(f"button_{name}.png", 140, 140, kit.round_button(140, JADE, motif))
        yield Picture(
            f"button_{name}_shut_down.png", 140, 140, kit.round_button(140, STONE, signs.struck_out(motif))
        )
    for language in LANGUAGES:
        cloth = sunken(clipped(at(0, 0, illustrations.flag(language), 1.44), circle(0, 0, 72)), 5)
        yield Picture(f"emblem_{language}.png", 140, 140, kit.round_button(140, IVORY, cloth))


def marks():
    yield Picture("correct.png", 72, 72, kit.badge(72, JADE, signs.tick()), detail=1.6)
    yield Picture("small_button_2.png", 72, 72, kit.badge(72, VERMILION))
    yield Picture("level_add.png", 60, 60, kit.badge(60, JADE, signs.plus()))
    yield Picture("remind.png", 56, 56, kit.badge(56, VERMILION, signs.letter("!")))
    yield icon("dlg_yes.png", 120, 100, signs.tick(JADE), span=84)
    yield icon("arrow.png", 220, 170, illustrations.pointer(), span=94)
    yield icon("icon_step.png", 70, 70, signs.chevron(GOLD))


def dialog_pictures():
    for name, draw in (
        ("warning", illustrations.warning),
        ("no_moves", illustrations.no_moves),
        ("broken_heart", props.broken_heart),
        ("calendar", illustrations.calendar),
        ("door", illustrations.door),
    ):
        yield icon(f"icon_{name}.png", 260, 260, draw())
    yield icon("icon_mascot.png", 300, 300, creatures.fox())
    yield Picture("logo.png", 860, 440, at(430, 220, shadowed(illustrations.logo(), 6)))


def targets():
    # Gold medals and yellow cards share one target picture, so it shows both.
    both = at(15, -15, tile.small(*board.yellow_card_tile()), 0.68, 8) + at(
        -11, 13, tile.small(*board.medal_tile()), 0.72, -6
    )
    # Tiles left to clear: any tiles at all, so a pile of blank ones rather than one face.
    blank = tile.small("")
    pile = at(-19, 16, blank, 0.66) + at(21, 18, blank, 0.66) + at(1, -16, blank, 0.66)
    for name, motif in (
        ("target01", pile),
        ("target04", both),
        ("target05", tile.small(*board.bear_tile())),
        ("target03", tile.small(*board.clothes_tile())),
        ("atarget02", at(17, -4, props.pin(), 0.84, 12) + at(-11, 0, props.pin(), turn=-6)),
    ):
        yield icon(f"{name}.png", 112, 144, motif, span=82)


def pictures():
    for family in (money, tools, prizes, controls, marks, dialog_pictures, targets):
        yield from family()
