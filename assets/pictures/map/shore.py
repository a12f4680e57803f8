"""What every island is built from: a slab of something sweet, standing in foam."""

import math
from typing import NamedTuple

from ..kit import *
from ..race.materials import *

MAP = "images/map_worlds/"

# Outlines on the map are finer than in the race, since everything on it is small.
PEN = 1


def centred(name, width, height):
    """Decorates a function that draws a map picture about its centre."""
    def decorate(draw):
        register(f"{MAP}{name}.png", width, height, lambda: place(width / 2, height / 2, draw()))
        return draw
    return decorate


def model(x, y, scale, draw, *arguments, angle=0):
    """A prop of the race in miniature, its outline kept as strong as the map's."""
    return place(x, y, draw(*arguments, pen=0.85 * PEN / scale), scale=scale, angle=angle)


class Slab(NamedTuple):
    """A round cake seen from above and in front: its top is an ellipse about (0, y)."""

    y: float
    rx: float
    ry: float
    depth: float

    def front(self, x):
        """The height of the top's near edge."""
        return self.y + self.ry * math.sqrt(max(0, 1 - (x / self.rx) ** 2))

    def band(self, drop):
        """The line that runs round the side, `drop` below the top."""
        y = self.y + drop
        return f"M{-self.rx} {y}A{self.rx} {self.ry} 0 0 0 {self.rx} {y}"

    def around(self, count, drop=0, reach=1):
        """Points along the near half of the side, from both ends to the front."""
        angles = sorted((-82 + 164 * i / (count - 1) for i in range(count)), key=abs, reverse=True)
        return [(self.rx * reach * math.sin(math.radians(a)),
                 self.y + drop + self.ry * reach * math.cos(math.radians(a))) for a in angles]

    def side(self, ramp, *markings):
        """The wall of the slab."""
        d = f"{self.band(self.depth)}V{self.y}H{-self.rx}Z"
        return solid(d, ramp, markings, fill=ramp.across, pen=1.2)

    def top(self, ramp, inset=0):
        """The flat top, or a lawn that lies `inset` within its edge."""
        return ellipse(0, self.y - inset * 0.15, self.rx - inset, self.ry - inset * 0.5, ramp.fill,
                       mix(ramp.shade, ramp.line, 0.6), PEN)

    def iced(self, ramp, depths=(2.5, 5, 2, 4.5, 3)):
        """Icing over the top that runs down the side."""
        rx = self.rx + 1.5
        xs = [rx * math.sin(math.radians(-90 + 180 * (i + 0.14 * (i % 2)) / 17))
              for i in range(18)]
        xs[-1] = rx
        edge = drips(xs, lambda x: self.front(x * self.rx / rx) + 2.5, depths)
        d = f"M{edge}V{self.y}A{rx} {self.ry + 1} 0 0 0 {-rx} {self.y}Z"
        gleam = [(x * self.rx, self.front(x * self.rx) - 0.3) for x in (-0.9, -0.8, -0.66)]
        return [clipped(f"{self.band(self.depth)}V{self.y}H{-self.rx}Z",
                        place(0.8, 2, path(d, "#5a2030", opacity=0.25))),
                path(d, ramp.fill, ramp.line, 1.1), streak(smooth(gleam, False), 1.6)]

    def shallows(self):
        """The pale water round the foot."""
        return ellipse(0, self.y + self.depth - 1, self.rx + 7.5, self.ry + 5.5, "#b6f6f8",
                       opacity=0.6)

    def foam(self):
        """The surf that breaks on the near side."""
        puffs = [(x, y, 3.5 + math.sin(x * 1.7)) for x, y in self.around(25, self.depth + 0.5)]
        return [(ellipse(x, y + 1, size * 1.45, size * 0.8, "#b6e4ff") for x, y, size in puffs),
                (ellipse(x, y, size * 1.4, size * 0.72, WHITE) for x, y, size in puffs)]

    def afloat(self, ramp, *markings):
        """The wall of a slab that stands in the sea."""
        return [self.shallows(), self.side(ramp, *markings), self.foam()]


def lane(x, y, foot, ramp):
    """A lane that winds from a door at (x, y) to the shore at the height `foot`."""
    d = "M-3 0C-12 4-2 7 3 9C8 12-2 15-10 17L-11 20H7C20 14 22 8 10 5C3 3 1 2 3 0Z"
    return place(x, y, path(d, ramp.fill, ramp.line, 0.7), scale=(1, (foot - y) / 20))


def door(x, y, width, height, fill, frame):
    """An arched opening that stands on (x, y)."""
    radius = width / 2
    return path(f"M{x - radius} {y}V{y - height + radius}a{radius} {radius} 0 0 1 {width} 0V{y}Z",
                fill, frame, PEN)
