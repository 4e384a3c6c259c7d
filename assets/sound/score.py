"""A small notation for tunes and sound effects. Times are seconds, pitches MIDI numbers."""
from dataclasses import dataclass, field
from enum import IntEnum


class Voice(IntEnum):
    """General MIDI programs."""

    CELESTA = 8
    GLOCKENSPIEL = 9
    MUSIC_BOX = 10
    VIBRAPHONE = 11
    MARIMBA = 12
    XYLOPHONE = 13
    BASS = 32
    PIZZICATO = 45
    HARP = 46
    STRINGS = 49
    BASSOON = 70
    FLUTE = 73
    OCARINA = 79
    WARM_PAD = 89
    KOTO = 107
    KALIMBA = 108
    WOODBLOCK = 115
    TAIKO = 116


STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
PENTATONIC = (0, 2, 4, 7, 9)


def pitch(name):
    """The number of a note such as "C4" (middle C), "F#5" or "Bb3"."""
    try:
        return STEPS[name[0]] + {"": 0, "#": 1, "b": -1}[name[1:-1]] + 12 * (int(name[-1]) + 1)
    except (KeyError, ValueError, IndexError):
        raise ValueError(f"'{name}' is no note") from None


def degree(step, root="G4"):
    """A step of the major pentatonic scale, the key of every sound but the tunes' and fanfare's C chords."""
    octave, index = divmod(step, len(PENTATONIC))
    return pitch(root) + 12 * octave + PENTATONIC[index]


@dataclass(frozen=True)
class Note:
    voice: Voice
    at: float
    seconds: float
    pitch: int
    velocity: int


@dataclass
class Score:
    """Notes for the synthesiser, and noises: (start, gain, function of the sample rate giving samples)."""

    notes: list = field(default_factory=list)
    noises: list = field(default_factory=list)
    reverb: int = 40  # 0 to 127
    loop_seconds: float = 0  # of a tune that repeats

    def note(self, voice, key, at=0.0, seconds=0.3, velocity=100):
        self.notes.append(Note(voice, at, seconds, pitch(key) if isinstance(key, str) else key, velocity))
        return self

    def run(self, voice, steps, gap, at=0.0, seconds=0.3, velocity=100):
        """Steps of the scale, `gap` seconds apart."""
        for index, step in enumerate(steps):
            self.note(voice, degree(step), at + index * gap, seconds, velocity)
        return self

    def line(self, voice, text, beat, at=0.0, velocity=80, transpose=0, ring=1.0):
        """A melody such as "G4:2 A4 -:.5 B4:.5 | ...": notes and rests with their beats, four to a bar."""
        for bar in text.split("|"):
            beats = 0.0
            for word in bar.split():
                name, _, length = word.partition(":")
                length = float(length or 1)
                if name != "-":
                    stress = 6 if beats == 0 else -6 if beats % 1 else 0
                    self.note(
                        voice,
                        pitch(name) + transpose,
                        at + beats * beat,
                        length * beat * ring,
                        velocity + stress,
                    )
                beats += length
            if beats != 4:
                raise ValueError(f"the bar '{bar.strip()}' has {beats:g} beats")
            at += 4 * beat
        return self

    def noise(self, source, at=0.0, gain=1.0):
        self.noises.append((at, gain, source))
        return self


@dataclass(frozen=True)
class Cue:
    """One row of the sound table. `level` is in decibels against the common loudness."""

    id: int
    name: str
    score: Score
    level: float = 0
