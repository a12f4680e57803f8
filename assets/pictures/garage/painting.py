"""The painting room's swatches, tools and stamps.

A tool is three layers: a white one that takes the chosen colour, its details, and added gloss.
"""

import random

from pictures.kit import *

from . import FOLDER
from .common import NIGHT, centred, halo

ROOM = FOLDER + "painting_room/"

PAINTS = (
    "#ffffff", "#7e7e7e", "#000000", "#0f0597", "#04e4fe", "#1073fd", "#8bee39", "#005b54",
    "#1f860b", "#fec716", "#fef635", "#b27f0a", "#fe830b", "#903702", "#aa0227", "#ff1a02",
    "#ff7ac8", "#ff9978", "#950ffa", "#ff2a96",
)

# Laid over a coloured part to make it round.
ROUNDING = linear((0, NIGHT.line, 0.08), (0.3, NIGHT.line, 0), (0.6, NIGHT.line, 0),
                  (1, NIGHT.line, 0.35), end=(1, 0))


@family(ROOM + "{}.png", 24, 24, dict(enumerate(PAINTS, start=1)))
def swatch(colour):
    """A pot of paint, seen from above."""
    return [circle(12, 12.4, 11.2, "#8a58d8"), circle(12, 11.8, 11, WHITE, "#8a58d8", 0.8),
            circle(12, 11.8, 9, colour, mix(colour, NIGHT.line, 0.4), 0.9),
            shine(12, 11.8, 6.2, 1.6)]


PENCIL_BARREL = "M-9-18Q-6-13-3-18Q0-13 3-18Q6-13 9-18V28H-9Z"
PENCIL_LEAD = "M-4-32L-1.2-41Q0-44 1.2-41L4-32Q0-30-4-32Z"


@centred(ROOM + "pencil_tint.png", 25, 90)
def pencil_paint():
    """The barrel and the lead."""
    return path(PENCIL_BARREL + PENCIL_LEAD, WHITE, WHITE, 1)


@centred(ROOM + "pencil_pencil.png", 25, 90)
def pencil_details():
    """The wood, the ferrule and the rubber."""
    return [
        path("M-4-32Q0-30 4-32L9-18Q6-13 3-18Q0-13-3-18Q-6-13-9-18Z", CREAM.across, BROWN.line, 1),
        path(PENCIL_BARREL, ROUNDING), line("M-3-17V28M3-17V28", NIGHT.line, 1, opacity=0.3),
        line("M-9 28V-18L-1.2-41Q0-44 1.2-41L9-18V28", NIGHT.line, 1.6),
        rect(-9, 30, 18, 13.5, 5, PINK.across, PINK.line, 1.6),
        rect(-10, 25, 20, 10, 2.5, GOLD.across, GOLD.line), line("M-9 30H9", GOLD.line, 0.8),
    ]


@centred(ROOM + "pencil_add.png", 25, 90)
def pencil_gloss():
    """The light on the barrel."""
    return streak("M-5.8-10V14", 2.6, (-5.8, 19.5), 1)


BRUSH_PAINT = ("M-13-16C-16-30-3-30 3-41C13-34 16-24 13-16Q11-9 8-15Q5-18 3-12Q0-6-3-13"
               "Q-5-18-8-14Q-11-10-13-16Z")


@centred(ROOM + "brush_tint.png", 35, 85)
def brush_paint():
    """The paint on the bristles and the band on the handle."""
    return [path(BRUSH_PAINT, WHITE, WHITE, 1), rect(-7.5, 19, 15, 8, 0, WHITE)]


@centred(ROOM + "brush_brush.png", 35, 85)
def brush_details():
    """The bristles, the ferrule and the handle."""
    bristles = "M-13-18Q-13-6-7-1H7Q13-6 13-18Z"
    handle = "M-6 8C-10 20-7 41 0 41C7 41 10 20 6 8Z"
    unpainted = [rect(-20, -45, 40, 90, 0, WHITE), path(BRUSH_PAINT, "#000"),
                 rect(-7, 20, 14, 6, 0, "#000")]
    return [
        masked(unpainted, path(bristles, CREAM.across, BROWN.line),
               line("M-6-14L-4-2M0-12V-2M6-14L4-2", CREAM.line, 1), path(handle, BROWN.across)),
        line(handle, BROWN.line, 1.6), path(BRUSH_PAINT, ROUNDING, NIGHT.line, 1.6),
        rect(-8.5, -3, 17, 14, 3, CHROME.across, CHROME.line), line("M-8 6H8", CHROME.line, 0.8),
    ]


@centred(ROOM + "brush_add.png", 35, 85)
def brush_gloss():
    """The light on the wet paint."""
    return [streak("M-9-21Q-7-27-2-30", 2.8, (2, -34), 1), streak("M-4 15Q-5 24-3 33", 2)]


@centred(ROOM + "spray_tint.png", 38, 100)
def spray_paint():
    """The can and its button."""
    return [rect(-16, -22, 32, 66, 3, WHITE), rect(-6, -47, 12, 12, 3, WHITE)]


def spray_gloss():
    """The light on a can."""
    return [rect(-16, -22, 13, 66, 3, linear((0, WHITE, 0), (0.4, WHITE, 0.5), (1, WHITE, 0),
                                             end=(1, 0))),
            streak("M-11-15V-9", 3, None, 1), streak("M-11 32V37", 3, None, 1),
            streak("M-3-44v4", 1.8, None, 1)]


def spray_can(emblem):
    """A can whose label shows what it sprays."""
    return [
        rect(-6, -47, 12, 12, 3, ROUNDING, NIGHT.line),
        circle(2.4, -42.5, 1.5, WHITE, NIGHT.line, 1),
        path("M-15-22C-14-41 14-41 15-22Z", CHROME.across, CHROME.line, 1.6),
        path("M-16-5Q0-1 16-5V25Q0 29-16 25Z", CREAM.light), place(0, 12, emblem),
        rect(-16, -22, 32, 66, 3, ROUNDING, NIGHT.line, 1.6),
        [rect(-17.5, y, 35, 5.5, 2.7, CHROME.fill, CHROME.line) for y in (-25, 43)],
    ]


def mist(colour):
    """A cloud of droplets, densest in the middle."""
    chance = random.Random(3)
    droplets = [circle(*polar(13.5 * (i / 70) ** 0.65, i * 137.5), chance.uniform(0.5, 1.2), colour)
                for i in range(70)]
    return [halo(0, 0, 15, colour), droplets]


def star_stamp(colour):
    """A star."""
    return place(0, 1.2, path(star_path(13.5, 6.6), colour, colour, 4))


def flower_stamp(colour):
    """Five petals about an open centre."""
    return [[ellipse(*polar(4.6, angle), 2.4, 2.7, colour, angle=angle)
             for angle in range(0, 360, 72)], circle(0, 0, 1.3, colour)]


def camouflage_stamp(colour):
    """A blotch."""
    return path(smooth([(-13, 1), (-10, -5), (-3, -5), (1, -10), (9, -10), (12, -5), (7, 0),
                        (10, 5), (5, 9), (-1, 5), (-5, 10), (-10, 8)]), colour)


# Each spray's stamp, the stamp's size, and the emblem on its can.
SPRAYS = {
    "spray": (mist, (30, 30), place(0, 0, mist(BLUE.shade), scale=0.9)),
    "star": (star_stamp, (32, 30), star(0, 0.5, 13, width=1.2)),
    "flower": (flower_stamp, (15, 15),
               place(0, 0, flower_stamp(PINK.base), circle(0, 0, 2, GOLD.base), scale=1.7)),
    "military": (camouflage_stamp, (28, 28),
                 [place(-4, -2, camouflage_stamp(GREEN.shade), scale=0.8),
                  place(7, 4, camouflage_stamp(BROWN.shade), scale=0.6, angle=70),
                  place(-7, 8, camouflage_stamp(GREEN.line), scale=0.42, angle=130)]),
}

for name, (stamp, size, emblem) in SPRAYS.items():
    centred(f"{ROOM}{name}_particle.png", *size, WHITE)(stamp)
    centred(f"{ROOM}{name}_spray.png", 38, 100, emblem)(spray_can)
    centred(f"{ROOM}{name}_add.png", 38, 100)(spray_gloss)


@centred(ROOM + "pencil_particle.png", 7, 7, 3.3)
@centred(ROOM + "brush_particle.png", 25, 25, 12.2)
def round_stamp(radius):
    """The dot of which lines are made."""
    return circle(0, 0, radius, radial((0.85, WHITE), (1, WHITE, 0.3)))
