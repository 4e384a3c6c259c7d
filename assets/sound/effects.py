"""The sound effects, by the ids of src/data/sounds.h."""
import random

from noises import burst, glide, knock, whoosh
from score import Cue, Score, Voice, degree


def dry():
    return Score(reverb=10)


def clatter(score, knocks, seconds, seed, at=0.0, low=1300, high=2400):
    """Tiles tumbling over each other."""
    chance = random.Random(seed).random
    for index in range(knocks):
        start = at + seconds * (index + chance()) / knocks
        score.noise(knock(low + (high - low) * chance()), start, 0.3 + 0.6 * chance())
    return score


def combo(step):
    return Score().run(Voice.MARIMBA, [step], 0).run(Voice.CELESTA, [step], 0, velocity=70 + 3 * step)


def fanfare():
    score = Score(reverb=70).run(Voice.KOTO, range(-5, 5), 0.045, seconds=0.6, velocity=85)
    for voice, velocity in ((Voice.FLUTE, 100), (Voice.GLOCKENSPIEL, 60)):
        score.line(voice, "D5:.5 E5:.5 G5 E5:.5 G5:.5 A5 | B5:4", 0.3, at=0.45, velocity=velocity)
    for at, seconds, chord in ((0.45, 0.6, "C3 G3 E4"), (1.05, 0.6, "D3 A3 E4"), (1.65, 1.3, "G2 G3 D4 B4")):
        for key in chord.split():
            score.note(Voice.STRINGS, key, at, seconds, 80).note(Voice.HARP, key, at, seconds, 90)
    return score.note(Voice.TAIKO, "G2", 0.45, velocity=80).note(Voice.TAIKO, "G2", 1.65, velocity=105)


def consolation():
    score = Score(reverb=70).line(Voice.KOTO, "E5:.5 D5:.5 B4:.5 A4:.5 G4 E4", 0.36, velocity=90, ring=2.5)
    return score.run(Voice.HARP, [-6, -3, 0], 0.05, at=1.08, seconds=1.2, velocity=75)


def blast():
    score = (
        dry()
        .noise(glide(150, 38, 0.6))
        .noise(burst(1.1, 50, 900), gain=0.9)
        .noise(burst(0.3, 900, 5000), gain=0.35)
    )
    return clatter(score, 7, 0.5, seed=3, at=0.2, low=900, high=1500).note(Voice.TAIKO, "G2", velocity=120)


def flit(steps, voice, wingbeats):
    seconds = 0.15 + 0.07 * len(steps)
    return (
        Score().run(voice, steps, 0.07, velocity=90).noise(whoosh(seconds, 900, 4000, wingbeats), gain=0.12)
    )


CUES = [
    Cue(3, "button", dry().noise(glide(520, 880, 0.07)).noise(knock(1100, 0.008), gain=0.3), -5),
    Cue(4, "dialog_open", Score().run(Voice.HARP, [0, 3, 5], 0.05).noise(whoosh(0.25), gain=0.08), -4),
    Cue(5, "tiles_drop", clatter(dry(), 34, 1.3, seed=1), -4),
    Cue(6, "tile_select", dry().noise(knock(1750, 0.014)).noise(knock(620, 0.02), gain=0.4), -4),
    Cue(
        7,
        "tiles_clash",
        dry().noise(knock(2150)).noise(knock(1500, 0.03), 0.022, 0.8).noise(knock(480, 0.03), gain=0.5),
    ),
    *(Cue(8 + step, f"combo_{step + 1}", combo(step), -2) for step in range(10)),
    Cue(
        18,
        "reward_tile",
        Score().noise(glide(330, 990, 0.12), gain=0.4).run(Voice.GLOCKENSPIEL, [5, 8, 10], 0.06, 0.05),
    ),
    Cue(19, "tile_blocked", dry().noise(knock(260, 0.035)).noise(knock(205, 0.04), 0.09), -3),
    Cue(
        20,
        "bear_freed",
        Score().run(Voice.BASSOON, [-7, -5, -2], 0.1, seconds=0.09).run(Voice.XYLOPHONE, [3, 5], 0.1, 0.3),
    ),
    Cue(
        21,
        "clothes_collected",
        Score().noise(whoosh(0.22, 1200, 5000), gain=0.2).run(Voice.PIZZICATO, [0, 2], 0.09, 0.12),
        -1,
    ),
    Cue(
        22, "pin_knocked", clatter(dry().noise(knock(700, 0.05)), 4, 0.3, seed=2, at=0.05, low=650, high=1000)
    ),
    Cue(
        23,
        "tile_cleared",
        dry().noise(glide(700, 1400, 0.06), gain=0.4).run(Voice.KALIMBA, [5], 0, seconds=0.12),
        -6,
    ),
    Cue(24, "bomb_blast", blast(), 2),
    Cue(25, "reshuffle", clatter(dry().noise(whoosh(1.0, 300, 1800), gain=0.35), 40, 1.0, seed=4), -2),
    Cue(
        26,
        "light_up",
        Score(reverb=80)
        .run(Voice.CELESTA, range(3, 11), 0.035, seconds=0.5)
        .noise(whoosh(0.5, 4000, 9000), gain=0.04),
    ),
    *(
        Cue(
            27 + step,
            f"turn_to_animal_{step + 1}",
            Score().run(Voice.OCARINA, [step, step + 1], 0.04, seconds=0.07),
            -5,
        )
        for step in range(8)
    ),
    *(
        Cue(
            35 + step,
            f"turn_to_bomb_{step + 1}",
            dry().run(Voice.PIZZICATO, [step - 5], 0).noise(burst(0.2, 3000, 8000), gain=0.1),
            -3,
        )
        for step in range(4)
    ),
    Cue(
        39,
        "light_up_booster",
        Score(reverb=80)
        .run(Voice.HARP, range(-2, 11), 0.045, seconds=0.7)
        .run(Voice.VIBRAPHONE, [5, 8], 0, 0.55, 0.7),
    ),
    Cue(
        40,
        "crate_hit",
        dry().noise(knock(330, 0.04)).noise(burst(0.2, 700, 3500), gain=0.6).noise(knock(520), 0.07, 0.4),
    ),
    Cue(41, "butterfly_jump", flit([2, 4], Voice.HARP, 16), -5),
    Cue(42, "butterfly_leave", flit([2, 4, 5, 7, 9], Voice.HARP, 16), -3),
    Cue(43, "firefly_jump", flit([8, 6], Voice.MUSIC_BOX, 70), -6),
    Cue(44, "firefly_leave", flit([8, 6, 9, 8, 10], Voice.MUSIC_BOX, 70), -4),
    Cue(
        45,
        "coin_arrive",
        dry().run(Voice.GLOCKENSPIEL, [8, 10], 0.05, seconds=0.08).noise(knock(4200, 0.03), gain=0.08),
        -8,
    ),
    Cue(46, "item_arrive", Score().run(Voice.VIBRAPHONE, [3, 5, 7], 0.06), -3),
    Cue(
        47,
        "star_earned",
        Score(reverb=80)
        .run(Voice.GLOCKENSPIEL, [5, 7, 8, 10], 0.03, seconds=0.6)
        .run(Voice.VIBRAPHONE, [0, 3], 0, seconds=0.6),
    ),
    Cue(48, "level_failed", consolation()),
    Cue(49, "level_won", fanfare(), 2),
    Cue(
        51, "gift_card", Score().noise(glide(260, 780, 0.16), gain=0.4).run(Voice.KOTO, [3, 5, 8], 0.06, 0.08)
    ),
    Cue(
        60,
        "stars_fly_in",
        Score(reverb=80)
        .run(Voice.MUSIC_BOX, [0, 2, 1, 3, 2, 4, 3, 5, 7], 0.07)
        .noise(whoosh(0.8, 2500, 7000), gain=0.04),
        -2,
    ),
    Cue(
        61, "star_counted", Score().note(Voice.XYLOPHONE, degree(7)).note(Voice.CELESTA, degree(10), 0.04), -3
    ),
    Cue(
        73,
        "reshuffle_chosen",
        clatter(Score().run(Voice.MARIMBA, [0, -1, 0, 2, 3], 0.06), 5, 0.3, seed=5),
        -2,
    ),
]
