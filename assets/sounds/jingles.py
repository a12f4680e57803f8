"""Seven ways to say "well done", each for a different little band.

All are in C major, because the game's tune goes on underneath them.
"""

from functools import partial
from typing import NamedTuple

from .kit.band import Drum, Instrument, ensemble
from .kit.mastering import FANFARE, Recipe
from .kit.notation import humanised, melody, rhythm
from .kit.synth import curve, samples

RING_OUT = 0.7  # seconds in which the last chord is damped


class Jingle(NamedTuple):
    """A tempo, three lines of (instrument, notes) and the patterns of the drums."""

    tempo: int
    lead: tuple
    harmony: tuple
    bass: tuple
    drums: dict


BUGLE_CALL = Jingle(
    150,
    lead=(Instrument.TRUMPET, "G4:.5 G4:.5 C5 E5 C5 F5 A5 G5 D5 | E5+G5:4"),
    harmony=(Instrument.BRASS, "r E4+G4:2 r F4+A4:2 D4+B4:2 | E4+G4+C5:4"),
    bass=(Instrument.TUBA, "r C3:2 r F2:2 G2:2 | C2:4"),
    drums={Drum.SNARE: "xX.xX.xx", Drum.SPLASH: "........x"})

STAIRCASE = Jingle(
    168,
    lead=(Instrument.XYLOPHONE, "C5 E5 D5 F5 E5 G5 A5 B5 | C6 G5 C6+E6:2"),
    harmony=(Instrument.PIZZICATO, "E4+G4:2 F4+A4:2 G4+C5:2 G4+D5:2 | G4+E5:2 E4+C5:2"),
    bass=(Instrument.BASS, "C2:2 D2:2 E2:2 G2:2 | C3:2 C2:2"),
    drums={Drum.WOOD_BLOCK: ".x.x.x.x", Drum.TRIANGLE: "..........X"})

BEACH_PARTY = Jingle(
    144,
    lead=(Instrument.STEEL_DRUM, "E5:1.5 G5:1.5 E5 F5:1.5 A5:1.5 B5 | G5+C6:4"),
    harmony=(Instrument.MARIMBA, "r E4+G4 r E4+G4 r F4+A4 r G4+B4 | E4+G4+C5:4"),
    bass=(Instrument.BASS, "C2:3 E2 F2:3 G2 | C2:4"),
    drums={Drum.BONGO: "X.xX.xXxX", Drum.SHAKER: "xXxXxXxXX"})

BIRDSONG = Jingle(
    132,
    lead=(Instrument.FLUTE, "G5:.5 A5:.5 G5:.5 E5:.5 C6:2 A5:.5 C6:.5 A5:.5 F5:.5 D6:2 | C6:4"),
    harmony=(Instrument.HARP, "C4 E4 G4 C5 F4 A4 G4 B4 | C5:.3 E5:.3 G5:.3 C6+E6:3"),
    bass=(Instrument.PIZZICATO, "C3:4 F3:2 G3:2 | C3:4"),
    drums={Drum.TRIANGLE: "..x...x.X"})

BARN_DANCE = Jingle(
    160,
    lead=(Instrument.BANJO, "G4:.5 A4:.5 C5 D5:.5 D#5:.5 E5 G5 E5 D5 G4 | C5 G4+C5+E5:3"),
    harmony=(Instrument.GUITAR, "r G3+C4+E4 r G3+C4+E4 r G3+B3+D4 r G3+B3+F4 | r G3+C4+E4:3"),
    bass=(Instrument.BASS, "C2:2 E2:2 G2:2 B1:2 | C2 C2:3"),
    drums={Drum.TAMBOURINE: ".x.x.x.x.X", Drum.KICK: "x.x.x.x.xx"})

CIRCUS = Jingle(
    176,
    lead=(Instrument.CLARINET, "E5 D#5 E5 G5 r F5 D5 B4 | C5 E5 G5 C6:3"),
    harmony=(Instrument.PIANO, "r E4+G4+C5 r E4+G4+C5 r F4+G4+B4 r F4+G4+B4 | r:3 E4+G4+C5:3"),
    bass=(Instrument.TUBA, "C3 r G2 r D3 r G2 r | C3 G2 E2 C2:3"),
    drums={Drum.SNARE: ".x.x.x.xxxx", Drum.SPLASH: "...........x"})

SHOOTING_STAR = Jingle(
    126,
    lead=(Instrument.GLOCKENSPIEL, "C6:.5 G5:.5 E5:.5 G5:.5 A5 C6 B5 D6 E6:4"),
    harmony=(Instrument.STRINGS, "E4+G4+C5:2 F4+A4+C5:2 G4+B4+D5:2 G4+C5+E5:4"),
    bass=(Instrument.HARP, "C3 G3 F3 C4 G3 D4 C3+G3+E4:4"),
    drums={Drum.TAMBOURINE: "..x.xxX"})


def celebration(jingle, rng):
    """A jingle, played and brought to a tidy end."""
    seats = ((jingle.lead, 0, 0), (jingle.harmony, -5, 0.4), (jingle.bass, -7, -0.1))
    parts = [(instrument, humanised(rng, melody(line)), level, position)
             for (instrument, line), level, position in seats]
    last_note_ends = max(note.start + note.length for _, notes, *_ in parts for note in notes)
    hits = [note for drum, pattern in jingle.drums.items() for note in rhythm(drum, pattern)]
    signal = ensemble(rng, jingle.tempo, [*parts, (Instrument.DRUMS, hits, -11, -0.35)])

    seconds = last_note_ends * 30 / jingle.tempo + RING_OUT
    damper = curve(seconds, (1, 1, 0), at=(0, 1 - RING_OUT / seconds, 1))
    return signal[:, :samples(seconds)] * damper[:signal.shape[-1]]


JINGLES = (BUGLE_CALL, STAIRCASE, BEACH_PARTY, BIRDSONG, BARN_DANCE, CIRCUS, SHOOTING_STAR)

RECIPES = [Recipe(f"celebrate_{number:02}", partial(celebration, jingle), FANFARE)
           for number, jingle in enumerate(JINGLES, 1)]
