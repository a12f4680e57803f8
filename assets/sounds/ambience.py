"""The sea around the islands of the world map."""

from .kit.mastering import BACKDROP, Form, Recipe
from .kit.synth import curve, droplet, looped, mix, noise, panned, room, swell, tone, wander

SECONDS = 16

# (start, length, position from left to right)
WAVES = ((0, 6, -0.5), (3.8, 6.5, 0.5), (8.2, 5.5, -0.2), (11.6, 7, 0.4))
# (start, pitch, chirps, position from left to right)
BIRDS = ((1.6, 2700, 3, 0.7), (5.9, 3300, 2, -0.7), (9.4, 2300, 4, 0.3), (13.3, 3000, 3, -0.5))


def wave(rng, seconds):
    """A small wave rolls in, and its foam fizzes away after it."""
    # Pitched above the lowest notes of a phone's loudspeaker, which would swallow a deeper roll.
    roll = noise(rng, seconds, 380, 1500) * swell(seconds, peak=0.35)
    foam = noise(rng, seconds, 1300, 5500) * swell(seconds, peak=0.5) ** 2
    return roll + 0.4 * foam * (1 + 0.3 * wander(rng, seconds, 14))


def birdsong(rng, pitch, chirps):
    """A few quick chirps."""
    def chirp():
        seconds = rng.uniform(0.07, 0.12)
        contour = curve(seconds, (0.8, rng.uniform(1.05, 1.25), 0.95))
        return tone(pitch * contour, (1, 0.1)) * swell(seconds, peak=0.4)
    return room(rng, mix(*((0.15 * n, chirp()) for n in range(chirps))), seconds=0.6, level=-9)


def seaside(rng):
    """Waves, water lapping at the shore, and birds."""
    layers = [(start, panned(wave(rng, length), position)) for start, length, position in WAVES]
    layers += [(start, panned(0.9 * birdsong(rng, pitch, chirps), position))
               for start, pitch, chirps, position in BIRDS]
    for start in rng.uniform(0, SECONDS, 45):
        lap = rng.uniform(0.2, 0.8) * droplet(rng.uniform(0.05, 0.11), rng.uniform(600, 1500))
        layers.append((start, panned(lap, rng.uniform(-0.8, 0.8))))
    return looped(mix(*layers), SECONDS)


RECIPES = [Recipe("map_ambient", seaside, BACKDROP, Form.LOOP)]
