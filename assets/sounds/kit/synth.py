"""A small synthesiser.

A signal is a numpy array of samples: one row for mono, two for stereo. Times are in seconds,
frequencies in hertz and levels in decibels. Whatever is random takes a seeded generator, `rng`.
"""

import numpy as np

RATE = 44100
TAU = 2 * np.pi


def samples(seconds):
    """The number of samples in a stretch of time."""
    return round(seconds * RATE)


def times(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def gain(level):
    """The factor that changes a signal by a number of decibels."""
    return 10 ** (level / 20)


# Envelopes and other control curves

def curve(seconds, values, at=None):
    """Eases through values, which are evenly spaced or placed `at` fractions of the length."""
    at = np.linspace(0, 1, len(values)) if at is None else at
    steps = np.arange(len(values))
    position = np.interp(np.linspace(0, 1, samples(seconds)), at, steps)
    return np.interp(position - np.sin(TAU * position) / TAU, steps, values)


def swell(seconds, peak=0.5):
    """Rises from silence to 1 at a fraction of the length, and sinks back."""
    return curve(seconds, (0, 1, 0), at=(0, peak, 1))


def decay(seconds, attack=0.001):
    """The envelope of something struck, which has died away after `seconds`."""
    t = times(seconds)
    return (1 - np.exp(-t / attack)) * np.exp(-5 * t / seconds) * (1 - (t / seconds) ** 4)


def settle(seconds, start, end, speed=5):
    """Leaves `start` quickly and closes in on `end`."""
    return end + (start - end) * np.exp(-speed * times(seconds) / seconds)


def wander(rng, seconds, rate):
    """Drifts at random between -1 and 1, turning `rate` times a second. It ends where it began."""
    values = rng.uniform(-1, 1, max(2, round(seconds * rate)))
    return curve(seconds, [*values, values[0]])


# Sources

def cycles(frequency):
    """How many turns an oscillator that follows a frequency curve has made at each sample."""
    return np.cumsum(frequency) / RATE


def tone(frequency, harmonics=(1,)):
    """An oscillator that follows a frequency curve, with the given strength for each harmonic."""
    phase = TAU * cycles(frequency)
    return sum(strength * np.sin(n * phase) for n, strength in enumerate(harmonics, 1))


def noise(rng, seconds, low, high):
    """Noise between two frequencies, with a power of 1. It loops."""
    band = filtered(rng.standard_normal(samples(seconds)), highpass(low), lowpass(high))
    return band / band.std()


def wind(rng, centre, width):
    """A band of noise whose centre follows a frequency curve."""
    phase = TAU * cycles(centre)
    a, b = filtered(rng.standard_normal((2, len(centre))), lowpass(width / 2))
    return (a * np.cos(phase) + b * np.sin(phase)) / a.std()


def puff(rng, seconds, low, high, attack=0.001):
    """A burst of noise."""
    return noise(rng, seconds, low, high) * decay(seconds, attack)


def thump(seconds, start, end):
    """A soft blow whose pitch drops. The overtones carry it on a small loudspeaker."""
    return tone(settle(seconds, start, end), (1, 0.4, 0.15)) * decay(seconds, 0.002)


def droplet(seconds, pitch, rise=1.8):
    """A bubble in water, whose ring rises as it nears the surface."""
    frequency = pitch * rise ** (times(seconds) / seconds * 1.5)
    return tone(frequency, (1, 0.08)) * decay(seconds, 0.002)


# The modes in which a material rings: (frequency ratio, strength, share of the ringing time).
WOOD = ((1, 1, 1), (1.58, 0.5, 0.7), (2.57, 0.45, 0.5), (4.1, 0.2, 0.3))
METAL = ((1, 1, 1), (1.51, 0.6, 0.8), (2.32, 0.5, 0.7), (3.17, 0.3, 0.5), (4.43, 0.15, 0.3))
PLASTIC = ((1, 1, 1), (1.9, 0.5, 0.5), (3.3, 0.3, 0.35), (5.2, 0.12, 0.2))


def strike(rng, material, pitch, seconds):
    """A knock on an object: the click of the contact, then its ringing modes."""
    layers = [(0, 0.2 * puff(rng, 0.012, pitch, 7000, attack=0.0003))]
    for ratio, strength, share in material:
        if pitch * ratio < RATE / 3:
            ring = np.sin(TAU * pitch * ratio * times(seconds * share))
            layers.append((0, strength * ring * decay(seconds * share, 0.0004)))
    return mix(*layers)


def spring(seconds, start, end, wobble):
    """A twanging spring: a gliding note that wobbles `wobble` times a second as it dies."""
    t = times(seconds)
    sway = np.sin(TAU * wobble * t) * np.exp(-2 * t / seconds)
    frequency = settle(seconds, start, end) * (1 + 0.13 * sway)
    overtones = tone(frequency, (0, 0.6, 0.45, 0.3, 0.2, 0.1)) * (0.6 + 0.4 * sway)
    return (tone(frequency) + overtones) * decay(seconds, 0.004) ** 0.7


# Filters: each is a function from frequencies to the complex response of an analogue circuit.

def lowpass(corner):
    """Falls by 12 dB an octave above the corner."""
    return lambda f: 1 / (1 + 1.414j * f / corner - (f / corner) ** 2)


def highpass(corner):
    """Falls by 12 dB an octave below the corner."""
    return lambda f: -(f / corner) ** 2 * lowpass(corner)(f)


def resonances(*peaks):
    """The colour of a hollow body, given as peaks of (frequency, sharpness, strength)."""
    def peak(f, centre, sharpness, strength):
        damping = 1j * f / (centre * sharpness)
        return strength * damping / (1 + damping - (f / centre) ** 2)
    return lambda f: sum(peak(f, *row) for row in peaks)


def filtered(signal, *filters):
    """Runs a signal through filters as though it looped: what rings past the end wraps around."""
    length = signal.shape[-1]
    spectrum = np.fft.rfft(signal)
    for response in filters:
        spectrum *= response(np.fft.rfftfreq(length, 1 / RATE))
    return np.fft.irfft(spectrum, length)


# Putting signals together

def padded(signal, before=0, after=0):
    """Adds samples of silence around a signal."""
    return np.pad(signal, [(0, 0)] * (signal.ndim - 1) + [(before, after)])


def mix(*layers):
    """Adds up layers of (start time, signal), either all mono or all stereo."""
    length = max(samples(start) + signal.shape[-1] for start, signal in layers)
    total = np.zeros(layers[0][1].shape[:-1] + (length,))
    for start, signal in layers:
        total[..., samples(start):samples(start) + signal.shape[-1]] += signal
    return total


def looped(signal, seconds):
    """Makes a loop of the given length by folding what hangs over back onto the start."""
    length = samples(seconds)
    whole = padded(signal, after=-signal.shape[-1] % length)
    return whole.reshape(signal.shape[:-1] + (-1, length)).sum(axis=-2)


def panned(signal, position):
    """Places a mono signal between left (-1) and right (1)."""
    angle = (position + 1) * np.pi / 4
    return np.outer((np.cos(angle), np.sin(angle)), signal)


def room(rng, signal, seconds=0.35, level=-16):
    """Adds reverberation that lasts `seconds` and lies `level` decibels from the dry signal."""
    def reverberation(channel):
        echoes = padded(puff(rng, seconds, 250, 4500, attack=0.01), before=samples(0.012))
        length = len(channel) + len(echoes)
        size = 1 << length.bit_length()
        wet = np.fft.irfft(np.fft.rfft(channel, size) * np.fft.rfft(echoes, size))[:length]
        return wet * gain(level) * np.sqrt(np.sum(channel ** 2) / np.sum(wet ** 2))
    return mix((0, signal), (0, np.apply_along_axis(reverberation, -1, signal)))


def loudness(signal, window=None):
    """The level as the ear weighs it, of the whole signal or of its loudest `window` seconds."""
    def presence(f):
        return (1 + 1.58j * f / 1900) / (1 + 1j * f / 1900)
    if window is not None:
        signal = padded(signal, samples(window), samples(window))
        signal = padded(signal, after=-signal.shape[-1] % 16384)  # an easy size to transform
    power = np.sum(np.atleast_2d(filtered(signal, highpass(100), presence)) ** 2, axis=0)
    if window is None:
        return 10 * np.log10(power.mean())
    energy, span = np.cumsum(power), samples(window)
    return 10 * np.log10(np.max(energy[span:] - energy[:-span]) / span)
