"""What the car meets on the track. Mishaps are slapstick, never alarming."""

from functools import partial

import numpy as np

from .kit.band import Instrument, chime
from .kit.mastering import EFFECT, FAINT, FREQUENT, Form, Recipe
from .kit.synth import (METAL, WOOD, curve, droplet, looped, mix, noise, puff, room, samples,
                        spring, strike, swell, thump, tone, wander, wind)


def coin(rng):
    """A clink and a bright little chime, short enough for a row of coins to stay distinct."""
    body = chime(Instrument.CELESTA, "E6 G6:5", 0.36, step=0.055)
    shine = chime(Instrument.GLOCKENSPIEL, "E5 G5:5", 0.3, step=0.055)
    return mix((0, 0.3 * strike(rng, METAL, 3136, 0.07)), (0, body), (0, 0.35 * shine))


def star(rng):
    """A twinkle."""
    return room(rng, chime(Instrument.CELESTA, "E6 G6 C7:6", 0.7), seconds=0.5, level=-12)


def refill(rng):
    """Three gulps of fuel and a contented chime."""
    gulps = [(0.1 * n, 1.5 * droplet(0.14, pitch)) for n, pitch in enumerate((260, 320, 400))]
    notes = chime(Instrument.VIBRAPHONE, "E5 G5 C6:6", 0.65)
    return room(rng, mix(*gulps, (0, 0.15 * puff(rng, 0.4, 600, 2500, 0.03)), (0.3, 0.7 * notes)))


def jump(rng):
    """Boing."""
    air = 0.1 * wind(rng, curve(0.35, (700, 2000)), 900) * swell(0.35, peak=0.3)
    return mix((0, 0.5 * thump(0.08, 260, 140)), (0, spring(0.55, 170, 440, 17)), (0, air))


def suspension(rng):
    """The springs take a bump."""
    return mix((0, thump(0.14, 220, 110)), (0, 0.3 * strike(rng, METAL, 620, 0.08)),
               (0.02, 0.5 * spring(0.3, 330, 240, 24)))


def brake(rng):
    """A short, rubbery squeak of tyres."""
    seconds = 0.55
    pitch = curve(seconds, (950, 1120, 1040, 780)) * (1 + 0.03 * wander(rng, seconds, 70))
    squeak = tone(pitch, (1, 0.35, 0.12)) * (1 + 0.35 * wander(rng, seconds, 45))
    scrub = 0.35 * wind(rng, pitch, 300) + 0.25 * noise(rng, seconds, 250, 1500)
    return room(rng, (squeak + scrub) * curve(seconds, (0, 1, 0.7, 0), at=(0, 0.1, 0.65, 1)))


def crash(rng):
    """A bonk, a loose spring, and a hubcap that rattles to rest."""
    layers = [(0, thump(0.22, 260, 110)), (0, 0.8 * strike(rng, WOOD, 390, 0.2)),
              (0.08, 0.45 * spring(0.55, 420, 220, 13))]
    for bounce in range(9):
        time = 0.95 - 0.7 * 0.76 ** bounce
        layers.append((time, 0.3 * 0.82 ** bounce * strike(rng, METAL, 880, 0.14)))
    return room(rng, mix(*layers))


def fall(rng):
    """A slide whistle all the way down, and a soft landing far below."""
    seconds = 0.85
    pitch = curve(seconds, (1150, 1300, 380), at=(0, 0.08, 1))
    pitch *= 1 + 0.015 * tone(curve(seconds, (6, 9)))
    whistle = tone(pitch, (1, 0.08, 0.14)) + 0.12 * wind(rng, pitch, 400)
    whistle *= curve(seconds, (0, 1, 0.6, 0), at=(0, 0.05, 0.8, 1))
    return room(rng, mix((0, whistle), (0.88, thump(0.2, 240, 130)),
                         (0.9, 0.4 * spring(0.35, 200, 290, 15))))


def wading(rng):
    """Wheels churning water. The race plays it again the moment it ends, so it is long enough for
    its drops not to be heard coming round again, holds one level to its edges and fades there
    only for as long as it takes to keep the join from clicking."""
    seconds, edge = 3.2, 0.015
    wash = (noise(rng, seconds, 250, 1400) * (1 + 0.35 * wander(rng, seconds, 9))
            + 0.45 * noise(rng, seconds, 1500, 5000) * (1 + 0.5 * wander(rng, seconds, 25)))
    drops = [(time, rng.uniform(0.3, 1) * droplet(rng.uniform(0.03, 0.09), rng.uniform(350, 1600)))
             for time in rng.uniform(0, seconds, 160)]
    signal = looped(mix((0, 0.25 * wash), *drops), seconds)
    ramp = np.sin(np.linspace(0, np.pi / 2, samples(edge))) ** 2
    signal[:len(ramp)] *= ramp
    signal[-len(ramp):] *= ramp[::-1]
    return signal


def balloon(pitch, rng):
    """A pop that is more cork than bang, and the flap of the rubber."""
    return room(rng, mix((0, 0.45 * puff(rng, 0.05, 500, 4000)),
                         (0, thump(0.13, 2.4 * pitch, pitch)),
                         (0.035, 0.2 * spring(0.12, 3 * pitch, 1.6 * pitch, 45))), level=-13)


def bubble(pitch, rng):
    """A wet plop and two small drops."""
    return room(rng, mix((0, droplet(0.13, pitch, rise=2.3)),
                         (0, 0.1 * puff(rng, 0.02, 1500, 6000)),
                         (0.07, 0.35 * droplet(0.07, 1.9 * pitch)),
                         (0.13, 0.15 * droplet(0.05, 2.7 * pitch))), seconds=0.25)


RECIPES = [
    Recipe("collect_coin", coin, FREQUENT),
    Recipe("surf_star", star),
    Recipe("moto_refill", refill),
    Recipe("moto_jump", jump),
    Recipe("hill_suspension", suspension, FREQUENT),
    Recipe("moto_brake", brake, FREQUENT),
    Recipe("moto_crash", crash, EFFECT, volume=0.7),
    Recipe("hill_fall", fall),
    Recipe("water_drive", wading, FAINT, Form.LOOP),
    Recipe("balloon_pop_01", partial(balloon, 260), FREQUENT),
    Recipe("balloon_pop_02", partial(balloon, 330), FREQUENT),
    Recipe("balloon_pop_03", partial(balloon, 415), FREQUENT),
    Recipe("bubble_01", partial(bubble, 420), FREQUENT),
    Recipe("bubble_02", partial(bubble, 540), FREQUENT),
    Recipe("bubble_03", partial(bubble, 680), FREQUENT),
]
