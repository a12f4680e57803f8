"""The game's tune: four strains of eight bars in C major, with a light swing, played twice.

It plays for as long as the game is open, so the lead changes hands in every strain, the last one
thins out to rest the ear, and nothing in it is shrill. The second time round the band swaps
parts, so the tune runs for over two minutes before anything is heard again as it was. The chimes
of the effects share its key.
"""

from collections import defaultdict
from typing import NamedTuple

from .kit.band import Drum, Instrument, ensemble
from .kit.mastering import MUSIC, Form, Recipe
from .kit.notation import BAR, Note, above, half_bars, humanised, melody, rhythm, swung
from .kit.synth import looped

TEMPO = 120
BARS = 8  # in a strain

# Each player's level and place between left and right.
SEATS = {
    Instrument.MARIMBA: (0, -0.1),
    Instrument.FLUTE: (-2, 0.1),
    Instrument.WHISTLE: (-2, 0.1),
    Instrument.CLARINET: (-2, -0.15),
    Instrument.PIZZICATO: (-2, -0.25),
    Instrument.CELESTA: (-6, 0.4),
    Instrument.GUITAR: (-7, 0.35),
    Instrument.STRINGS: (-13, -0.4),
    Instrument.VIBRAPHONE: (-3, 0.2),
    Instrument.XYLOPHONE: (-4, -0.05),
    Instrument.HARP: (-7, 0.35),
    Instrument.STEEL_DRUM: (-3, 0.05),
    Instrument.BASS: (-6, 0),
    Instrument.DRUMS: (-12, -0.1),
}

STROLL = {Drum.KICK: "x...x...", Drum.RIM: "..x...x.", Drum.SHAKER: "XxXxXxXx"}
SKIP = {**STROLL, Drum.TAMBOURINE: "......x.", Drum.BONGO: "...x.x.."}
SWAY = {Drum.KICK: "x.......", Drum.RIM: "....x...", Drum.SHAKER: "X.XxX.Xx"}
TIPTOE = {Drum.WOOD_BLOCK: "......x.", Drum.SHAKER: "x.X.x.X."}


class Strain(NamedTuple):
    """Eight bars: the written lines, and what the accompaniment is worked out from."""

    chords: str
    lines: dict
    drums: dict
    harmony: tuple  # functions from a half bar's time and chord to (instrument, notes)


def strum(time, chord):
    """The guitar on the off-beat, with a soft upstroke at the end of the bar."""
    keys = sorted(above("G3", pitch) for pitch in chord)
    notes = [Note(time + 2 + 0.04 * n, 0.8, key, 80) for n, key in enumerate(keys)]
    if time % BAR:
        notes += [Note(time + 3 + 0.03 * n, 0.6, key, 62) for n, key in enumerate(keys[:0:-1])]
    return Instrument.GUITAR, notes


def pick(time, chord):
    """The guitar in a broken chord."""
    keys = sorted(above("E3", pitch) for pitch in chord)
    order = (keys[0], keys[1], keys[-1], keys[1])
    return Instrument.GUITAR, [Note(time + n, 1.6, key, 74) for n, key in enumerate(order)]


def ripple(time, chord):
    """The harp rolling up through the chord and back."""
    keys = sorted(above("C4", pitch) for pitch in chord)
    order = (keys[0], keys[1], keys[-1], keys[0] + 12)
    return Instrument.HARP, [Note(time + n, 1.8, key, 70) for n, key in enumerate(order)]


def hold(time, chord):
    """The strings on a sustained chord."""
    return Instrument.STRINGS, [Note(time, 4.2, above("G3", pitch), 64) for pitch in chord[:3]]


def bass_line(changes):
    """Roots, and the fifth in the second half of a bar whose chord has not changed."""
    notes, previous = [], None
    for time, chord in changes:
        pitch = chord[2] if time % BAR and chord == previous else chord[0]
        notes.append(Note(time, 2.4, above("C2", pitch), 92))
        previous = chord
    return notes


OPENING = """G4 C5 E5:2 D5 E5 G5:2 | A5:2 G5 E5 C5:2 r:2 |
             A4 C5 F5:2 E5 F5 A5:2 | G5:3 E5 D5:2 r:2 |"""
HOMEWARD = """G4 C5 E5:2 D5 E5 G5:2 | G#5:2 B5 G#5 E5:2 D5:2 |
              C5 F5 A5:2 G5 F5 D5 B4 | C5:4 r:4 |"""
UPHILL = """E5 G5 C6:2 B5 A5 G5:2 | A5:2 G5 E5 C#5:2 E5:2 |
            F5 E5 D5 A4 B4 D5 G5 D5 | C5:4 r:4 |"""

SETTING_OFF = Strain(
    chords="C | Am | F | G | C | E7 | F G7 | C",
    lines={Instrument.MARIMBA: OPENING + " " + HOMEWARD,
           Instrument.CELESTA: "r:56 | r:4 G5 A5 C6:2 |"},
    drums=STROLL, harmony=(strum,))

OPEN_ROAD = Strain(
    chords="C | Am | F | G | C | A7 | Dm G7 | C C7",
    lines={Instrument.FLUTE: OPENING + " " + UPHILL,
           Instrument.MARIMBA: """E4:4 G4:4 | C5:4 r A4 C5 E5 | F4:4 A4:4 | B4:4 r G4 A4 B4 |
                                  C5:4 E4:4 | E4:4 G4:4 | F4:4 G4:4 | E4:4 C4 E4 G4 Bb4 |"""},
    drums=SKIP, harmony=(strum,))

SEA_VIEW = Strain(
    chords="F | G | Em | Am | Dm | G7 | C A7 | Dm E7",
    lines={Instrument.CLARINET: """A4:3 C5 F5:3 E5 | D5:3 B4 G4:3 r | G4:3 B4 E5:3 D5 |
                                   C5:3 B4 A4:3 r | F4 A4 D5:2 F5:2 E5 D5 | B4:2 D5:2 G5:3 F5 |
                                   E5:2 C5:2 C#5:2 E5:2 | D5:2 F5:2 E5:3 r |""",
           Instrument.CELESTA: "r:8 | r:5 G5 B5 D6 | r:8 | r:5 A5 C6 E6 |"},
    drums=SWAY, harmony=(pick, hold))

HIDE_AND_SEEK = Strain(
    chords="Am | F | C | G | Am | F | Dm | G G7",
    lines={Instrument.PIZZICATO: """A4:2 C5 A4 E5:2 r:2 | r:8 | G4:2 C5 G4 E5:2 r:2 | r:8 |
                                    A4:2 C5 A4 E5:2 C5:2 | F5:2 r:6 | D4 F4 A4 D5 F5:2 D5:2 |
                                    B4:2 D5:2 G4:2 r:2 |""",
           Instrument.CELESTA: """r:8 | r A5 C6 A5 F5:4 | r:8 | r B5 D6 B5 G5:4 | r:8 |
                                  r:2 C6 A5 F5 A5 C6:2 | r:8 | r:4 G5 F5 D5 B4 |"""},
    drums=TIPTOE, harmony=(pick,))

# The second time through: the same tunes, with the parts handed round and new figures under them.
SETTING_OFF_AGAIN = Strain(
    chords=SETTING_OFF.chords,
    lines={Instrument.VIBRAPHONE: OPENING + " " + HOMEWARD,
           Instrument.PIZZICATO: "r:56 | r:4 G5 A5 C6:2 |"},
    drums=SWAY, harmony=(ripple, hold))

OPEN_ROAD_AGAIN = OPEN_ROAD._replace(
    lines={Instrument.STEEL_DRUM: OPENING + " " + UPHILL,
           Instrument.CLARINET: OPEN_ROAD.lines[Instrument.MARIMBA]},
    drums=STROLL, harmony=(strum, hold))

SEA_VIEW_AGAIN = SEA_VIEW._replace(
    lines={Instrument.FLUTE: SEA_VIEW.lines[Instrument.CLARINET],
           Instrument.VIBRAPHONE: SEA_VIEW.lines[Instrument.CELESTA]},
    drums=TIPTOE, harmony=(ripple,))

HIDE_AND_SEEK_AGAIN = HIDE_AND_SEEK._replace(
    lines={Instrument.XYLOPHONE: HIDE_AND_SEEK.lines[Instrument.PIZZICATO],
           Instrument.HARP: HIDE_AND_SEEK.lines[Instrument.CELESTA]},
    drums=SKIP, harmony=(strum,))

WHISTLED = SETTING_OFF._replace(lines={Instrument.WHISTLE: OPENING + " " + HOMEWARD})


def arranged(strains):
    """Every player's notes for a run of strains."""
    parts = defaultdict(list)
    for number, strain in enumerate(strains):
        start = number * BARS * BAR
        changes = list(half_bars(strain.chords, start))
        for instrument, line in strain.lines.items():
            parts[instrument] += melody(line, start)
        for figure in strain.harmony:
            for time, chord in changes:
                instrument, notes = figure(time, chord)
                parts[instrument] += notes
        for drum, pattern in strain.drums.items():
            parts[Instrument.DRUMS] += rhythm(drum, pattern, BARS, start)
        parts[Instrument.BASS] += bass_line(changes)
    return parts


def performed(rng, *strains):
    """Strains played as a loop, the last notes ringing on into the first bar."""
    parts = [(instrument, swung(humanised(rng, notes)), *SEATS[instrument])
             for instrument, notes in arranged(strains).items()]
    return looped(ensemble(rng, TEMPO, parts), len(strains) * BARS * BAR * 30 / TEMPO)


def tune(rng):
    """The whole tune, twice."""
    return performed(rng, SETTING_OFF, OPEN_ROAD, SEA_VIEW, HIDE_AND_SEEK,
                     SETTING_OFF_AGAIN, OPEN_ROAD_AGAIN, SEA_VIEW_AGAIN, HIDE_AND_SEEK_AGAIN)


def whistled_tune(rng):
    """The first strain, whistled."""
    return performed(rng, WHISTLED)


RECIPES = [
    Recipe("bg_music", tune, MUSIC, Form.LOOP, volume=0.5),
    Recipe("bg_music_whistle", whistled_tune, MUSIC, Form.LOOP, volume=0.3),
]
