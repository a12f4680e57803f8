"""The four engines, from a toy's putt-putt to a star drive, and their smoke."""

from pictures.kit import *

from . import FOLDER
from .common import (NIGHT, RAINBOW, bead, block, bolt_path, centred, flame, gauge, gear, halo,
                     register_with_glow)


def pipe(d, thickness, ramp=CHROME):
    """A bent pipe."""
    return tube(d, ramp, thickness, 1.8)


def feet(bottom, *xs):
    """Rubber feet."""
    return [rect(x - 9, bottom - 9, 18, 9, 3.5, NIGHT.fill, NIGHT.line, 1.8) for x in xs]


def cylinder(x, y, width, fins, ramp, angle=0):
    """A finned cylinder with its spark plug, standing on (x, y)."""
    top = -fins * 6
    return place(
        x, y, rect(-2.5, top - 14, 5, 9, 2, CREAM.across, CREAM.line),
        rect(5 - width / 2, top, width - 10, 6 - top, 0, NIGHT.base, NIGHT.line),
        [rect(-width / 2, -5 - i * 6, width, 4.4, 2.2, CHROME.fill, CHROME.line, 1.4)
         for i in range(fins)],
        block(2 - width / 2, top - 8, width - 4, 9, 4.5, ramp, 1.8), angle=angle)


def belt_drive(first, second, radius, ramp):
    """Two pulleys under one belt."""
    d = polygon([first, second], closed=False)
    return [line(d, NIGHT.line, 2 * radius + 6), line(d, NIGHT.light, 2 * radius - 2),
            [[circle(x, y, radius, ramp.ball, ramp.line), bead(x, y, radius * 0.42, CHROME)]
             for x, y in (first, second)]]


def putt_putt():
    """One cylinder and a winding key."""
    key = "M0 0C2-15 17-15 15-4Q14 0 10 0Q14 0 15 4C17 15 2 15 0 0Z"
    return [
        feet(31, -16, 14), pipe("M-20 10H-30Q-37 10-37 2V-8", 7),
        ellipse(-37, -11, 6, 3, NIGHT.base, CHROME.line, 1.8), pipe("M22 9H30", 4, GOLD),
        place(28, 9, path(key, GOLD.ball, GOLD.line, 1.8), circle(9, -5.5, 2.2, GOLD.line),
              circle(9, 5.5, 2.2, GOLD.line)),
        cylinder(-1, -4, 30, 2, ORANGE), block(-26, -5, 50, 31, 11, GREEN), gear(-1, 12, 11, GOLD),
        bead(-19, 18, 2, CHROME), bead(17, 18, 2, CHROME),
    ]


def twin():
    """Two cylinders in a V, with an air filter and a fan."""
    blades = [ellipse(46, 16 + side * 13, 5, 12, ORANGE.across, ORANGE.line, 1.8)
              for side in (-1, 1)]
    return [
        feet(48.5, -22, 20), pipe("M-28-6Q-48-4-48 12V26", 8),
        ellipse(-48, 29, 6, 3.4, NIGHT.base, CHROME.line, 1.8), pipe("M-2 0V-32", 9),
        block(-22, -47, 40, 17, 7, RED), line("M-12-37v4M-5-37v4M2-37v4M9-37v4", RED.line, 1.6),
        cylinder(-15, 4, 28, 3, GOLD, -32), cylinder(11, 4, 28, 3, GOLD, 32),
        pipe("M30 16H46", 5), blades, bead(46, 16, 5, GOLD), block(-36, 0, 70, 44, 14, BLUE),
        belt_drive((-17, 27), (0, 22), 8, GOLD), gauge(21, 24, 9.5, 20),
    ]


def supercharged():
    """A V8 with a blower and four pipes."""
    headers = [pipe(f"M{x} 8C{x} 24 {x - 6} 29 {x - 22} 29", 6.5) for x in (22, 7, -8, -23)]
    return [
        feet(45, -26, 30), block(-22, -28, 50, 18, 4, NIGHT),
        line("M-12-19v7M-3-19v7M6-19v7M15-19v7", CHROME.shade, 2),
        path("M-26-31Q-26-41-10-42L30-44V-26H-21Q-26-26-26-31Z", CHROME.fill, CHROME.line, 2),
        ellipse(30, -35, 5, 9, RED.ball, CHROME.line, 2), block(-42, 0, 88, 39, 11, RED),
        block(-46, -14, 92, 19, 8, GOLD),
        place(14, -4.5, path(flame(46, 6.5), RED.base), path(flame(24, 3), ORANGE.light)),
        headers, pipe("M-26 30H-56", 12), ellipse(-58, 30, 4.6, 8, NIGHT.base, CHROME.line, 2),
        belt_drive((45, -12), (50, 24), 9.5, BLUE),
    ]


def star_drive():
    """A golden turbine around a captive star."""
    hull = "M-44-19C-20-36 24-36 48-27V33C24 42-20 42-44 25Z"
    rings = [line(f"M{-37 + i * 4} -40Q{-45 + i * 4} 3 {-37 + i * 4} 46", ramp.base, 4.4)
             for i, ramp in enumerate(RAINBOW)]
    lamps = ((15, RED), (22, GREEN), (29, BLUE))
    return [
        feet(47, -18, 26), place(-46, 3, path(flame(21, 17), BLUE.base, BLUE.shade),
                                 path(flame(14, 9), WHITE)),
        pipe("M-22-20V-32Q-22-38-28-40", 7), pipe("M-6-24V-34Q-6-41-13-43", 7),
        block(8, -40, 28, 16, 6, GOLD), [bead(x, -35, 2.6, ramp) for x, ramp in lamps],
        rect(-51, -16, 12, 38, 5, GOLD.fill, GOLD.line, 2), path(hull, VIOLET.fill),
        clipped(hull, rings), line(hull, VIOLET.line, 2), streak("M-8-25Q12-29 32-25", 3),
        ellipse(48, 3, 13, 32, GOLD.fill, GOLD.line, 2),
        ellipse(50, 3, 7.5, 25, NIGHT.fill, GOLD.line),
        place(50, 3, [place(0, 0, path("M0 0Q-10-12-4-23Q4-25 7-22Q0-12 0 0Z", CHROME.base),
                            angle=angle) for angle in range(0, 360, 45)], scale=(0.28, 1)),
        path("M50-6Q62-4 65 3Q62 10 50 12Q46 3 50-6Z", RED.ball, RED.line, 1.8),
        circle(8, 6, 23, GOLD.ball, GOLD.line, 2), circle(8, 6, 17.5, BLUE.ball, GOLD.line),
        halo(8, 6, 17, WHITE), star(8, 6.6, 15),
        [bead(*polar(20.3, angle, 8, 6), 1.6, PINK) for angle in range(0, 360, 45)],
        sparkle(22, -10, 7),
    ]


def puff(ramp, *emblem):
    """A puff of exhaust."""
    balls = ((-15, 5, 9), (-9, -9, 10), (6, -11, 12), (15, 2, 9), (8, 13, 9.5), (-6, 14, 8),
             (0, 1, 15))
    light = linear(ramp.light, ramp.base, start=(0, -20), end=(0, 16), absolute=True)
    return [[circle(x, y, radius + 1.4, ramp.line) for x, y, radius in balls],
            [circle(x, y, radius, ramp.shade) for x, y, radius in balls],
            [circle(x - 1, y - 1.8, radius - 1.8, light) for x, y, radius in balls], emblem]


ENGINES = ((putt_putt, 100, 73), (twin, 120, 110), (supercharged, 140, 101), (star_drive, 145, 105))
SMOKES = (
    (Ramp("#f1effb", "#dcd8f0", "#bdb6df", "#948cc8"),),
    (Ramp(WHITE, "#eefaff", "#b4e6ff", "#6cb8f4"),),
    (Ramp(GOLD.light, GOLD.base, ORANGE.base, ORANGE.shade), path(bolt_path(11), WHITE, WHITE)),
    (Ramp("#fff0fa", PINK.light, VIOLET.light, VIOLET.base), star(0, 1, 10, width=1)),
)

for level, ((draw, width, height), smoke) in enumerate(zip(ENGINES, SMOKES), start=1):
    register_with_glow(f"{FOLDER}engine_shop/engine_{level}", width, height, draw)
    centred(f"{FOLDER}tank_shop/smoke_{level}.png", 53, 50, *smoke)(puff)


@centred(FOLDER + "engine_shop/engine_4_particle.png", 30, 30)
def glitter():
    """What the star drive scatters."""
    return [halo(0, 0, 15, GOLD.base), sparkle(0, 0, 15, GOLD.base), sparkle(0, 0, 10)]
