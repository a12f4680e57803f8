"""The workbench, the shadows on it and the hooks that lift the car."""

from pictures.kit import *

from . import FOLDER
from .common import bead, block, centred


@picture(FOLDER + "painting_room/desk.png", 704, 59)
def desk():
    """A wooden top on which the goods stand, over a row of drawers."""
    grain = [line(f"M{x} {y}q20-2 44 0t40 0", "#e8ae62", 1, opacity=0.55)
             for x, y in zip(range(-10, 704, 67), (7, 19, 11, 23) * 3)]
    drawers = [[block(6 + i * 88, 41, 76, 26, 7, ramp, 1.5), bead(44 + i * 88, 52, 4, CREAM)]
               for i, ramp in enumerate((PINK, BLUE, GOLD, TEAL) * 2)]
    return [
        rect(0, 30, 704, 29, 0, linear("#9a68e0", "#c9a2f8")), drawers,
        rect(0, 35, 704, 4, 0, VIOLET.line, opacity=0.3),
        rect(-4, 1, 712, 35, 0, linear("#f8cb86", "#ffe9b8", "#ffe2a4"), BROWN.shade), grain,
        rect(0, 28, 704, 7.3, 0, linear("#f7b865", "#dd8a3c")), line("M0 28H704", "#fff8e0", 1.6),
    ]


@centred(FOLDER + "painting_room/shadow.png", 50, 11, 50, 11)
@centred(FOLDER + "wheel_shop/shadow.png", 130, 12, 130, 12)
def bench_shadow(width, height):
    """The shadow of something on the bench; the game multiplies it in."""
    return contact_shadow(0, 0, width / 2, height / 2, "#8c4a50", 0.7)


@picture(FOLDER + "wheel_shop/hook.png", 35, 425)
def hook():
    """A chain, a striped block and a hook that cradles an axle at the height 397."""
    rings = [[rect(11, y, 13, 22, 6.5, None, CHROME.line, 6),
              rect(11, y, 13, 22, 6.5, None, CHROME.fill, 3.2)] for y in range(-6, 312, 28)]
    links = [tube(f"M17.5 {y + 19}v12", CHROME, 3.4, 1.4) for y in range(-6, 312, 28)]
    casing = rect(3, 326, 29, 36, 11)
    stripes = [line(f"M0 {y}l35-18", RED.base, 6) for y in range(338, 380, 14)]
    return [
        rings, links,
        tube("M17.5 358V376C17.5 385 6 385 6 398C6 415 29 415 29 397", CHROME, 7, 1.8),
        rect(3, 326, 29, 36, 11, GOLD.fill), clipped(casing, stripes),
        rect(3, 326, 29, 36, 11, FORM, GOLD.line, 2), bead(17.5, 344, 5.5, CHROME),
    ]
