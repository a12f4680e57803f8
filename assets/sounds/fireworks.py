"""Fireworks as heard from a safe way off: a breathy whistle, a soft pop and falling glitter.

Four of them go up every second under the jingle, so the rockets and their pops sit with the
effects that come in showers, below it but not lost under it.
"""

from functools import partial

from .kit.mastering import FREQUENT, Recipe
from .kit.synth import METAL, mix, puff, room, settle, strike, swell, thump, tone, wander, wind


def launch(start, end, seconds, rng):
    """A rocket leaves its tube and whistles upwards."""
    pitch = settle(seconds, start, end, speed=2) * (1 + 0.012 * wander(rng, seconds, 30))
    whistle = 0.35 * tone(pitch, (1, 0.12)) + 0.3 * wind(rng, pitch, 250)
    flight = (whistle + 0.2 * wind(rng, 2 * pitch, 1800)) * swell(seconds, peak=0.2)
    return room(rng, mix((0, 0.5 * puff(rng, 0.12, 200, 1200, attack=0.005)), (0.02, flight)))


def burst(pitch, sparks, rng):
    """A round pop, after which the sparks twinkle and fade."""
    layers = [(0, thump(0.28, 2 * pitch, pitch)), (0, 0.5 * puff(rng, 0.4, 150, 1300, 0.005))]
    for time in rng.uniform(0.1, 0.9, sparks):
        spark = strike(rng, METAL, rng.uniform(2000, 4500), rng.uniform(0.02, 0.09))
        layers.append((time, 0.2 * (1 - time) * rng.uniform(0.4, 1) * spark))
    return room(rng, mix(*layers), seconds=0.8, level=-11)


RECIPES = [
    Recipe("brick_fire_start_01", partial(launch, 600, 1700, 0.8), FREQUENT),
    Recipe("brick_fire_start_02", partial(launch, 800, 2100, 0.7), FREQUENT),
    Recipe("brick_fire_start_03", partial(launch, 480, 1400, 0.95), FREQUENT),
    Recipe("brick_fire_bum_01", partial(burst, 120, 26), FREQUENT),
    Recipe("brick_fire_bum_02", partial(burst, 155, 40), FREQUENT),
    Recipe("brick_fire_bum_03", partial(burst, 195, 16), FREQUENT),
]
