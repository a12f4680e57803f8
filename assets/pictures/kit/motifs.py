"""Small drawings that recur all over the game."""

import random

from .geometry import arc, drips, polar, star_path
from .palette import GOLD, WHITE, Ramp
from .svg import OUTLINE, circle, ellipse, group, join, line, linear, path, place, radial, shared

__all__ = [
    "ICING", "SPRINKLES", "coin", "contact_shadow", "drip_stops", "icing", "plump", "shine",
    "sparkle", "sprinkles", "star", "streak", "tube",
]

ICING = Ramp("#ffffff", "#fff0f8", "#ffe3f2", "#f3b0d6")
SPRINKLES = ("#ffe94d", "#5fd0ff", WHITE, "#ff6cb3", "#9dff7a", "#b77cff")


def streak(d, width=2, dot=None, opacity=0.85):
    """A white highlight along a path, with a dot at the point `dot`."""
    return group(line(d, WHITE, width), dot and circle(*dot, width * 0.55, WHITE), opacity=opacity)


def shine(x, y, radius, width=None, opacity=0.85):
    """The streak and dot of something round, at `radius` from its centre."""
    return streak(arc(x, y, radius, -72, -26), width or radius * 0.16, polar(radius, -8, x, y),
                  opacity)


def contact_shadow(x, y, rx, ry, colour="#4b2a94", opacity=0.55):
    """The soft patch under something that stands on the ground."""
    fade = radial((0, colour, opacity), (0.6, colour, opacity * 0.55), (1, colour, 0))
    return ellipse(x, y, rx, ry, fade)


def plump(d, fill, outline, swell, width=OUTLINE):
    """A shape grown by `swell` all round, which rounds its corners, and then outlined."""
    return path(d, outline, outline, 2 * (swell + width)) + path(d, fill, fill, 2 * swell)


def tube(d, ramp, thickness, width=OUTLINE):
    """A round pipe along a path."""
    return join(
        line(d, ramp.line, thickness + 2 * width), line(d, ramp.shade, thickness),
        place(-thickness * 0.07, -thickness * 0.11, line(d, ramp.base, thickness * 0.72)),
        place(-thickness * 0.13, -thickness * 0.2, line(d, ramp.light, thickness * 0.24)))


def icing(xs, top, base, depths, ramp=ICING, shadow="#a85a3a"):
    """A band of icing from `top` down to its drips, to be clipped to whatever it covers."""
    d = f"M{drips(xs, base, depths)}V{top}H{xs[0]}Z"
    return place(1, 2.5, path(d, shadow, opacity=0.3)) + path(d, ramp.fill, ramp.line, 1)


def drip_stops(left, right, lobe, seed=0, gap=(0.55, 0.72)):
    """Uneven `xs` for `drips` between two edges: lobes about `lobe` wide, and between them
    narrower stretches of `gap` times that."""
    dice = random.Random(seed)
    xs = [left]
    while xs[-1] < right:
        xs.append(xs[-1] + lobe * dice.uniform(*((0.8, 1.25) if len(xs) % 2 else gap)))
    return xs


def sprinkles(spots, length=4, colours=SPRINKLES):
    """Sugar strands, one at each (x, y) or (x, y, angle); those without an angle lie every which
    way."""
    return join(
        place(x, y, line(f"M{-length / 2} 0h{length}", colours[i % len(colours)], length * 0.55),
              angle=turn[0] if turn else i * 67 + 25) for i, (x, y, *turn) in enumerate(spots))


def sparkle(x, y, radius, colour=WHITE, **attributes):
    """A four-pointed twinkle."""
    d = "M0-10Q1.6-1.6 10 0Q1.6 1.6 0 10Q-1.6 1.6-10 0Q-1.6-1.6 0-10Z"
    return place(x, y, path(d, colour), scale=radius / 10, **attributes)


def star(x, y, radius, ramp=GOLD, angle=0, width=OUTLINE):
    """A plump, glossy star that reaches `radius` from its centre."""
    scale = radius / 35
    d = star_path(25, 14)
    fill = linear(ramp.light, ramp.base, ramp.shade, start=(0, -30), end=(0, 34), absolute=True)
    return place(x, y, plump(d, fill, ramp.line, 7.5, width / scale),
                 streak("M-23-9L-11-11.5L-3-24", 3.6), scale=scale, angle=angle)


def coin(x, y, radius, angle=0):
    """The game's gold coin."""
    emblem = star_path(11, 5.6)
    drawing = shared(
        circle(0.5, 1.5, 24, "#ee8e0c", GOLD.line, 3),
        circle(-0.5, -1, 24, GOLD.fill, GOLD.line, 3),
        circle(-0.5, -1, 17, linear("#ffa412", "#ffd53a"), "#f09410", 1.6),
        place(0.1, 1.2, path(emblem, "#e07f08", "#e07f08", 3.5)),
        place(-0.5, -0.6, path(emblem, "#fff7ae", "#fff7ae", 3.5)),
        line(arc(-0.5, -1, 20.4, -73, -14), WHITE, 3))
    return place(x, y, drawing, scale=radius / 27, angle=angle)
