"""The two looping tunes, both on the pentatonic scale of G but for the C of their C chords."""
from score import Cue, Score, Voice, pitch

MUSIC_LEVEL = -6

# The root, then the notes that an arpeggio takes.
CHORDS = {
    "G": "G2 G3 D4 A4 B4",
    "Em": "E2 E3 B3 G4 B4",
    "C": "C2 C3 G3 D4 E4",
    "D": "D2 D3 A3 D4 E4",
    "Am": "A2 A3 E4 G4 A4",
    "Bm": "B2 B3 D4 A4 B4",
}


def accompany(score, chords, beat, voice, pattern, velocity):
    """A bass, a pad and an arpeggio in eighths; `pattern` picks the chord's notes, "-" rests."""
    for bar, name in enumerate(chords.split()):
        root, *keys = map(pitch, CHORDS[name].split())
        start = bar * 4 * beat
        score.note(Voice.BASS, root, start, 3.5 * beat, 62)
        for key in keys[:3]:
            score.note(Voice.WARM_PAD, key, start, 3.9 * beat, 34)
        for eighth, pick in enumerate(pattern):
            if pick != "-":
                score.note(
                    voice, keys[int(pick)], start + eighth * beat / 2, 1.5 * beat, velocity - 8 * (eighth % 2)
                )
    score.loop_seconds = len(chords.split()) * 4 * beat


def tea_garden():
    """The hub: a koto sings, a flute answers, and both finish together."""
    beat = 60 / 84
    verse = """B4 D5:.5 E5:.5 D5 B4 | A4:.5 B4:.5 G4 E4:2 | G4 A4:.5 B4:.5 D5 E5 | D5:1.5 B4:.5 A4:2 |
               B4 D5:.5 E5:.5 G5 E5 | D5:.5 E5:.5 B4 G4:1.5 A4:.5 | B4 A4:.5 G4:.5 E4 A4 | G4:3 -"""
    answer = """E5:1.5 G5:.5 A5 G5 | E5 D5:.5 E5:.5 D5:2 | B4:1.5 D5:.5 E5 G5 | E5:3 - |
                A5:1.5 G5:.5 E5 D5 | B4 D5:.5 E5:.5 D5 B4 | A4 B4:.5 D5:.5 E5 B4 | A4:3 -"""
    verse_chords = "G Em C D G Em Am G "
    score = Score(reverb=75)
    accompany(score, verse_chords + "C G Bm Em Am G Am D " + verse_chords, beat, Voice.HARP, "0123212-", 58)
    score.line(Voice.KOTO, verse, beat, 0, 84, ring=1.6)
    score.line(Voice.FLUTE, answer, beat, 32 * beat, 68, ring=0.97)
    score.line(Voice.KOTO, verse, beat, 64 * beat, 80, ring=1.6)
    return score.line(Voice.FLUTE, verse, beat, 64 * beat, 52, transpose=12, ring=0.95)


def still_water():
    """The board: slow and sparse, with room for the tiles and for thought."""
    beat = 60 / 72
    opening = "B4:2 G4 A4 | E4:3 - | - D4 G4 B4 | A4:3 - | B4:2 D5 B4 | E5:2 D5:2 | B4 A4 G4 A4 | E4:3 -"
    middle = "- G4 A4 B4 | D5:3 B4 | A4:1.5 G4:.5 E4:2 | G4:3 - | - E5 D5 B4 | D5:2 G4:2 | A4 B4:.5 A4:.5 E4 G4 | A4:3 -"
    opening_chords = "Em C G D Em C D Em "
    score = Score(reverb=90)
    accompany(
        score, opening_chords + "C G Am Em C G Am D " + opening_chords, beat, Voice.HARP, "0-12-1--", 54
    )
    score.line(Voice.KALIMBA, opening, beat, 0, 80, ring=1.4)
    score.line(Voice.KOTO, middle, beat, 32 * beat, 68, ring=1.4)
    return score.line(Voice.VIBRAPHONE, opening, beat, 64 * beat, 66, ring=1.2)


CUES = [
    Cue(1, "tea_garden", tea_garden(), MUSIC_LEVEL),
    Cue(2, "still_water", still_water(), MUSIC_LEVEL - 1),
]
