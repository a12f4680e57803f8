"""Four toy engines: a train of little bangs, sent through an exhaust pipe.

While the gas is held the race plays one clip after another and then repeats the last. So each clip
starts at the speed where the one before it ended, and the last ends where it starts.
"""

from functools import partial
from typing import NamedTuple

import numpy as np

from .kit.mastering import BACKDROP, EFFECT, ENGINE, FREQUENT, OVERLAP, Form, Recipe
from .kit.synth import (TAU, curve, cycles, filtered, highpass, lowpass, mix, noise, resonances,
                        samples, settle, tone, wander)


class Engine(NamedTuple):
    """An engine's character. Its speeds are in bangs a second."""

    idle: int
    gears: tuple  # the speed at the end of each climbing clip
    cylinders: tuple  # how hard each one fires: the unevenness is what makes it burble
    snap: float  # how quickly a bang dies within its cycle
    pipe: tuple  # the resonances of the exhaust
    rasp: float  # the share of noise in a bang
    whine: float  # the strength of the turbine's note


PUTTER = Engine(idle=14, gears=(52,), cylinders=(1, 0.8), snap=14,
                pipe=((210, 5, 1), (470, 6, 1.2), (1050, 4, 0.6)), rasp=0.1, whine=0)
BUZZER = Engine(idle=28, gears=(104, 131), cylinders=(1,), snap=11,
                pipe=((330, 3, 0.7), (820, 4, 1.4), (1750, 4, 1.3)), rasp=0.14, whine=0)
RUMBLER = Engine(idle=36, gears=(112,), cylinders=(1, 0.45, 0.85, 0.35, 0.6, 1, 0.4, 0.7), snap=6,
                 pipe=((140, 3, 0.8), (340, 3, 1.3), (690, 3, 1)), rasp=0.25, whine=0)
RACER = Engine(idle=54, gears=(175, 220), cylinders=(1, 0.7, 0.9), snap=7,
               pipe=((260, 2, 0.7), (600, 3, 1.2), (1300, 3, 1.2)), rasp=0.12, whine=0.16)

IDLE_SECONDS = 2
CLIMB_SECONDS = 2 + OVERLAP
CRUISE_SECONDS = 3 + OVERLAP


def running(rng, engine, speed, load):
    """The engine along a curve of speeds. The load, from 0 to 1, makes it brighter."""
    turns = cycles(speed)
    bang, moment = turns.astype(int), turns % 1
    force = np.resize(engine.cylinders, bang[-1] + 1) * rng.uniform(0.88, 1.12, bang[-1] + 1)
    pressure = force[bang] * (np.exp(-engine.snap * moment) - np.exp(-8 * engine.snap * moment))
    hiss = filtered(rng.standard_normal(len(speed)), lowpass(3000))
    exhaust = filtered(pressure * (1 + 3 * engine.rasp * hiss), resonances(*engine.pipe))
    signal = (load * filtered(exhaust, lowpass(3600))
              + (1 - load) * filtered(exhaust, lowpass(1300)))
    turbine = np.sin(TAU * 7 * turns) * load
    return signal / signal.std() + engine.whine * turbine


def revving(rng, engine, seconds, speed, load):
    """The engine along a curve of speeds, from which it strays a little as a real one does."""
    return running(rng, engine, speed * (1 + 0.012 * wander(rng, seconds, 9)), load)


def idle(engine, rng):
    """Ticking over. The loop holds a whole number of bangs, and joins in the lull between two.

    Its throb is thinned and its rattle brought up, so that a phone's small loudspeaker, which
    passes little below 400 Hz, still gives the engine's beat.
    """
    sway = wander(rng, IDLE_SECONDS, 4)
    speed = engine.idle * (1 + 0.04 * (sway - sway.mean()))
    signal = running(rng, engine, speed, load=0.5)
    signal = filtered(signal, highpass(160), lambda f: 1 + 3 * highpass(700)(f))
    return np.roll(signal, samples(0.2 / engine.idle))


def climb(engine, gear, rng):
    """Pulling through a gear, counted from 1. A later gear begins with the dip of the change."""
    end = engine.gears[gear - 1]
    if gear == 1:
        speed = settle(CLIMB_SECONDS, 0, 1, speed=1.8)
        speed = np.interp(speed, (0, speed[-1]), (1.5 * engine.idle, end))
    else:
        start = engine.gears[gear - 2]
        speed = curve(CLIMB_SECONDS, (start, 0.84 * start, end), at=(0.01, 0.1, 1))
    return revving(rng, engine, CLIMB_SECONDS, speed, curve(CLIMB_SECONDS, (0.6, 1, 1, 1, 0.6)))


def cruise(engine, rng):
    """Top gear: it gathers speed, and eases off just enough to run into itself."""
    speed = engine.gears[-1] * curve(CRUISE_SECONDS, (1, 1.1, 1.18, 1), at=(0, 0.3, 0.82, 1))
    return revving(rng, engine, CRUISE_SECONDS, speed, curve(CRUISE_SECONDS, (0.6, 1, 1, 0.6)))


def rev_down(engine, rng):
    """Off the gas. It cuts in at full strength and sinks into the idle loop."""
    seconds = 1.4
    speed = settle(seconds, engine.gears[-1], engine.idle, speed=3)
    envelope = curve(seconds, (0, 1, 0.55, 0), at=(0, 0.01, 0.45, 1))
    return revving(rng, engine, seconds, speed, settle(seconds, 0.7, 0)) * envelope


def show_off(engine, rng):
    """Vroom, vrooom: two stabs at the gas for the child who touches an engine in the shop."""
    seconds, at = 1.3, (0, 0.13, 0.28, 0.48, 0.9, 1)
    throttle = curve(seconds, (0, 0.65, 0.25, 1, 0.05, 0), at)
    speed = engine.idle + throttle * (1.15 * engine.gears[-1] - engine.idle)
    envelope = curve(seconds, (0, 0.9, 0.55, 1, 0.3, 0), at)
    return revving(rng, engine, seconds, speed, throttle) * envelope


def rolling(rng, seconds, speeds):
    """A car trundling through the garage, with the hum of its tyres."""
    motor = revving(rng, PUTTER, seconds, curve(seconds, speeds), load=0.5)
    tyres = 0.3 * noise(rng, seconds, 150, 700)
    return (motor + tyres) * curve(seconds, (0, 1, 0.8, 0), at=(0, 0.12, 0.7, 1))


def horn(seconds):
    """A toy horn, sounding a major third."""
    scoop = settle(seconds, 0.94, 1, speed=12)
    reeds = sum(tone(pitch * scoop, (1, 0.7, 0.6, 0.3, 0.2, 0.1)) for pitch in (392, 494))
    return reeds * curve(seconds, (0, 1, 0.9, 0), at=(0, 0.12, 0.75, 1))


def drive_in(rng):
    """The car rolls in, slows down and says hello."""
    return mix((0, rolling(rng, 1.8, (34, 56, 46, 26, 15))),
               (1.35, 1.1 * horn(0.11)), (1.51, 1.1 * horn(0.18)))


def drive_on(rng):
    """The car moves along to the next room."""
    return rolling(rng, 1.1, (20, 50, 44, 18))


def stall(rng):
    """An engine that runs down and coughs."""
    seconds = 1.2
    coughs = curve(seconds, (0, 1, 1, 0.9, 0.2, 0.8, 0.1, 0.6, 0.1, 0.3, 0))
    signal = revving(rng, BUZZER, seconds, settle(seconds, 110, 10, speed=3), load=0.5) * coughs
    # Each cough is one sharp bang; rounding off its tip lets it be heard at its level. The rounding
    # is lopsided, and the filter takes out the drift of level that that leaves.
    return filtered(np.tanh(6 * signal / np.abs(signal).max()), highpass(90))


RECIPES = [
    # The first two engines share one idle loop.
    Recipe("motor_idle_loop_03", partial(idle, PUTTER), BACKDROP, Form.LOOP, volume=0.6),
    Recipe("car_4_acc_1", partial(climb, PUTTER, 1), ENGINE, Form.CHAINED),
    Recipe("car_4_acc_3", partial(cruise, PUTTER), ENGINE, Form.CHAINED),
    Recipe("car_4_rev", partial(rev_down, PUTTER), ENGINE),
    Recipe("touch_engine_1", partial(show_off, PUTTER), EFFECT),

    Recipe("car_2_acc_1_01", partial(climb, BUZZER, 1), ENGINE, Form.CHAINED, volume=0.7),
    Recipe("car_2_acc_2_01", partial(climb, BUZZER, 2), ENGINE, Form.CHAINED, volume=0.7),
    Recipe("car_2_acc_3_01", partial(cruise, BUZZER), ENGINE, Form.CHAINED, volume=0.7),
    Recipe("car_2_rev_1", partial(rev_down, BUZZER), ENGINE, volume=0.7),
    Recipe("touch_engine_2", partial(show_off, BUZZER), EFFECT),

    Recipe("car_3_idle", partial(idle, RUMBLER), BACKDROP, Form.LOOP, volume=0.6),
    Recipe("car_3_acc_1_01", partial(climb, RUMBLER, 1), ENGINE, Form.CHAINED, volume=0.7),
    Recipe("car_3_acc_2_01", partial(cruise, RUMBLER), ENGINE, Form.CHAINED, volume=0.7),
    Recipe("car_3_rev_1_01", partial(rev_down, RUMBLER), ENGINE, volume=0.7),
    Recipe("touch_engine_3", partial(show_off, RUMBLER), EFFECT),

    Recipe("car_6_idle_01", partial(idle, RACER), BACKDROP, Form.LOOP, volume=0.4),
    Recipe("car_6_acc_1", partial(climb, RACER, 1), ENGINE, Form.CHAINED, volume=0.6),
    Recipe("car_6_acc_2", partial(climb, RACER, 2), ENGINE, Form.CHAINED, volume=0.6),
    Recipe("car_6_acc_3_01", partial(cruise, RACER), ENGINE, Form.CHAINED, volume=0.6),
    Recipe("car_6_rev_1", partial(rev_down, RACER), ENGINE, volume=0.6),
    Recipe("touch_engine_4", partial(show_off, RACER), EFFECT),

    Recipe("moto_acc_1", partial(climb, BUZZER, 1), ENGINE, Form.CHAINED),
    Recipe("moto_acc_2", partial(cruise, BUZZER), ENGINE, Form.CHAINED),
    Recipe("acc_3_reverse", stall, FREQUENT, volume=0.5),
    Recipe("car_intro", drive_in, EFFECT),
    Recipe("car_move", drive_on, FREQUENT),
]
