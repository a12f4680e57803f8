"""Sampled instruments, played by FluidSynth."""

import errno
import os
import struct
import subprocess
import tempfile
from enum import IntEnum
from pathlib import Path

import numpy as np

from .mastering import trimmed
from .notation import melody
from .synth import RATE, gain, loudness, mix, panned, room

SOUND_FONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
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


def variable_length(number):
    """A number as MIDI writes it: seven bits to a byte, the top bit set on all but the last."""
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def midi_file(instrument, notes, tempo):
    """A MIDI file for one player, in which a tick is a millisecond."""
    channel, program = (9, 0) if instrument is Instrument.DRUMS else (0, instrument)
    eighth = 30_000 / tempo
    events = []
    for note in notes:
        release = note.start + note.length * ARTICULATION
        events.append((round(note.start * eighth), (0x90 | channel, note.key, note.velocity)))
        events.append((round(release * eighth), (0x80 | channel, note.key, 0)))
    events.sort()
    events.append((events[-1][0] + round(RING_OUT * 1000), (0xFF, 0x2F, 0)))

    track, now = bytes((0, 0xC0 | channel, program)), 0
    for tick, message in events:
        track += variable_length(tick - now) + bytes(message)
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def play(instrument, notes, tempo):
    """One player's notes, dry and in mono, at `tempo` quarter notes a minute.

    Every take comes out equally loud, so that a balance can be written down in decibels whatever
    the levels of the samples are.
    """
    # FluidSynth would quietly fall back on whichever font is the system's default.
    if not SOUND_FONT.exists():
        raise FileNotFoundError(errno.ENOENT, os.strerror(errno.ENOENT), str(SOUND_FONT))
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder) / "score.mid", Path(folder) / "take.raw"
        score.write_bytes(midi_file(instrument, notes, tempo))
        subprocess.run(["fluidsynth", "-niq", "-f", os.devnull, "--reverb=0", "--chorus=0",
                        "-o", "synth.dynamic-sample-loading=1", "-r", str(RATE),
                        "-T", "raw", "-O", "float", "-E", "little", "-F", take, SOUND_FONT, score],
                       check=True, stdout=subprocess.DEVNULL)
        signal = np.fromfile(take, "<f4").reshape(-1, 2).mean(axis=1, dtype=float)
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
