"""The car's voice: a small, cheerful creature that speaks no language.

A voice is a stack of harmonics, shaped by the resonances (formants) of a child-sized mouth.
"""

from functools import partial
from typing import NamedTuple

import numpy as np

from .kit.mastering import VOICE, Recipe
from .kit.synth import TAU, curve, cycles, mix, room, times, wander, wind


class Mouth(NamedTuple):
    """The first three formants of a speech sound, how much voice gets out, and how much breath."""

    first: float
    second: float
    third: float
    voice: float = 1
    breath: float = 0.035


VOWELS = {
    "a": Mouth(1050, 1600, 3400),
    "e": Mouth(680, 2500, 3500),
    "i": Mouth(420, 3050, 3800, voice=0.85),
    "o": Mouth(640, 1080, 3300),
    "u": Mouth(440, 950, 3200, voice=0.85),
}
CONSONANTS = {
    "w": Mouth(360, 740, 3000, voice=0.4),
    "y": Mouth(360, 3100, 3900, voice=0.5),
    "l": Mouth(400, 1700, 3500, voice=0.45),
    "m": Mouth(300, 1200, 2700, voice=0.4, breath=0),
}
BANDWIDTHS = (170, 210, 300)
CONSONANT_SECONDS = 0.045
HIGHEST_HARMONIC = 6000


class Syllable(NamedTuple):
    """Letters, how long they take, the pitches they glide through, and the pause that follows."""

    letters: str
    seconds: float
    pitches: tuple
    pause: float = 0.02


def articulation(syllable):
    """A Mouth of curves: a short consonant if there is one, then a glide through the vowels."""
    first, seconds = syllable.letters[0], syllable.seconds
    vowels = [VOWELS[letter] for letter in syllable.letters if letter in VOWELS]
    if first == "h":
        opening = vowels[0]._replace(voice=0.03, breath=0.25)
    else:
        opening = CONSONANTS.get(first, vowels[0])
    release = CONSONANT_SECONDS / seconds
    at = [0, 0.5 * release, *np.linspace(min(1.6 * release, 0.6), 0.85, len(vowels))]
    return Mouth(*(curve(seconds, values, at) for values in zip(opening, opening, *vowels)))


def resonance(frequency, formants):
    """How strongly the mouth passes a frequency."""
    strength = 1
    for centre, width in zip(formants, BANDWIDTHS):
        strength *= centre ** 2 / np.hypot(centre ** 2 - frequency ** 2, width * frequency)
    return strength


def spoken(rng, syllable):
    """One syllable, with a vibrato that grows as it is held and a slightly unsteady pitch."""
    seconds, t = syllable.seconds, times(syllable.seconds)
    mouth = articulation(syllable)
    formants = (mouth.first, mouth.second, mouth.third)
    vibrato = 0.022 * np.sin(TAU * 6.5 * t) * np.minimum(t / 0.4, 1)
    pitch = curve(seconds, syllable.pitches) * (1 + vibrato + 0.008 * wander(rng, seconds, 70))

    numbers = np.arange(1, HIGHEST_HARMONIC // min(syllable.pitches) + 1)[:, np.newaxis]
    strengths = resonance(numbers * pitch, formants) / numbers ** 1.2
    # Without this a note would jump out whenever a harmonic crossed a formant.
    strengths /= np.linalg.norm(strengths, axis=0)
    voice = np.sum(strengths * np.sin(TAU * numbers * cycles(pitch)), axis=0)
    breath = sum(share * wind(rng, formant, 350)
                 for formant, share in zip(formants, (1, 0.7, 0.3)))

    envelope = curve(seconds, (0, 1, 0.85, 0), at=(0, 0.018 / seconds, 0.7, 1))
    return (voice * mouth.voice + breath * mouth.breath) * envelope


def utterance(syllables, rng):
    """Syllables one after another."""
    layers, now = [], 0
    for syllable in syllables:
        layers.append((now, spoken(rng, syllable)))
        now += syllable.seconds + syllable.pause
    return room(rng, mix(*layers), seconds=0.22, level=-21)


def laugh(letters, pitches, seconds=0.12):
    """One syllable for each pitch, each dropping a little, the last one drawn out."""
    return [Syllable(letters, seconds * (1.6 if n == len(pitches) else 1),
                     (pitch, 1.06 * pitch, 0.9 * pitch))
            for n, pitch in enumerate(pitches, 1)]


# Surprise rises like a question or arches in wonder. It never falls from a height, like a scream.
LINES = {
    "ha_01": laugh("ha", (520, 480, 440)),
    "ha_02": laugh("hi", (560, 620, 580, 520), seconds=0.105),
    "happy_drive_12": [Syllable("wi", 0.52, (400, 600, 680, 620))],
    "happy_drive_13": [Syllable("ya", 0.17, (380, 440)), Syllable("hu", 0.36, (620, 680, 540))],
    "happy_drive_14": [Syllable("yei", 0.44, (400, 560, 540, 450))],
    "happy_drive_15": [Syllable("wu", 0.19, (420, 600)), Syllable("hu", 0.33, (660, 640, 520))],
    "happy_drive_16": [Syllable("yi", 0.13, (440, 500), pause=0.05),
                       Syllable("hi", 0.33, (640, 700, 600))],
    "happy_drive_17": [Syllable("la", 0.14, (392, 392), pause=0),
                       Syllable("la", 0.14, (440, 440), pause=0),
                       Syllable("la", 0.27, (510, 523, 523))],
    "happy_drive_18": laugh("he", (460, 540, 610)),
    "happy_drive_19": [Syllable("yu", 0.22, (480, 590, 590)),
                       Syllable("hu", 0.3, (494, 494, 470))],
    "surprise_01": [Syllable("o", 0.3, (340, 400, 560))],
    "surprise_02": [Syllable("wau", 0.52, (330, 500, 520, 380))],
    "surprise_03": [Syllable("a", 0.13, (490, 520), pause=0.07),
                    Syllable("ou", 0.3, (410, 400, 370))],
    "surprise_04": [Syllable("u", 0.45, (360, 540, 570, 440))],
    "surprise_05": [Syllable("ha", 0.28, (340, 360, 540))],
    "surprise_06": [Syllable("woa", 0.48, (350, 480, 420, 460))],
    "surprise_07": [Syllable("o", 0.13, (370, 400)), Syllable("ho", 0.29, (500, 590, 470))],
    "surprise_08": [Syllable("ui", 0.27, (400, 500, 660))],
    "surprise_09": [Syllable("u", 0.15, (480, 560), pause=0),
                    Syllable("la", 0.13, (440, 420), pause=0),
                    Syllable("la", 0.24, (440, 520, 540))],
}

RECIPES = [Recipe(stem, partial(utterance, syllables), VOICE) for stem, syllables in LINES.items()]
