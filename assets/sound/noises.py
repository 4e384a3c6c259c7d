"""The sounds that no instrument makes. Each answers a function from the sample rate to samples."""
import numpy as np


def _times(seconds, rate):
    return np.arange(int(seconds * rate)) / rate


def _hiss(count, rate, low, high, seed):
    """White noise between two frequencies, with a peak of 1."""
    spectrum = np.fft.rfft(np.random.RandomState(seed).standard_normal(count))
    frequencies = np.maximum(np.fft.rfftfreq(count, 1 / rate), 1)
    samples = np.fft.irfft(spectrum / (1 + (low / frequencies) ** 4) / (1 + (frequencies / high) ** 4), count)
    return samples / np.abs(samples).max()


def knock(frequency, decay=0.018):
    """A small hard thing, struck: a few unrelated partials that die at once."""

    def samples(rate):
        t = _times(decay * 8, rate)
        partials = ((1, 1), (1.59, 0.6), (2.31, 0.35), (3.4, 0.15))
        ring = sum(
            gain * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t * ratio / decay)
            for ratio, gain in partials
        )
        return 0.5 * ring + 0.25 * _hiss(len(t), rate, frequency, 7000, int(frequency)) * np.exp(-t / 0.002)

    return samples


def glide(start, end, seconds):
    """A pure tone that slides: a bubble when it rises, a drum when it falls."""

    def samples(rate):
        t = _times(seconds, rate)
        phase = 2 * np.pi * np.cumsum(start * (end / start) ** (t / seconds)) / rate
        return np.sin(phase) * np.minimum(t / 0.004, 1) * (1 - t / seconds) ** 2

    return samples


def whoosh(seconds, low=500, high=3000, flutter=0):
    """Moving air; with `flutter`, wings that beat so many times a second."""

    def samples(rate):
        t = _times(seconds, rate)
        beat = np.cos(np.pi * flutter * t) ** 2
        return _hiss(len(t), rate, low, high, low) * np.sin(np.pi * t / seconds) ** 2 * beat

    return samples


def burst(seconds, low, high):
    """Something breaks."""

    def samples(rate):
        t = _times(seconds, rate)
        return _hiss(len(t), rate, low, high, high) * np.minimum(t / 0.002, 1) * np.exp(-7 * t / seconds)

    return samples
