"""Loudness as broadcasters measure it: K-weighted, gated, in LUFS, with true peaks in dBTP.

A signal is a numpy array of samples at `rate`, one row for mono and two for stereo. The filters
are applied through the Fourier transform after padding with silence, which gives the same result
as running them sample by sample and is much quicker in numpy.
"""

import numpy as np

BLOCK = 0.4  # seconds in a momentary block
SHORT_TERM = 3.0
STEP = 0.1  # blocks overlap by three quarters
ABSOLUTE_GATE = -70
RELATIVE_GATE = -10
OVERSAMPLING = 4  # for true peaks
SILENCE = -120  # what is reported for a signal with nothing in it


def _biquad_response(b, a, frequencies, rate):
    z = np.exp(-2j * np.pi * frequencies / rate)
    return (b[0] + b[1] * z + b[2] * z ** 2) / (a[0] + a[1] * z + a[2] * z ** 2)


def k_weighting(frequencies, rate):
    """The response of the two stages: a shelf for the head's effect, and a high-pass."""
    # The shelf.
    k = np.tan(np.pi * 1681.974450955533 / rate)
    q, vh = 0.7071752369554196, 10 ** (3.999843853973347 / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = _biquad_response(((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
                              (vh - vb * k / q + k * k) / a0),
                             (1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0), frequencies, rate)
    # The high-pass.
    k = np.tan(np.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    high = _biquad_response((1, -2, 1), (1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0),
                            frequencies, rate)
    return shelf * high


def highpass_400(frequencies, rate):
    """What a phone's small loudspeaker leaves of the bass: 12 dB an octave below 400 Hz."""
    del rate
    ratio = frequencies / 400
    return -(ratio ** 2) / (1 + 1.414j * ratio - ratio ** 2)


def weighted(signal, rate, *responses):
    """A signal through filters, as they would run from its first sample to its last."""
    signal = np.atleast_2d(signal)
    length = signal.shape[-1]
    size = 1 << (length + rate // 2).bit_length()  # half a second for the filters to ring out
    spectrum = np.fft.rfft(signal, size)
    frequencies = np.fft.rfftfreq(size, 1 / rate)
    for response in responses:
        spectrum *= response(frequencies, rate)
    return np.fft.irfft(spectrum, size)[:, :length]


def _level(power):
    return -0.691 + 10 * np.log10(np.maximum(power, 1e-30))


def block_powers(signal, rate, seconds, *extra):
    """The mean square of each block of that length, K-weighted and summed over the channels."""
    power = np.sum(weighted(signal, rate, k_weighting, *extra) ** 2, axis=0)
    span, step = round(seconds * rate), round(STEP * rate)
    if len(power) < span:  # a sound shorter than a block is heard with the silence after it
        power = np.pad(power, (0, span - len(power)))
    energy = np.concatenate(([0], np.cumsum(power)))
    starts = np.arange(0, len(power) - span + 1, step)
    return (energy[starts + span] - energy[starts]) / span


def integrated(signal, rate, *extra):
    """The gated loudness of the whole signal, in LUFS."""
    powers = block_powers(signal, rate, BLOCK, *extra)
    powers = powers[_level(powers) > ABSOLUTE_GATE]
    if not len(powers):
        return SILENCE
    powers = powers[_level(powers) > _level(powers.mean()) + RELATIVE_GATE]
    return float(_level(powers.mean()))


def momentary(signal, rate, *extra):
    """The loudest 400 ms, in LUFS."""
    return float(_level(block_powers(signal, rate, BLOCK, *extra).max()))


def short_term(signal, rate):
    """The loudest three seconds, in LUFS."""
    return float(_level(block_powers(signal, rate, SHORT_TERM).max()))


def oversampled_peaks(signal):
    """The highest magnitude in and around each sample, over all channels.

    The signal is upsampled in pieces that overlap, so that a long one needs little memory.
    """
    signal = np.atleast_2d(signal)
    length, piece, margin = signal.shape[-1], 1 << 16, 256
    padded = np.pad(signal, ((0, 0), (margin, margin)))
    peaks = np.empty(length)
    for start in range(0, length, piece):
        chunk = padded[:, start:start + piece + 2 * margin]
        size = chunk.shape[-1]
        finer = np.fft.irfft(np.fft.rfft(chunk), size * OVERSAMPLING) * OVERSAMPLING
        finer = np.abs(finer[:, margin * OVERSAMPLING:(size - margin) * OVERSAMPLING])
        peaks[start:start + size - 2 * margin] = finer.reshape(len(signal), -1, OVERSAMPLING).max(
            axis=(0, 2))
    return np.maximum(peaks, np.abs(signal).max(axis=0))


def true_peak(signal, rate):
    """The highest level between the samples as well as on them, in dBTP."""
    del rate
    highest = oversampled_peaks(signal).max()
    return float(20 * np.log10(highest)) if highest > 0 else SILENCE
