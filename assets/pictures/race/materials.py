"""The materials and building blocks that the landscapes are made of."""

import random

from ..kit import *

WORLDS = "images/worlds/"

CHOCOLATE = Ramp("#c98556", "#96522e", "#6e3422", "#4a1f1c")
CARAMEL = Ramp("#ffd27a", "#f5a23c", "#d9772a", "#9c4a1c")
WAFER = Ramp("#ffeab0", "#ffd080", "#eea552", "#a8622a")
SAND = Ramp("#fff3b8", "#ffdc7a", "#f2b24c", "#b9762a")
SNOW = Ramp("#ffffff", "#f4f8ff", "#c6d4fa", "#7f8fd8")
PINE = Ramp("#5fe8a2", "#17bd7c", "#088f72", "#086b5c")
MINT = Ramp("#e2fff2", "#9cf2d0", "#52d4b0", "#1c8f7c")
CANDYFLOSS = Ramp("#fff0f8", "#ffbfe2", "#f78ac6", "#bf3f8c")
STONE = Ramp("#e6dcfa", "#b3a6de", "#8878c2", "#54468f")

def prop(name, width, height):
    """Decorates a function that draws a standing thing, with the origin under its foot."""
    def decorate(draw):
        register(f"{WORLDS}{name}.png", width, height, lambda: place(width / 2, height, draw()))
        return draw
    return decorate


def props(width, height, members):
    """Like `prop`, for several variants: `members` maps each name to the function's argument."""
    def decorate(draw):
        for name, argument in members.items():
            prop(name, width, height)(lambda argument=argument: draw(argument))
        return draw
    return decorate


def solid(d, ramp, *markings, fill=None, pen=OUTLINE):
    """An outlined shape with markings that stay inside it."""
    return join(path(d, fill or ramp.fill), markings and clipped(d, markings),
                line(d, ramp.line, pen))


def oval(x, y, rx, ry):
    """An ellipse as path data."""
    radii = f"{number(rx)} {number(ry)}"
    return (f"M{point((x - rx, y))}A{radii} 0 1 1 {point((x + rx, y))}"
            f"A{radii} 0 1 1 {point((x - rx, y))}Z")


def bead(x, y, radius, ramp, pen=1):
    """A small glossy ball."""
    return join(circle(x, y, radius, ramp.ball, ramp.line, pen),
                circle(x - radius * 0.33, y - radius * 0.38, radius * 0.27, WHITE, opacity=0.9))


def cherry(x, y, radius, pen=1):
    """A cherry with its stalk."""
    stalk = line("M0-.8Q.1-1.7.8-2", GREEN.line, 0.24)
    return place(x, y, stalk, scale=radius) + bead(x, y, radius, RED, pen)


def scatter(seed, count, left, top, right, bottom):
    """Points spread evenly but irregularly over a box."""
    dice = random.Random(seed)
    points = []
    for _ in range(count):
        tries = [(dice.uniform(left, right), dice.uniform(top, bottom)) for _ in range(8)]
        points.append(max(tries, key=lambda p: min(
            ((p[0] - x) ** 2 + (p[1] - y) ** 2 for x, y in points), default=0)))
    return points


def lattice(left, top, right, bottom, step, colour, pen, **attributes):
    """The diagonal grooves of a waffle."""
    rise = bottom - top
    starts = [left - rise + i * step for i in range(int((right - left + rise) / step) + 1)]
    d = "".join(polygon([(x, top), (x + rise, bottom)], False)
                + polygon([(x, bottom), (x + rise, top)], False) for x in starts)
    return line(d, colour, pen, **attributes)


def billows(balls, ramp, pen=OUTLINE):
    """Balls (x, y, radius), listed back to front, that share one outline."""
    return join(
        pen and (circle(x, y, radius + pen, ramp.line) for x, y, radius in balls),
        (circle(x, y, radius, ramp.ball) for x, y, radius in balls))


def candy_cane(d, thickness, colour=RED, pen=OUTLINE):
    """A striped stick of rock along a path."""
    return join(
        line(d, colour.line, thickness + 2 * pen), line(d, "#fff6fa", thickness),
        line(d, colour.base, thickness, stroke_linecap="butt",
             stroke_dasharray=f"{number(thickness * 0.75)} {number(thickness * 0.75)}"),
        place(thickness * 0.28, thickness * 0.1,
              line(d, colour.line, thickness * 0.36, opacity=0.2)),
        place(-thickness * 0.2, -thickness * 0.14, line(d, WHITE, thickness * 0.18, opacity=0.7)))


def smile(x, y, size, asleep=False):
    """A friendly face whose eyes are `size` to each side of (x, y)."""
    def eye(side):
        if asleep:
            return line(f"M{side * 10 - 4}-1q4 5 8 0", FACE_INK, 1.8)
        return [ellipse(side * 10, 0, 3.3, 4.2, FACE_INK), circle(side * 10 - 1, -1.6, 1.4, WHITE)]

    cheeks = (ellipse(side * 16, 7, 4.4, 2.8, "#ff6c9c", opacity=0.6) for side in (-1, 1))
    mouth = "M-5 5.5H5Q6.4 5.5 6 7A6.1 6.1 0 0 1-6 7Q-6.4 5.5-5 5.5Z"
    return place(x, y, cheeks, eye(-1), eye(1), path(mouth, "#8c1650"),
                 clipped(mouth, ellipse(0, 12, 4.2, 3, "#ff6c94")), scale=size / 10)


def flower(x, y, radius, colour=WHITE):
    """A daisy seen from the front."""
    return place(x, y, (circle(*polar(6.5, angle), 5, colour) for angle in range(0, 360, 72)),
                 circle(0, 0, 4, GOLD.ball), scale=radius / 11.5)


def pennant(x, y, height, ramp, pen=1):
    """A little flag on a pole that stands at (x, y)."""
    cloth = path("M0-10Q3-11 8-7.5Q3-5 0-5Z", ramp.fill, ramp.line, pen * 8 / height)
    return place(x, y, line("M0 0V-10.5", BROWN.line, pen * 11 / height), cloth, scale=height / 10)
