"""The cups, and the bits that move on an open island."""

from ..kit import *
from ..race import obstacles, sky, sweets, trees
from ..race.materials import *
from .shore import *


def cup(ramp, emblem):
    """A two-handled cup, 28 by 33, about its centre."""
    handle = tube("M8-11Q13.5-12 11.5-6Q10-2 5-1", ramp, 1.6, 0.8)
    return [handle, flipped(handle),
            path("M-2 2H2Q2 8 5 11H-5Q-2 8-2 2Z", ramp.across, ramp.line, PEN),
            rect(-7.5, 10.5, 15, 5, 2, ramp.fill, ramp.line, PEN),
            path("M-8.5-14H8.5C9-3 6 4 0 4S-9-3-8.5-14Z", ramp.ball, ramp.line, PEN),
            rect(-10, -15.7, 20, 3.4, 1.7, ramp.fill, ramp.line, PEN),
            line("M-6-10Q-6-5-4.5-2", WHITE, 1.3, opacity=0.85),
            place(0.5, -5, path(star_path(3.8, 1.9), emblem, emblem, 1))]


@centred("map_cup_on", 28, 33)
def won_cup():
    """The cup of a finished island."""
    return [cup(GOLD, RED.base), sparkle(9.5, 4, 3.6), sparkle(-10, 6, 2.4)]


@centred("map_cup_off", 28, 33)
def waiting_cup():
    """The pale cup that is still to be won."""
    return group(cup(Ramp(WHITE, "#e2e6fa", "#bcc2e8", "#8086c4"), "#aab0dc"), opacity=0.9)


@centred("1_bear", 26, 35)
def bear():
    """The meadow's jelly bear."""
    return model(-0.3, 17.5, 0.255, sweets.jelly_bear, ORANGE)


@centred("2_particle", 83, 30)
def bubbles():
    """A string of soap bubbles."""
    return [obstacles.soap_bubble(*bubble) for bubble in
            ((-33, 4, 7), (-16, -7, 5), (2, 3, 10), (20, -8, 4), (33, 2, 7.5))]


@centred("3_fog", 90, 33)
def sand_gusts():
    """Blown sand."""
    gusts = "M-42 6H-18q7 0 7-5t-6-3M-34 12H-4M8 9H34q8 0 8-5t-6-3M16 14H30M14-4H24"
    return [line(gusts, "#fff6d8", 4.5, opacity=0.35), line(gusts, WHITE, 1.6, opacity=0.9)]


@centred("5_baloons", 63, 45)
def balloons():
    """Balloons let loose at the fair."""
    def tethered(x, y, ramp):
        return [line(f"M{x} {y + 7}q-2.5 5 0 8t0 7", WHITE, 0.8),
                model(x - 6.3, y - 8.3, 0.36, obstacles.balloon, ramp)]

    return [tethered(-24, -3, GOLD), tethered(-11, -13, BLUE), tethered(24, -6, VIOLET)]


@centred("6_clouds", 93, 23)
def canyon_clouds():
    """Small clouds that drift round the mesas."""
    return [place(x, y, sky.cloud(), scale=scale)
            for x, y, scale in ((-46, -9, 0.3), (-7, -11, 0.18), (18, -5, 0.25))]


@centred("7_palm", 48, 60)
def beach_palm():
    """The beach's palm."""
    return place(0, 30, trees.palm(3.4, 8), scale=0.235)


@centred("9_snow_particle", 8, 8)
def snow():
    """A flake over the peaks."""
    return sky.flake(3.9)


@family(MAP + "stars_{}.png", 85, 70, (1, 2))
def stars(seed):
    """One of the two twinkles over a night island."""
    return sky.twinkles(scatter(seed, 10, 7, 7, 78, 54), 4.6)
