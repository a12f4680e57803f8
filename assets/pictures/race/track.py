"""The road and what belongs to it: bridges, water, signs and the arch."""

from ..kit import *
from .backdrop import swell
from .materials import *
from .obstacles import soap_bubble

ROADS = {
    1: Ramp("#fff4cf", "#ffd98e", "#f0b868", "#b87638"),
    2: Ramp(WHITE, "#fff0f8", "#ffc9e6", "#c8408c"),
    3: Ramp("#ffd9a0", "#f0a050", "#d97c34", "#a0521e"),
    4: Ramp("#e6d4ff", "#b794ff", "#9468ec", "#5c3cb8"),
    5: Ramp("#ffd0e6", "#ff8cc0", "#f060a4", "#b02c74"),
    6: Ramp("#fff0b8", "#ffc85c", "#f09c30", "#7a3414"),
    7: Ramp(WHITE, "#fff8e0", "#ffdca0", "#d08a2c"),
    8: Ramp("#fff3c0", "#ffdc80", "#f0b450", "#8c3c40"),
    9: Ramp("#f0fffc", "#a0f0f0", "#60cce6", "#3a80c0"),
    10: Ramp(WHITE, "#ffd6e8", "#ff9cc6", "#8c2448"),
}


@family(WORLDS + "path_{}.png", 40, 6, ROADS)
def road(ramp):
    """A strip of road. Its segment is the middle two thirds; longer ends stick out in a bend."""
    bands = ((5.4, 0.6, 4.8, ramp.line), (4.8, 1.3, 3.4, ramp.shade), (4.8, 1.3, 2.7, ramp.base),
             (4.8, 1.3, 1.2, ramp.light))
    return [(rect(x, y, 40 - 2 * x, height, 0, colour) for x, y, height, colour in bands),
            ellipse(17, 3.3, 1.8, 0.55, ramp.shade), ellipse(24, 2.9, 1, 0.5, ramp.shade)]


FRILLS = {
    1: ("#86f57c", "#22b548"),
    2: ("#ffc0e2", "#ee5c9e"),
    3: ("#ffe894", "#dc9632"),
    4: ("#ffffff", "#a2b2ee"),
    5: ("#d4fa96", "#62b83c"),
    6: ("#c87438", "#76300e"),
    7: ("#fff6a0", "#f5b428"),
    8: ("#ffd486", "#d67c2c"),
    9: ("#ffffff", "#a2b8ee"),
    10: ("#cc7030", "#6e260a"),
}


@family(WORLDS + "frill_{}.png", 44, 18, FRILLS)
def frill(colours):
    """The scalloped icing under the road: two scallops to a segment, whose ends lie at 2 and 42."""
    def scallops(depth):
        return f"M-18 2V{depth}" + "q10 10 20 0" * 4 + "V2Z"

    icing, shadow = colours
    return [path(scallops(12), shadow), path(scallops(9.5), icing), rect(0, 2, 44, 5, 0, shadow)]


@picture(WORLDS + "path_bridge_green.png", 15, 15)
def mint_board():
    """One of a string of round mints."""
    return [circle(7.5, 9.6, 4.9, GREEN.ball, GREEN.line, 1), circle(7.5, 9.6, 1.5, CREAM.base),
            line(arc(7.5, 9.6, 3.3, -80, -15), WHITE, 1, opacity=0.85)]


@picture(WORLDS + "path_bridge_orange.png", 26, 12)
def wafer_board():
    """A wafer plank."""
    d = rounded_polygon([(2, 1), (24, 1), (24, 11), (2, 11)], 3.5)
    return solid(d, ORANGE, lattice(0, 0, 26, 12, 6, ORANGE.shade, 0.9),
                 line("M5 3H13", WHITE, 1.3, opacity=0.8), pen=1.2)


@picture(WORLDS + "path_bridge_pink.png", 26, 12)
def marshmallow_board():
    """A marshmallow plank with a cream filling."""
    d = rounded_polygon([(2, 1), (24, 1), (24, 11), (2, 11)], 5)
    return solid(d, PINK, rect(0, 5, 26, 2.6, 0, "#fff6fa"),
                 line("M6 3H12", WHITE, 1.2, opacity=0.85), pen=1.2)


@picture(WORLDS + "water_1.png", 400, 150)
def far_water():
    """The pool behind the car. Its surface lies just under the banks."""
    return path(swell(23, 400, 50, 2.5), linear((0, "#4fc8f7"), (0.2, "#1f8ce8")), "#c8f6ff", 1.5)


@picture(WORLDS + "water_2.png", 400, 150)
def near_water():
    """The pool before the car, which shows through it."""
    d = swell(28, 400, 40, 3, 12)
    fill = linear((0, "#8ff0fa", 0.6), (0.16, "#2aa6ee", 0.75))
    return [path(d, fill, WHITE, 2),
            (circle(x, y, 1.2 + i % 3 * 0.6, None, WHITE, 0.7, opacity=0.7)
             for i, (x, y) in enumerate(scatter(2, 26, 40, 36, 360, 90)))]


def droplet(ramp, pen):
    """A drop about the origin, 24 wide, its tip up."""
    return [path("M0-22C5-14 12-8 12 0A12 12 0 0 1-12 0C-12-8-5-14 0-22Z", ramp.ball, ramp.line,
                 pen), ellipse(-4.5, -2, 2.2, 4.2, WHITE, angle=14)]


@picture(WORLDS + "water_particle.png", 8, 19)
def spray():
    """A drop thrown up by the wheels."""
    water = Ramp(WHITE, "#9fe9ff", "#4fc0f7", "#2a8ce0")
    return place(4, 12, droplet(water, 2), scale=(0.29, 0.5))


def signpost(ramp, *emblem):
    """A round road sign on a striped pole, its emblem drawn about the origin."""
    return [contact_shadow(16.5, 66, 11, 3), candy_cane("M16.5 64V28", 4, ramp, 1.1),
            circle(16.5, 16.5, 15.4, ramp.fill, ramp.line, 1.3),
            circle(16.5, 16.5, 11.6, linear(WHITE, CREAM.base), ramp.shade, 0.8),
            place(16.5, 16.5, clipped(circle(0, 0, 11.2), emblem)),
            line(arc(16.5, 16.5, 13.4, -75, -25), WHITE, 1.4, opacity=0.85)]


@picture(WORLDS + "sign_1.png", 33, 70)
def bridge_sign():
    """Warns of a bridge."""
    return signpost(ORANGE, rect(-12, 5, 24, 8, 0, BLUE.base),
                    line("M-9-2Q0-11 9-2M-9-2V2M-4.5-5.3V0M0-6.5V-1M4.5-5.3V0M9-2V2",
                         BROWN.line, 1.1),
                    path("M-12 3Q0-7 12 3V8H5.5A5.5 6 0 0 0-5.5 8H-12Z", BROWN.fill,
                         BROWN.line, 0.9))


@picture(WORLDS + "sign_2.png", 33, 70)
def bubble_sign():
    """Warns of bubbles."""
    return signpost(VIOLET, circle(0, 0, 12, BLUE.shade), soap_bubble(-3, 2.5, 6),
                    soap_bubble(4.5, -4, 4.2), soap_bubble(6, 4.5, 2.4))


@picture(WORLDS + "sign_3.png", 33, 70)
def water_sign():
    """Warns of water."""
    return signpost(BLUE, path(swell(4, 20, 9, 2, 8), BLUE.base, BLUE.shade, 1),
                    place(0, -3, droplet(BLUE, 2), scale=0.3))


def arch_post(x, foot, thickness):
    """A candy pillar on an iced plinth."""
    reach = thickness * 0.95
    plinth = rounded_polygon([(x - reach, foot), (x - reach + 2, foot - 15),
                              (x + reach - 2, foot - 15), (x + reach, foot)], 4)
    return [candy_cane(f"M{x} {foot - 10}V36", thickness),
            solid(plinth, GOLD, line(f"M{number(x - reach + 5)} {foot - 11}h6", WHITE, 1.8))]


@picture(WORLDS + "start_finish_2.png", 120, 190)
def arch_back():
    """The far pillar, which the car passes in front of."""
    return [arch_post(101, 177, 9), pennant(101, 28, 20, BLUE), bead(101, 30, 7.5, GOLD, 1.3)]


@picture(WORLDS + "start_finish_1.png", 120, 190)
def arch_front():
    """The near pillar and the chequered banner."""
    def top(x):
        return 34 + (x - 18) * 0.02 - 13 * (1 - ((x - 59) / 41) ** 2)

    def cell(column, row):
        left, right = 18 + column * 8.2, 26.2 + column * 8.2
        return polygon([(x, top(x) + (row + drop) * (9 - (x - 18) * 0.016))
                        for x, drop in ((left, 0), (right, 0), (right, 1), (left, 1))])

    xs = [18 + i * 8.2 for i in range(11)]
    upper = smooth([(x, top(x)) for x in xs], False)
    lower = [(x, top(x) + 3 * (9 - (x - 18) * 0.016)) for x in xs]
    squares = (path(cell(column, row), INK if (column + row) % 2 else WHITE)
               for column in range(10) for row in range(3))
    flags = (path(rounded_polygon([a, b, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 12)], 1.5),
                  ramp.fill, ramp.line, 0.8)
             for a, b, ramp in zip(lower, lower[1:], (PINK, GOLD, GREEN, BLUE, ORANGE) * 2))
    return [flags, squares, tube(upper, GOLD, 3, 1), tube(smooth(lower, False), GOLD, 2.6, 1),
            star(60, 16, 14), contact_shadow(18, 186, 18, 4), arch_post(17, 187, 12),
            pennant(17, 25, 21, PINK), bead(17, 30, 9.5, GOLD, OUTLINE)]
