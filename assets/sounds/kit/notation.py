"""Music written as text.

Time is counted in eighth notes, eight to a bar. In a melody, "C5" is an eighth note (C4 is middle
C), "F#5:3" lasts three eighths, "C5+E5" is a chord, "r" is a rest and "|" a bar line.
"""

from typing import NamedTuple

BAR = 8
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_KINDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}


class Note(NamedTuple):
    """A note with its MIDI key and velocity."""

    start: float
    length: float
    key: int
    velocity: int = 88


def key_of(name):
    """The MIDI key of a name such as "Bb4"."""
    return 12 * (int(name[-1]) + 1) + STEPS[name[0]] + ACCIDENTALS[name[1:-1]]


def melody(text, start=0):
    """The notes of a written line. A bar line in the wrong place is an error."""
    notes, now = [], 0
    for word in text.split():
        if word == "|":
            if now % BAR:
                raise ValueError(f"a bar line stands after {now} eighths in: {text}")
            continue
        names, _, length = word.partition(":")
        length = float(length or 1)
        if names != "r":
            notes += [Note(start + now, length, key_of(name)) for name in names.split("+")]
        now += length
    return notes


def rhythm(key, pattern, bars=1, start=0):
    """A drum's pattern, a character for each eighth: "X" is loud, "x" soft and "." silent."""
    return [Note(start + step, 1, key, 96 if mark == "X" else 66)
            for step, mark in enumerate(pattern * bars) if mark != "."]


def half_bars(text, start=0):
    """Yields (time, pitch classes from the root up) for each half bar of "C | Am | F G7"."""
    for number, bar in enumerate(text.split("|")):
        symbols = bar.split()
        for half, symbol in enumerate((symbols[0], symbols[-1])):
            pitches = [(STEPS[symbol[0]] + step) % 12 for step in CHORD_KINDS[symbol[1:]]]
            yield start + number * BAR + half * BAR // 2, pitches


def above(lowest, pitch_class):
    """The first key of a pitch class at or above the named note."""
    return key_of(lowest) + (pitch_class - key_of(lowest)) % 12


def swung(notes, amount=0.16):
    """Delays every other eighth by a fraction of its length."""
    def late(time):
        return time + amount * (1 - abs(time % 2 - 1))
    return [note._replace(start=late(note.start),
                          length=late(note.start + note.length) - late(note.start))
            for note in notes]


def humanised(rng, notes):
    """Leans on the beats, and varies touch and timing as a player would."""
    def played(note):
        accent = 6 if note.start % 2 == 0 else -3
        return note._replace(start=note.start + rng.uniform(0, 0.025),
                             velocity=note.velocity + accent + rng.randint(-4, 5))
    return [played(note) for note in notes]
