"""The step that plays the scores of assets/sound into Ogg files and writes the sound table."""

import io
import subprocess
import tempfile
from pathlib import Path

import mido
import numpy

from bakery import SourceError

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100

# Loudness is that of a sound's loudest moment. It leaves room for several sounds at once.
LOUDNESS_DB = -19
LOUDNESS_WINDOW = RATE // 10
PEAK_DB = -4
SILENCE_DB = -42
FADE_OUT_SHARE = 0.1
FULL_SCALE = 2**15 - 1

RING_OUT_SECONDS = 3
# Brings the synthesiser's notes to about the strength of a noise of gain 0.5.
SYNTHESISER_GAIN = 1.0
SYNTHESISER_SETTINGS = {
    "dynamic-sample-loading": 1,
    "default-soundfont": "",
    "reverb.room-size": 0.6,
    "reverb.damp": 0.4,
}

# Chosen so that at the default tempo a tick is a millisecond.
TICKS_PER_BEAT = 500
TICKS_PER_SECOND = 1000
PAN, REVERB = 10, 91  # MIDI controllers
PLACES = (64, 48, 80, 56, 72)  # between the speakers, where 64 is the middle


def gain_of(decibels):
    return 10 ** (decibels / 20)


def channel_setup(channel, voice, reverb):
    yield mido.Message("program_change", channel=channel, program=int(voice))
    for control, value in (PAN, PLACES[channel % len(PLACES)]), (REVERB, reverb):
        yield mido.Message("control_change", channel=channel, control=control, value=value)


def events_of(score):
    """(tick, message) in the order of playing. Each voice gets a channel and a place between the speakers."""
    voices = list(dict.fromkeys(note.voice for note in score.notes))

    def event(kind, note, seconds):
        message = mido.Message(
            kind, channel=voices.index(note.voice), note=note.pitch, velocity=note.velocity
        )
        return round(TICKS_PER_SECOND * seconds), message

    events = []
    for channel, voice in enumerate(voices):
        events += [(0, message) for message in channel_setup(channel, voice, score.reverb)]
    # Ends come first, so that a note does not cut off the same one that follows it.
    events += [event("note_off", note, note.at + note.seconds) for note in score.notes]
    events += [event("note_on", note, note.at) for note in score.notes]
    return sorted(events, key=lambda event: event[0])


def to_midi(score):
    events = events_of(score)
    events.append((events[-1][0] + TICKS_PER_SECOND * RING_OUT_SECONDS, mido.MetaMessage("end_of_track")))
    before = [0] + [tick for tick, _ in events]
    track = mido.MidiTrack(message.copy(time=tick - last) for last, (tick, message) in zip(before, events))
    stream = io.BytesIO()
    mido.MidiFile(ticks_per_beat=TICKS_PER_BEAT, tracks=[track]).save(file=stream)
    return stream.getvalue()


def synthesise(midi):
    command = ["fluidsynth", "-niq", "--chorus=0", f"--gain={SYNTHESISER_GAIN}", f"--sample-rate={RATE}"]
    for name, value in SYNTHESISER_SETTINGS.items():
        command += ["-o", f"synth.{name}={value}"]
    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder, "score.mid"), Path(folder, "samples.raw")
        source.write_bytes(midi)
        command += ["-T", "raw", "-O", "float", "-F", result, SOUND_FONT, source]
        subprocess.run(command, check=True, capture_output=True)
        return numpy.fromfile(result, "<f4").reshape(-1, 2)


def mixed(layers):
    """Adds up (first sample, stereo samples)."""
    sum_ = numpy.zeros((max((start + len(samples) for start, samples in layers), default=0), 2), "<f4")
    for start, samples in layers:
        sum_[start : start + len(samples)] += samples
    return sum_


def looped(samples, seconds):
    """What rings on past the end is heard at the beginning, so the seam cannot be told."""
    length = round(seconds * RATE)
    return mixed([(0, samples[start : start + length]) for start in range(0, len(samples), length)])


def trimmed(samples):
    """Without the silence at either end, and faded out."""
    loudness = numpy.abs(samples).max(axis=1)
    heard = numpy.flatnonzero(loudness > loudness.max() * gain_of(SILENCE_DB))
    kept = samples[heard[0] : heard[-1] + 1]
    return kept * numpy.minimum(numpy.linspace(1 / FADE_OUT_SHARE, 0, len(kept)), 1)[:, None]


def levelled(samples, level):
    energy = numpy.cumsum(numpy.pad((samples.astype(float) ** 2).mean(axis=1), LOUDNESS_WINDOW))
    loudest = numpy.sqrt((energy[LOUDNESS_WINDOW:] - energy[:-LOUDNESS_WINDOW]).max() / LOUDNESS_WINDOW)
    return samples * min(gain_of(LOUDNESS_DB + level) / loudest, gain_of(PEAK_DB) / numpy.abs(samples).max())


def record(midi, noise, level, loop_seconds):
    layers = [(0, numpy.frombuffer(noise, "<f4").reshape(-1, 2))]
    if midi:
        layers.append((0, synthesise(midi)))
    samples = mixed(layers)
    samples = levelled(looped(samples, loop_seconds) if loop_seconds else trimmed(samples), level)
    return subprocess.run(
        ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=4", "--serial=1", "-"],
        input=(samples * FULL_SCALE).astype("<i2").tobytes(),
        check=True,
        capture_output=True,
    ).stdout


def bake_cue(bakery, cue):
    score = cue.score
    if not score.notes and not score.noises:
        raise SourceError(f"sound {cue.name}: its score is empty")
    try:
        noise = mixed([(round(at * RATE), gain * source(RATE)[:, None]) for at, gain, source in score.noises])
        midi = to_midi(score) if score.notes else None
        bakery.add(
            f"music/{cue.name}.ogg",
            bakery.cached(record, midi, noise.tobytes(), cue.level, score.loop_seconds),
        )
    except (ValueError, subprocess.CalledProcessError) as error:
        raise SourceError(f"sound {cue.name}: {error}") from error


def bake(bakery):
    if not bakery.sources("sound/*.py"):
        return
    cues = bakery.run_source("sound", "tunes", lambda module: module.CUES)
    cues += bakery.run_source("sound", "effects", lambda module: module.CUES)
    bakery.in_parallel(lambda cue: bake_cue(bakery, cue), cues)

    rows = {}
    for cue in cues:
        if not isinstance(cue.id, int) or cue.id < 0:
            bakery.complain(f"sound {cue.name}", f"its id {cue.id!r} is no whole number of 0 or more")
        elif cue.id in rows:
            bakery.complain(f"sound {cue.name}", f"the id {cue.id} is taken")
        else:
            rows[cue.id] = f"{cue.id}\t{cue.name}.ogg\t{1 if cue.score.loop_seconds else 0}\n"
    bakery.sounds = set(rows)
    bakery.add("music/music.txt", ("id\tres\ttype\n" + "".join(rows[id] for id in sorted(rows))).encode())
