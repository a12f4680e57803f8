"""Buttons, popups, clocks and rewards."""

from .kit.band import Instrument, chime
from .kit.mastering import EFFECT, FAINT, FREQUENT, Form, Recipe
from .kit.synth import (METAL, PLASTIC, WOOD, curve, droplet, looped, mix, puff, room, strike,
                        swell, wind)


def button(rng):
    """A round, woody blip."""
    return mix((0, 0.5 * strike(rng, PLASTIC, 900, 0.04)), (0, 0.7 * droplet(0.08, 480)),
               (0, 0.5 * chime(Instrument.MARIMBA, "G5:2", 0.2)))


def swish(rng, start, end):
    """Something light moving through the air."""
    return 0.22 * wind(rng, curve(0.25, (start, end)), 900) * swell(0.25)


def popup_opens(rng):
    """A swish and three notes upwards."""
    notes = chime(Instrument.MARIMBA, "C5 G5 C6:4", 0.6)
    return room(rng, mix((0, swish(rng, 600, 2400)), (0.05, notes)))


def popup_closes(rng):
    """A swish and two notes downwards."""
    notes = chime(Instrument.MARIMBA, "G5 C5:4", 0.45, step=0.07)
    return room(rng, mix((0, swish(rng, 2200, 500)), (0.03, notes)))


def tick(rng, pitch):
    """One beat of a wooden clock, with the click of its escapement."""
    return mix((0, strike(rng, WOOD, pitch, 0.11)), (0.014, 0.15 * strike(rng, METAL, 2600, 0.04)))


def low_fuel(rng):
    """Tick, tock, in time with the two throbs of the fuel bar."""
    return room(rng, mix((0, tick(rng, 1047)), (0.3, tick(rng, 784))))


def countdown(rng):
    """A second of an unhurried clock."""
    pattern = ((1175, 1), (880, 0.6), (1047, 0.85), (880, 0.6))
    beats = [(0.02 + 0.25 * n, strength * tick(rng, pitch))
             for n, (pitch, strength) in enumerate(pattern)]
    return looped(room(rng, mix(*beats), seconds=0.2), 1)


def coin_shower(rng):
    """A handful of coins pours down over a rising chime."""
    layers = [(0, chime(Instrument.GLOCKENSPIEL, "C5 E5 G5 C6 E6 G6:8", 1.3, step=0.08))]
    for time in rng.triangular(0, 0.25, 1, 28):
        coin = strike(rng, METAL, rng.uniform(2200, 3800), rng.uniform(0.08, 0.2))
        layers.append((time, rng.uniform(0.15, 0.4) * coin))
    return room(rng, mix(*layers), seconds=0.5)


def sparkle(rng):
    """The magic of something being unlocked."""
    stars = chime(Instrument.CELESTA, "G5 C6 E6 D6 G6 E6 A6 C7:8", 1.1, step=0.05)
    sweep = chime(Instrument.HARP, "C5 D5 E5 G5 A5 C6:8", 0.9, step=0.04)
    dust = 0.04 * wind(rng, curve(0.8, (4000, 8000)), 2500) * swell(0.8, peak=0.3)
    return room(rng, mix((0, 0.5 * sweep), (0.04, stars), (0, dust)), seconds=0.7, level=-11)


def blink(rng):
    """The tiniest plip: it is heard every few seconds."""
    return mix((0, droplet(0.05, 1100)), (0.055, 0.5 * droplet(0.045, 1500)),
               (0, 0.08 * puff(rng, 0.02, 2000, 5000)))


def factory(rng):
    """Two taps of a hammer, and the toot of the works whistle."""
    toot = chime(Instrument.FLUTE, "E5+G5:2 G5+C6:5", 0.9, step=0.07)
    steam = 0.15 * puff(rng, 0.7, 2500, 6000, attack=0.05)
    return room(rng, mix((0, 0.8 * strike(rng, METAL, 784, 0.2)),
                         (0.12, 0.8 * strike(rng, METAL, 1047, 0.2)), (0.22, toot), (0.22, steam)))


RECIPES = [
    Recipe("snd_generic", button, FREQUENT),
    Recipe("show_popup", popup_opens, EFFECT, volume=0.6),
    Recipe("hide_popup", popup_closes, FREQUENT, volume=0.5),
    Recipe("clock", low_fuel, FREQUENT),
    Recipe("mng_timer", countdown, FAINT, Form.LOOP),
    Recipe("daily_popup_coins", coin_shower),
    Recipe("sparkle", sparkle),
    Recipe("blink", blink, FAINT, volume=0.5),
    Recipe("factory_touch", factory),
]
