"""A small synthesiser: oscillators, envelopes, filters and instruments over numpy arrays of samples."""

import wave

import numpy as np

RATE = 22050
TAU = 2 * np.pi


def pitch(name):
    """The frequency of a note such as "F#4"."""
    semitone = "C.D.EF.G.A.B".index(name[0]) + name.count("#") + 12 * int(name[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def shaped(sound, attack=0.004, release=0.03):
    """Fades a sound in from silence and out to it, so that it cannot click."""
    t = np.arange(len(sound)) / RATE
    ramp = np.minimum(np.clip(t / attack, 0, 1), np.clip((t[-1] - t) / release, 0, 1))
    return sound * np.sin(ramp * np.pi / 2) ** 2


def phase(frequencies):
    return TAU * np.cumsum(frequencies) / RATE


def filtered(sound, low=None, high=None):
    """Keeps the band between two frequencies, with gentle slopes. The sound is taken as a loop."""
    frequencies = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    gain = np.ones_like(frequencies)
    if low:
        gain /= np.sqrt(1 + (low / frequencies) ** 4)
    if high:
        gain /= np.sqrt(1 + (frequencies / high) ** 4)
    return np.fft.irfft(np.fft.rfft(sound) * gain, len(sound))


def noise(seconds, low=None, high=None, seed=0):
    band = filtered(np.random.default_rng(seed).standard_normal(round(seconds * RATE)), low, high)
    return band / band.std()


def mix(seconds, *parts):
    """Lays (start time, gain, sound) parts into one sound. What runs past the end comes round to the start."""
    out = np.zeros(round(seconds * RATE))
    for start, gain, sound in parts:
        np.add.at(out, (round(start * RATE) + np.arange(len(sound))) % len(out), gain * sound)
    return out


def reverberated(sound, seconds, wet, seed=0):
    """Adds a room to a sound taken as a loop; a single sound needs that much silence at its end."""
    t = clock(seconds)
    response = shaped(noise(seconds, 200, 3500, seed) * np.exp(-6.9 * t / seconds), attack=0.03)
    response /= np.sqrt(np.sum(response**2))
    return sound + wet * np.fft.irfft(np.fft.rfft(sound) * np.fft.rfft(response, len(sound)), len(sound))


def struck(frequency, seconds, partials):
    """Something that rings: partials are (frequency ratio, gain, decay time)."""
    t = clock(seconds)
    audible = [partial for partial in partials if partial[0] * frequency < 0.45 * RATE]
    ringing = sum(gain * np.sin(TAU * frequency * ratio * t) * np.exp(-t / decay) for ratio, gain, decay in audible)
    return shaped(ringing, release=seconds / 3)


def marimba(frequency, seconds=1.2):
    return struck(frequency, seconds, [(1, 1, seconds / 3.5), (4, 0.2, 0.07), (9.9, 0.04, 0.02)])


def bell(frequency, seconds=1.0):
    partials = [(1, 1, seconds / 3), (2, 0.35, seconds / 5), (3.01, 0.14, 0.12), (5.4, 0.06, 0.05)]
    return struck(frequency, seconds, partials)


def guitar(frequency, seconds=1.8):
    return struck(frequency, seconds, [(n, np.sin(n * 0.75) / n**1.7, 0.7 / n**0.8) for n in range(1, 10)])


def reed(frequency, seconds, brightness, attack, release, scoop=0.0):
    """A blown note. It starts flat by the fraction `scoop`, as a horn does while its pressure builds."""
    t = clock(seconds)
    angle = phase(frequency * (1 - scoop * np.exp(-t / 0.06)) * (1 + 0.0015 * np.sin(TAU * 4.7 * t)))
    harmonics = range(1, int(0.4 * RATE / frequency))
    return shaped(sum(np.sin(n * angle) / n * np.exp(-n * frequency / brightness) for n in harmonics), attack, release)


def thump(start, end, seconds):
    """A drum whose pitch falls from one frequency to another."""
    t = clock(seconds)
    return shaped(np.sin(phase(end + (start - end) * np.exp(-t * 8 / seconds))) * np.exp(-t * 4.5 / seconds))


def burst(seconds, low, high, seed=0, attack=0.003):
    return shaped(noise(seconds, low, high, seed) * np.exp(-clock(seconds) * 5.5 / seconds), attack, seconds / 4)


def bubble(frequency, seconds=0.09):
    t = clock(seconds)
    return shaped(np.sin(phase(frequency * (1 + 0.8 * t / seconds))) * np.exp(-t * 3.5 / seconds))


def loudness(sound):
    """The level of the loudest tenth of a second, in decibels, leaving out what small loudspeakers leave out."""
    window = min(len(sound), RATE // 10)
    energy = np.concatenate([[0], np.cumsum(filtered(sound, low=150) ** 2)])
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window)


def write(path, channels, level):
    """Writes 16-bit PCM at a loudness in decibels below full scale."""
    samples = np.stack(channels, axis=1) * 10 ** ((level - loudness(np.mean(channels, axis=0))) / 20)
    if np.max(np.abs(samples)) > 0.9:
        raise ValueError(f"{path} peaks at {np.max(np.abs(samples)):.2f}; lower its level")
    with wave.open(str(path), "wb") as file:
        file.setnchannels(len(channels))
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(samples * 32767).astype("<i2").tobytes())
