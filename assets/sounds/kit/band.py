"""Sampled instruments, played by the FluidSynth library."""

import ctypes
import errno
import os
from enum import IntEnum
from pathlib import Path

import numpy as np

from .mastering import trimmed
from .notation import melody
from .synth import RATE, gain, loudness, mix, panned, room, samples

SOUND_FONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
LIBRARY = "libfluidsynth.so.3"
RING_OUT = 1.5  # seconds left for the last note to fade
ARTICULATION = 0.92  # the share of its length for which a note is held


class Instrument(IntEnum):
    """General MIDI programs, and the drum kit."""

    PIANO = 0
    CELESTA = 8
    GLOCKENSPIEL = 9
    VIBRAPHONE = 11
    MARIMBA = 12
    XYLOPHONE = 13
    GUITAR = 24
    BASS = 32
    PIZZICATO = 45
    HARP = 46
    STRINGS = 48
    TRUMPET = 56
    TUBA = 58
    BRASS = 61
    CLARINET = 71
    FLUTE = 73
    WHISTLE = 78
    BANJO = 105
    STEEL_DRUM = 114
    DRUMS = 128


class Drum(IntEnum):
    """Keys of the drum kit."""

    KICK = 36
    RIM = 37
    SNARE = 38
    TAMBOURINE = 54
    SPLASH = 55
    BONGO = 60
    WOOD_BLOCK = 76
    TRIANGLE = 81
    SHAKER = 82


class Synthesizer:
    """FluidSynth's library, loaded once a process, with no audio driver and no settings file.

    The library only computes samples: nothing is played, and nothing is written outside the bake.
    """

    _library = None

    @classmethod
    def library(cls):
        if cls._library is None:
            try:
                cls._library = ctypes.CDLL(LIBRARY)
            except OSError as error:
                raise OSError(errno.ENOENT, f"cannot load the synthesizer ({error})", LIBRARY)
            for name, result in (("new_fluid_settings", ctypes.c_void_p),
                                 ("new_fluid_synth", ctypes.c_void_p)):
                getattr(cls._library, name).restype = result
        return cls._library

    def __init__(self):
        fs = self.fs = self.library()
        self.settings = ctypes.c_void_p(fs.new_fluid_settings())
        fs.fluid_settings_setnum(self.settings, b"synth.sample-rate", ctypes.c_double(RATE))
        for name, value in ((b"synth.reverb.active", 0), (b"synth.chorus.active", 0),
                            (b"synth.dynamic-sample-loading", 1)):
            fs.fluid_settings_setint(self.settings, name, value)
        self.synth = ctypes.c_void_p(fs.new_fluid_synth(self.settings))
        if fs.fluid_synth_sfload(self.synth, str(SOUND_FONT).encode(), 1) < 0:
            self.close()
            raise OSError(errno.EIO, "the synthesizer cannot read the sound font", str(SOUND_FONT))

    def close(self):
        self.fs.delete_fluid_synth(self.synth)
        self.fs.delete_fluid_settings(self.settings)

    def render(self, events, seconds):
        """Sorted (time, kind, key, velocity) events, played into `seconds` of stereo."""
        total = samples(seconds)
        out = np.zeros((2, total), dtype=np.float32)
        now = 0
        for time, kind, key, velocity, channel in [*events, (seconds, None, 0, 0, 0)]:
            until = min(total, samples(time))
            if until > now:
                left = np.zeros(until - now, dtype=np.float32)
                right = np.zeros(until - now, dtype=np.float32)
                self.fs.fluid_synth_write_float(
                    self.synth, until - now, left.ctypes.data_as(ctypes.c_void_p), 0, 1,
                    right.ctypes.data_as(ctypes.c_void_p), 0, 1)
                out[:, now:until] = left, right
                now = until
            if kind == "program":
                self.fs.fluid_synth_program_change(self.synth, channel, key)
            elif kind == "on":
                self.fs.fluid_synth_noteon(self.synth, channel, key, velocity)
            elif kind == "off":
                self.fs.fluid_synth_noteoff(self.synth, channel, key)
        return out


def play(instrument, notes, tempo):
    """One player's notes, dry and in mono, at `tempo` quarter notes a minute.

    Every take comes out equally loud, so that a balance can be written down in decibels whatever
    the levels of the samples are.
    """
    # The synthesizer would quietly fall back on whichever font it finds.
    if not SOUND_FONT.exists():
        raise FileNotFoundError(errno.ENOENT, os.strerror(errno.ENOENT), str(SOUND_FONT))
    channel, program = (9, 0) if instrument is Instrument.DRUMS else (0, int(instrument))
    eighth = 30 / tempo
    events = [(0, "program", program, 0, channel)]
    for note in notes:
        # Times are rounded to the millisecond, as a score would hold them.
        start = round(note.start * eighth, 3)
        release = round((note.start + note.length * ARTICULATION) * eighth, 3)
        events += [(start, "on", note.key, note.velocity, channel),
                   (release, "off", note.key, 0, channel)]
    events.sort(key=lambda event: (event[0], event[1] != "program", event[1] == "on"))
    synthesizer = Synthesizer()
    try:
        take = synthesizer.render(events, events[-1][0] + RING_OUT)
    finally:
        synthesizer.close()
    signal = take.mean(axis=0, dtype=float)
    signal = trimmed(signal, floor=-70)
    return signal * gain(-6 - loudness(signal, window=0.4))


def chime(instrument, text, seconds, step=0.06):
    """A few notes for an effect: an eighth lasts `step`, and all is damped after `seconds`."""
    signal = play(instrument, melody(text), 30 / step)[:round(seconds * RATE)]
    return signal * np.cos(np.linspace(0, np.pi / 2, len(signal))) ** 2


def ensemble(rng, tempo, parts):
    """Parts of (instrument, notes, level, position from left to right) in a small hall."""
    takes = [(0, panned(play(instrument, notes, tempo) * gain(level), position))
             for instrument, notes, level, position in parts]
    return room(rng, mix(*takes), seconds=1.0, level=-13)
