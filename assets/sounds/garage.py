"""The painting tools, the parts and the machinery of the factory and the garage."""

from functools import partial

import numpy as np

from .kit.band import Instrument, chime
from .kit.mastering import FAINT, FREQUENT, Form, Recipe
from .kit.synth import (METAL, PLASTIC, WOOD, curve, droplet, filtered, lowpass, mix, noise, puff,
                        resonances, room, spring, strike, swell, thump, tone, wander, wind)

TOOL_SECONDS = 2.4


def strokes(rng, count, rest):
    """The pressure of a hand going to and fro. It sinks to `rest` at each turn and at the seam."""
    values = np.full(2 * count + 1, float(rest))
    values[1::2] = rng.uniform(0.7, 1, count)
    at = np.cumsum(rng.uniform(0.75, 1.25, len(values)))
    return curve(TOOL_SECONDS, values, (at - at[0]) / (at[-1] - at[0]))


def pencil(rng):
    """Quick scribbling on grainy paper."""
    grain = noise(rng, TOOL_SECONDS, 900, 6000) * (1 + 0.8 * wander(rng, TOOL_SECONDS, 260))
    paper = resonances((700, 3, 0.9), (2100, 2, 1), (3900, 3, 0.6))
    return filtered(grain * strokes(rng, 13, rest=0.12), paper)


def paintbrush(rng):
    """Long, soft, wet strokes."""
    pressure = strokes(rng, 5, rest=0.25)
    paint = noise(rng, TOOL_SECONDS, 350, 1500) * (1 + 0.35 * wander(rng, TOOL_SECONDS, 50))
    bristles = 0.45 * noise(rng, TOOL_SECONDS, 1800, 4500)
    return paint * pressure + bristles * pressure ** 2


def spray(rng):
    """The steady hiss of a can, with the sharpest of it taken off."""
    nozzle = resonances((1500, 1, 0.5), (3600, 2, 1), (6000, 3, 0.5))
    hiss = filtered(noise(rng, TOOL_SECONDS, 700, 8000), nozzle, lowpass(7500))
    return hiss * (1 + 0.1 * wander(rng, TOOL_SECONDS, 22))


def ratchet(rng, clicks, spacing, pitch):
    """A pawl running over teeth."""
    return mix(*((n * spacing, rng.uniform(0.7, 1) * strike(rng, METAL, pitch * 1.015 ** n, 0.04))
                 for n in range(clicks)))


def servo(rng, seconds, pitches):
    """A small electric motor with whirring gears."""
    pitch = curve(seconds, pitches) * (1 + 0.01 * wander(rng, seconds, 25))
    whirr = tone(pitch, (0.6, 1, 0.5, 0.45, 0.2, 0.2, 0.1)) + 0.3 * wind(rng, 6 * pitch, 700)
    envelope = curve(seconds, (0, 1, 1, 0), at=(0, 0.12, 0.85, 1))
    return whirr * (1 + 0.3 * tone(pitch / 7)) * envelope


def hoist(pitches, rng):
    """The hooks travel on their chain for half a second and stop with a clunk."""
    return room(rng, mix((0, 0.3 * servo(rng, 0.55, pitches)),
                         (0.03, 0.3 * ratchet(rng, 9, 0.055, 1300)),
                         (0.52, 0.5 * strike(rng, METAL, 2 * pitches[-1], 0.25)),
                         (0.52, 0.5 * thump(0.12, 220, 130))))


def conveyor(rng):
    """The factory's belt starts up and rattles over its rollers."""
    seconds = 1.5
    rollers = [(time, 0.5 * np.sin(np.pi * time / seconds)
                * strike(rng, WOOD, rng.uniform(380, 520), 0.07))
               for time in np.arange(0.05, seconds, 0.085)]
    rumble = 0.15 * noise(rng, seconds, 120, 600) * swell(seconds, peak=0.3)
    return room(rng, mix((0, 0.6 * strike(rng, PLASTIC, 330, 0.1)), (0, rumble), *rollers,
                         (0, 0.22 * servo(rng, seconds, (90, 150, 155, 150, 100)))))


def set_down(pitch, rng):
    """Something is put on the wooden desk and bounces once."""
    return room(rng, mix((0, strike(rng, WOOD, pitch, 0.14)), (0, 0.6 * thump(0.1, 240, 150)),
                         (0.085, 0.35 * strike(rng, WOOD, 1.1 * pitch, 0.09))))


def slide_back(rng):
    """Something flies home to the desk."""
    flight = 0.15 * wind(rng, curve(0.2, (1800, 700)), 800) * swell(0.2, peak=0.6)
    return mix((0, flight), (0.16, set_down(330, rng)))


def fit_decoration(rng):
    """A snap, and a chime of approval."""
    return room(rng, mix((0, strike(rng, PLASTIC, 620, 0.06)), (0.03, droplet(0.09, 450)),
                         (0.07, 0.7 * chime(Instrument.CELESTA, "G5 C6+E6:6", 0.6, step=0.08))))


def fit_sticker(rng):
    """A pat, a quick rub, and a plink."""
    rub = 0.2 * wind(rng, curve(0.14, (1400, 3200)), 1200) * swell(0.14)
    return room(rng, mix((0, 0.6 * puff(rng, 0.06, 400, 3000)), (0, thump(0.09, 420, 220)),
                         (0.04, rub), (0.12, 0.6 * chime(Instrument.XYLOPHONE, "E5 A5:4", 0.4))))


def fit_tyre(rng):
    """A rubbery bump, and the wrench spins the nut tight."""
    return room(rng, mix((0, thump(0.16, 260, 130)), (0, 0.3 * spring(0.18, 200, 260, 22)),
                         (0.13, 0.25 * servo(rng, 0.3, (260, 480, 520))),
                         (0.14, 0.4 * ratchet(rng, 10, 0.027, 1500)),
                         (0.44, 0.5 * strike(rng, METAL, 1568, 0.28))))


def fit_engine(rng):
    """Something heavy drops into place and is bolted down."""
    return room(rng, mix((0, thump(0.2, 210, 100)), (0, 0.6 * strike(rng, METAL, 294, 0.3)),
                         (0.22, 0.5 * ratchet(rng, 4, 0.04, 1200)),
                         (0.46, 0.5 * ratchet(rng, 4, 0.04, 1400)),
                         (0.68, 0.5 * strike(rng, METAL, 1047, 0.35))))


def vanish(rng):
    """A sticker that missed the car goes up in a puff."""
    air = 0.3 * wind(rng, curve(0.4, (2600, 600)), 1000) * swell(0.4, peak=0.2)
    return room(rng, mix((0, air), (0, 0.6 * chime(Instrument.HARP, "A5 G5 E5 C5:4", 0.6))))


def fill_tank(rng):
    """In time with the pump: the nozzle slides in, the fuel glugs, and a bell rings."""
    arrival, filling = 0.6, 1.9
    approach = 0.1 * wind(rng, curve(arrival, (500, 1400)), 700) * swell(arrival, peak=0.7)
    flow = 0.08 * wind(rng, curve(filling, (700, 1500)), 900) * swell(filling, peak=0.3)
    glugs = [(arrival + time + rng.uniform(0, 0.025),
              rng.uniform(0.7, 1) * droplet(0.15, 230 * 1.5 ** time * rng.uniform(0.93, 1.07)))
             for time in np.arange(0.1, filling - 0.1, 0.135)]
    return room(rng, mix((0, approach), (arrival, 0.7 * strike(rng, METAL, 520, 0.14)),
                         (arrival, flow), (arrival, 0.05 * servo(rng, filling, (110, 120, 115))),
                         *glugs,
                         (arrival + filling, 0.55 * chime(Instrument.GLOCKENSPIEL, "C6:8", 0.7))))


RECIPES = [
    Recipe("pencil_loop", pencil, FAINT, Form.LOOP),
    Recipe("paintbrush_loop", paintbrush, FAINT, Form.LOOP),
    Recipe("spray_loop_01", spray, FAINT, Form.LOOP),
    Recipe("hooks_up_01", partial(hoist, (150, 210, 262)), FREQUENT),
    Recipe("hooks_down", partial(hoist, (250, 205, 165)), FREQUENT),
    Recipe("strip_roll", conveyor, FREQUENT),
    Recipe("on_desk", partial(set_down, 392), FREQUENT),
    Recipe("back_on_desk", slide_back, FREQUENT),
    Recipe("put_on_decoration", fit_decoration),
    Recipe("put_on_sticker", fit_sticker),
    Recipe("put_on_tire_01", fit_tyre),
    Recipe("put_on_engine", fit_engine),
    Recipe("fade_away", vanish, FREQUENT),
    Recipe("gas_tank_01", fill_tank),
]
