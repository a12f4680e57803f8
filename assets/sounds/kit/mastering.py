"""Turns a recipe into a finished sound: clean at its edges and as loud as its role asks."""

import zlib
from dataclasses import dataclass
from enum import Enum, auto
from typing import Callable

import numpy as np

from .synth import filtered, gain, highpass, loudness, padded, samples

# How loud each role is to be heard, in decibels below full scale. Together they leave room for a
# whole race to sound at once, with the effects on top of the music and the engine.
FANFARE = -15
EFFECT = -17
FREQUENT = -19  # effects that come in showers, or on every touch
FAINT = -26
ENGINE = -28
MUSIC = -29
BACKDROP = -33

CEILING = 0.75  # leaves room for the overshoot of a lossy codec
OVERLAP = 0.04  # how long the race lets one engine clip sound with the next
MOMENT = 0.1  # a short sound is as loud as its loudest stretch of this length


class Form(Enum):
    """How a sound begins and ends."""

    SINGLE = auto()  # from silence to silence
    LOOP = auto()  # its end runs into its start
    CHAINED = auto()  # cross-fades with the clips before and after it


@dataclass(frozen=True)
class Recipe:
    """One sound file. Its level makes up for `volume`, at which the game plays it."""

    stem: str
    make: Callable  # takes a random generator and returns a signal
    level: float = EFFECT
    form: Form = Form.SINGLE
    volume: float = 1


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


def master(recipe):
    """Renders a recipe. Its stem seeds the random numbers, so every bake gives the same sound."""
    rng = np.random.RandomState(zlib.crc32(recipe.stem.encode()))
    signal = shaped(recipe.make(rng), recipe.form)
    measured = loudness(signal, MOMENT if recipe.form is Form.SINGLE else None)
    wanted = gain(recipe.level - measured) / recipe.volume
    return signal * min(wanted, CEILING / np.abs(signal).max())
