"""Turns a recipe into a finished sound: clean at its edges and as loud as its role asks."""

import zlib
from dataclasses import dataclass
from enum import Enum, auto
from typing import Callable

import numpy as np

from . import meter
from .synth import RATE, filtered, gain, highpass, padded, samples


class Form(Enum):
    """How a sound begins and ends."""

    SINGLE = auto()  # from silence to silence
    LOOP = auto()  # its end runs into its start
    CHAINED = auto()  # cross-fades with the clips before and after it


@dataclass(frozen=True)
class Role:
    """How loud a kind of sound is heard in the game, in LUFS at the volume the game gives it.

    A sound that lasts is measured over its whole length; a short one by its loudest 400 ms, which
    is about as long as the ear takes to judge how loud a sound is.
    """

    name: str
    target: float
    through_phone: float = None  # the least level left by a phone's loudspeaker, when it matters


# The music sits where children's games on phones do; the effects and the voices come out above
# it, the engine, the tools and the sea below it. A race sounds many of them at once, and together
# they must still come out at about the level of a phone game, so nothing is louder than it needs.
JINGLE = Role("jingle", -14)
VOICE = Role("voice", -16.5)
EFFECT = Role("effect", -17)
FREQUENT = Role("frequent", -18)  # effects that come in showers, or on every touch
MUSIC = Role("music", -20)
FAINT = Role("faint", -26)
ENGINE = Role("engine", -28)
BACKDROP = Role("backdrop", -28, through_phone=-32)
FANFARE = JINGLE

TOLERANCE = 1  # how far from its target a baked sound may land
# The game's speaker puts a mono sound on both sides of a stereo output, this much down on each.
MONO_SPREAD = gain(-4.5)
CEILING = -1.5  # dBTP, which leaves room for the overshoot of a lossy codec
OVERLAP = 0.04  # how long the race lets one engine clip sound with the next


@dataclass(frozen=True)
class Recipe:
    """One sound file. Its level makes up for `volume`, at which the game plays it."""

    stem: str
    make: Callable  # takes a random generator and returns a signal
    level: Role = EFFECT
    form: Form = Form.SINGLE
    volume: float = 1

    def loudness(self, signal, *extra):
        """How loud the signal is heard when the game plays it."""
        played = np.atleast_2d(signal * self.volume)
        if len(played) == 1:
            played = np.vstack((played, played)) * MONO_SPREAD
        if self.form is Form.SINGLE:
            return meter.momentary(played, RATE, *extra)
        return meter.integrated(played, RATE, *extra)


def faded(signal, fade_in, fade_out):
    """Fades both ends, in such a way that two overlapping fades keep their power."""
    def ramp(seconds):
        return np.sin(np.linspace(0, np.pi / 2, samples(seconds)))
    envelope = np.ones(signal.shape[-1])
    envelope[:samples(fade_in)] *= ramp(fade_in)
    envelope[-samples(fade_out):] *= ramp(fade_out)[::-1]
    return signal * envelope


def trimmed(signal, floor=-54):
    """Cuts off the tail that is too faint to hear."""
    size = np.abs(np.atleast_2d(signal)).max(axis=0)
    return signal[..., :np.flatnonzero(size > size.max() * gain(floor))[-1] + 1]


def shaped(signal, form):
    """Removes offset and rumble, and gives a signal the edges of its form."""
    rumble = highpass(45)
    if form is Form.LOOP:
        return filtered(signal, rumble)
    if form is Form.CHAINED:
        return faded(filtered(signal, rumble), OVERLAP, OVERLAP)
    signal = trimmed(filtered(padded(signal, after=samples(0.1)), rumble))
    # The codec smears a sharp attack backwards; the silence in front keeps that off the edge.
    return padded(faded(signal, 0.0005, 0.02), samples(0.006), samples(0.006))


def _extended(values, half, wrap):
    """Values with `half` more at each end: the other end's for a loop, else the end's own."""
    if wrap:
        return np.concatenate((values[-half:], values, values[:half]))
    return np.pad(values, half, mode="edge")


def _sliding_min(values, half, wrap):
    """The least value within `half` samples of each one, in blocks as wide as the window."""
    width = 2 * half + 1
    extended = _extended(values, half, wrap)
    blocks = np.pad(extended, (0, -len(extended) % width), constant_values=np.inf)
    blocks = blocks.reshape(-1, width)
    rising = np.minimum.accumulate(blocks, axis=1).ravel()
    falling = np.minimum.accumulate(blocks[:, ::-1], axis=1)[:, ::-1].ravel()
    return np.minimum(falling[:len(values)], rising[width - 1:width - 1 + len(values)])


def _sliding_mean(values, half, wrap):
    """The mean of the values within `half` samples of each one."""
    sums = np.concatenate(([0], np.cumsum(_extended(values, half, wrap))))
    return (sums[2 * half + 1:] - sums[:-2 * half - 1]) / (2 * half + 1)


def limited(signal, ceiling, wrap):
    """Turns down whatever would pass the ceiling, smoothly over a few milliseconds.

    The gain is the lowest that any sample within 5 ms asks for, averaged over 10 ms, so it never
    lets a peak through and never changes fast enough to be heard as distortion. A loop's gain
    wraps around its seam like the loop itself.
    """
    highest = meter.oversampled_peaks(signal)
    wanted = np.minimum(1, gain(ceiling) / np.maximum(highest, 1e-9))
    if wanted.min() == 1:
        return signal
    half = samples(0.005)
    return signal * _sliding_mean(_sliding_min(wanted, half, wrap), half, wrap)


def rendered(recipe):
    """A recipe's raw sound. Its stem seeds the random numbers, so every bake gives the same."""
    rng = np.random.RandomState(zlib.crc32(recipe.stem.encode()))
    return shaped(recipe.make(rng), recipe.form)


def master(recipe, signal=None, ceiling=CEILING):
    """A recipe's sound at the loudness of its role, kept under the ceiling."""
    signal = rendered(recipe) if signal is None else signal
    # Limiting lowers the loudness a little, so the level is set again until it holds.
    for _ in range(12):
        signal = signal * gain(recipe.level.target - recipe.loudness(signal))
        signal = limited(signal, ceiling - 0.2, wrap=recipe.form is Form.LOOP)
        if abs(recipe.level.target - recipe.loudness(signal)) < 0.05:
            break
    return signal


def levels(recipe, signal):
    """A sound's row in the table of levels: how loud and how high it is heard in the game."""
    return {"stem": recipe.stem, "role": recipe.level.name, "target": recipe.level.target,
            "loudness": recipe.loudness(signal),
            "peak": meter.true_peak(signal * recipe.volume, RATE),
            "phone": recipe.loudness(signal, meter.highpass_400)}
