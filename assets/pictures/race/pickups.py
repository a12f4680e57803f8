"""What the car collects."""

import math

from ..kit import *
from .track import droplet

# How far the coin has turned in each frame of the sheet. The game plays frames 6, 2, 3, 4 and 1.
COIN_TURNS = (148, 32, 68, 112, 90, 0)


@picture("images/ui/coin_sprite.png", 28, 178)
def spinning_coin():
    """Half a turn of the coin."""
    def frame(turn):
        squash = max(abs(math.cos(math.radians(turn))), 0.08)
        depth = 2 * math.sin(math.radians(turn)) * (1 if turn <= 90 else -1)
        half = abs(depth) + 11.6 * squash
        edge = turn and element("rect", x=-half, y=-11.8, width=2 * half, height=23.6,
                                rx=11.6 * squash, ry=11.8, fill="#f59c14", stroke=GOLD.line,
                                stroke_width=1.2)
        return [edge, place(-depth, 0, coin(0, 0, 13), scale=(squash, 1))]

    return [place(15, 15 + 30 * i, frame(turn)) for i, turn in enumerate(COIN_TURNS)]


@picture("images/ui/fuel_can.png", 40, 47)
def fuel_can():
    """A red can with a golden drop on it."""
    body = ("M-22-36H10Q16-36 20-31L29-20Q32-16 32-10V26Q32 38 20 38H-20Q-32 38-32 26V-26"
            "Q-32-36-22-36Z")
    handle = "M-17-27A4.5 4.5 0 0 0-17-18H5A4.5 4.5 0 0 0 5-27Z"
    cap = place(23, -29, rect(-7, -10, 14, 14, 2, GOLD.shade, GOLD.line, 3),
                rect(-11, -19, 22, 12, 5, GOLD.fill, GOLD.line, 3), line("M-6-15H1", WHITE, 2.4),
                angle=42)
    return place(18, 26.6, cap, path(body + handle, RED.fill, RED.line, 3.2, fill_rule="evenodd"),
                 line("M28 0V24Q28 34 18 34H-20", RED.line, 4, opacity=0.25),
                 rect(-21, -11, 42, 40, 10, RED.shade, opacity=0.6),
                 place(0, 14, droplet(GOLD._replace(line="#fff8d8"), 2.4)),
                 streak("M-26.5-6V-24Q-26.5-31.5-19-31.5", 3.4, (-26.5, 2)), scale=0.49)
