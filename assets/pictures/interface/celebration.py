"""The cup for a finished island, and the fireworks."""

import random

from ..kit import *
from .widgets import UI, rays

FIREWORKS = "images/fireworks/"
HALO = radial((0, WHITE, 1), (0.25, WHITE, 0.55), (1, WHITE, 0))


@picture(UI + "cup_bg.png", 704, 360)
def night_sky():
    """One of five veils that together hide the race."""
    chance = random.Random(5)
    stars = [sparkle(chance.uniform(0, 704), chance.uniform(0, 360), chance.uniform(1.2, 4),
                     opacity=chance.uniform(0.25, 0.8)) for _ in range(70)]
    return group(rect(0, 0, 704, 360, 0, radial("#9a3fe0", "#5620ae", "#26126e", radius=0.68)),
                 stars, opacity=0.75)


@picture(UI + "cup_shine.png", 234, 234)
def cup_shine():
    """The turning beams, added to the sky."""
    beam = radial((0, "#fff3b0", 0.95), (0.55, "#ffd24d", 0.5), (1, "#ffb02e", 0),
                  centre=(0, 0), radius=117, absolute=True)
    return place(117, 117, rays(125, 12, beam, 0.45), place(0, 0, rays(125, 12, beam, 0.12),
                                                            angle=15), circle(0, 0, 85, GLOW))


@picture(UI + "cup_wings.png", 245, 98)
def cup_wings():
    """A pair of wings that spread from behind the cup."""
    def feathers(fill, *spreads):
        return [place(0, 0, path(f"M0-4Q{reach * 0.6} -5 {reach - 12} -12c16-4 18 20 2 23"
                                 f"Q{reach * 0.5} 14 0 5Z", fill, "#8f7fd6"), angle=angle)
                for reach, angle in spreads]

    wing = place(146, 58, feathers(linear(WHITE, WHITE, "#d9d2fb"),
                                   (52, 30), (70, 11), (87, -7), (99, -24)),
                 feathers(linear(WHITE, "#ffe3f2"), (42, 14), (54, -7), (66, -27)))
    return [wing, flipped(wing, about=122.5)]


@picture(UI + "cup.png", 193, 155)
def cup():
    """A golden cup on a plinth, with a ribbon across its foot."""
    metal = linear((0, GOLD.base), (0.22, "#fff9b8"), (0.5, GOLD.base), (1, "#f5920e"), end=(1, 0))
    bowl = "M-43 12H43C45 56 30 82 0 86C-30 82-45 56-43 12Z"
    handle = tube("M38 25C70 12 72 52 29 65", GOLD, 7.5)
    tail = [path("M52 122Q74 116 94 123L85 134L93 147Q72 141 52 147Z", RED.fill, RED.line),
            path("M52 147L66 138L52 130Z", RED.line, RED.line)]
    return place(
        96.5, 0, handle, flipped(handle),
        path("M-7 82H7Q6 99 24 106H-24Q-6 99-7 82Z", metal, GOLD.line),
        rect(-14, 83, 28, 8, 4, metal, GOLD.line), path(bowl, metal, GOLD.line),
        clipped(bowl, rect(-45, 12, 90, 9, 0, "#e07f08", opacity=0.4)),
        rect(-49, 3, 98, 13, 6.5, metal, GOLD.line), streak("M-41 7.5H-16", 2.4, (-10, 7.5)),
        streak("M-35 28Q-34 50-25 63", 4, (-20, 69)),
        circle(0, 49, 23, linear("#f5920e", GOLD.base), "#e07f08", 1.2), star(0, 50, 20, PINK),
        rect(-38, 109, 76, 24, 7, VIOLET.fill, VIOLET.line),
        rect(-29, 103, 58, 9, 4.5, metal, GOLD.line), tail, flipped(tail),
        path("M-66 116Q0 134 66 116V139Q0 165-66 139Z", RED.fill, RED.line),
        line("M-62 121.5Q0 139 62 121.5", WHITE, 1.4, opacity=0.55),
        star(0, 139, 10.5), star(-27, 136.5, 8, angle=8), star(27, 136.5, 8, angle=-8),
        star(-49, 132.5, 6, angle=14, width=1), star(49, 132.5, 6, angle=-14, width=1),
        sparkle(38, 9, 9), sparkle(27, 70, 5))


@picture(FIREWORKS + "rocket.png", 8, 64)
def rocket():
    """A rising spark with its trail, white so that it takes any colour."""
    return [path("M4 2Q7 3 6.5 9L4 64L1.5 9Q1 3 4 2Z", linear((0, WHITE, 1), (1, WHITE, 0))),
            ellipse(4, 7, 4, 7, HALO),
            [circle(x, y, 0.7, WHITE, opacity=1 - y / 70)
             for x, y in ((1, 22), (7, 29), (1.5, 37), (6.5, 45), (2.5, 53))]]


@picture(FIREWORKS + "stars.png", 128, 128)
def glitter():
    """The cloud of twinkles that hangs where a rocket burst."""
    chance = random.Random(2)
    return [circle(64, 64, 62, HALO, opacity=0.3),
            [sparkle(*polar(8.6 * i ** 0.5, i * 137.5, 64, 64), chance.uniform(2.5, 7),
                     opacity=chance.uniform(0.6, 1)) for i in range(1, 44)]]


@picture(FIREWORKS + "explosion.png", 64, 64)
def spark():
    """One star of a burst."""
    return place(32, 32, circle(0, 0, 26, HALO, opacity=0.55), sparkle(0, 0, 17),
                 [place(0, 0, path("M0-15L1.3-27A1.3 1.3 0 0 0-1.3-27Z", WHITE), angle=turn,
                        opacity=0.8) for turn in range(45, 360, 90)],
                 [circle(*polar(25, turn), 1.4, WHITE) for turn in range(0, 360, 90)])
