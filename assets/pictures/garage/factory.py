"""The factory hall, its conveyor belts and the map on its wall."""

from typing import NamedTuple

from pictures.kit import *

from . import FOLDER
from .common import NIGHT, bead, block, centred, gauge, gear, halo
from .stickers import cloud
from .wall import paint_pot, tiled_floor

HALL = FOLDER + "factory/"
WIDTH, HEIGHT = 704, 360
GALLERY = 190
FLOOR = 300


def bricks(top, bottom, colour):
    """A scatter of bricks that stand out from a wall."""
    return [rect(x + row % 2 * 17, y, 30, 11, 3.5, colour)
            for row, y in enumerate(range(top, bottom, 14))
            for column, x in enumerate(range(-14, WIDTH, 34)) if (column * 5 + row * 3) % 7 < 3]


def round_window(x):
    """A window with sky and hills behind it, high enough to stay clear of the cars."""
    d = arc(0, 0, 25, 0, 359.9) + "Z"
    view = [path(d, linear("#6cc8ff", "#e2f8ff")), cloud(x % 23 - 11, -9, 0.55),
            ellipse(-14, 26, 24, 18, "#f8cfe0"), ellipse(15, 28, 26, 16, "#a6f29a")]
    return place(x, 78, place(2, 3, line(d, INK, 8, opacity=0.12)), clipped(d, view),
                 line("M0-25V25M-25 0H25", WHITE, 2.4), line(d, "#3f6fd0", 8), line(d, WHITE, 5.5))


def hanging_lamp(x, ramp):
    """A lamp under the roof."""
    return place(x, 0, halo(0, 64, 28, "#fffbe8", 0.7), line("M0 20V46", NIGHT.light, 1.6),
                 circle(0, 60, 5.5, GOLD.light),
                 path("M-15 59C-14 40 14 40 15 59Z", ramp.ball, ramp.line, 1),
                 streak("M-9 54Q-7 49-3 48", 1.8))


def girder(y, height, ramp):
    """A riveted beam across the hall."""
    rivets = [circle(x, y + height / 2, 1.8, ramp.light, ramp.shade, 0.8)
              for x in range(11, WIDTH, 22)]
    return [rect(0, y + height, WIDTH, 5, 0, INK, opacity=0.14),
            rect(-3, y, WIDTH + 6, height, 0, ramp.fill, ramp.line, 1), rivets]


def car_machine():
    """The friendly machine in the middle of the hall that makes the cars."""
    eyes = [[circle(x, 244, 8.5, WHITE, FACE_INK, 1.2), circle(x, 245, 5.4, FACE_INK),
             circle(x - 1.8, 242.6, 2, WHITE), ellipse(x * 1.7, 257, 4.6, 3, PINK.light)]
            for x in (-12, 12)]
    return place(
        WIDTH / 2, 0, contact_shadow(0, 318, 66, 9),
        tube("M-34 262H-52Q-60 262-60 254V204", PINK, 8, 1),
        tube("M34 280H54Q62 280 62 272V204", TEAL, 8, 1), gear(-38, 292, 17, GOLD),
        gear(38, 238, 15, ORANGE), rect(-12, 200, 24, 22, 0, CHROME.across, CHROME.line, 1),
        block(-38, 216, 76, 98, 18, BLUE, 1.2),
        rect(-29, 228, 58, 42, 13, CREAM.fill, BLUE.line, 1),
        eyes, path("M-8 257Q0 260 8 257C6 268-6 268-8 257Z", RED.shade, FACE_INK, 1.2),
        gauge(-15, 288, 11, 40), [bead(6 + i * 10, 283, 3.8, ramp)
                                  for i, ramp in enumerate((RED, GOLD, GREEN))],
        line("M4 294H28M4 299H28", BLUE.line, 1.8), block(-44, 307, 88, 12, 5, VIOLET, 1))


def crate(x, y, size):
    """A wooden box, standing on (x, y)."""
    return place(x, y, rect(-17, -32, 34, 32, 3, BROWN.fill, BROWN.line, 1),
                 rect(-12, -27, 24, 22, 1, BROWN.base, BROWN.shade, 1),
                 star(0, -16, 8, CREAM, width=0.8), scale=size)


def shutter(x):
    """A rolling door on the ground floor."""
    slats = "".join(f"M-52 {y}H52" for y in range(234, FLOOR, 10))
    return place(x, 0, rect(-58, 218, 116, 90, 12, CREAM.fill, CREAM.line, 1),
                 rect(-52, 224, 104, 84, 7, linear("#c4b2f0", "#e2d8fb"), "#a98ae0", 1),
                 line(slats, "#a98ae0", 1))


@picture(HALL + "factory.png", WIDTH, HEIGHT)
def hall():
    """Two storeys; the upper belts rest on the gallery."""
    bunting = [path(f"M{x} 31h15l-7.5 13Z", (PINK, GOLD, TEAL, CREAM)[i % 4].base)
               for i, x in enumerate(range(2, WIDTH, 22))]
    return [
        rect(0, 0, WIDTH, GALLERY, 0, linear("#4f96ee", "#7cc4f4")),
        bricks(36, GALLERY, "#ffffff22"),
        rect(0, GALLERY, WIDTH, FLOOR - GALLERY, 0, linear("#e58fc4", "#f8bcd8")),
        bricks(GALLERY + 16, FLOOR, "#ffffff38"), [shutter(x) for x in (150, 554)],
        [round_window(x) for x in (56, 196, 508, 648)],
        rect(0, 0, WIDTH, 22, 0, VIOLET.light),
        line(polygon(((x, 22 * (x // 22 % 2)) for x in range(0, WIDTH + 22, 22)), False), WHITE, 3),
        bunting, girder(20, 11, VIOLET),
        tube("M352 190V168Q352 158 362 158H408Q420 158 420 146V70"
             "Q420 58 432 58H440Q452 58 452 46V34", CHROME, 9, 1),
        gear(384, 92, 23, GOLD, 10), gear(376, 128, 16, PINK), gauge(420, 118, 12, -30),
        [hanging_lamp(x, ramp) for x, ramp in ((128, PINK), (258, GOLD), (576, TEAL))],
        paint_pot(288, GALLERY, RED, 0.8), paint_pot(310, GALLERY, GOLD, 0.8),
        tiled_floor(WIDTH, FLOOR, HEIGHT, "#efe4ff", "#d4c0f6"),
        crate(36, 306, 1.1), crate(44, 271, 0.8), crate(668, 306, 1.1), crate(262, 306, 0.8),
        paint_pot(448, 306, GREEN), car_machine(), girder(GALLERY, 14, GOLD),
        rect(0, 0, WIDTH, HEIGHT, 0, WHITE, opacity=0.12),
    ]


class Belt(NamedTuple):
    """A conveyor: its picture's height, the height at which its top meets its side, its colour."""

    height: int
    edge: float
    ramp: Ramp

    @property
    def surface(self):
        """The outline of the running top. The right end leaves the screen."""
        top = 1.2 - self.height / 2
        return f"M130 {top}H-110Q-121 {top}-125 {self.edge + 3}H130Z"


def belt_top(belt):
    """The rubber, under the moving stripes."""
    return path(belt.surface, linear("#7a6cc0", "#9a8edc"), NIGHT.line)


def belt_side(belt):
    """The side that carries the screws."""
    height = belt.height / 2 - belt.edge - 0.8
    return [rect(-127, belt.edge, 270, height, height / 2, belt.ramp.fill, belt.ramp.line),
            streak(f"M-120 {belt.edge + 1.8}H130", 1.2, None, 0.6)]


def belt_mask(belt):
    """Lets the stripes show on the rubber alone."""
    return [rect(-128, -20, 256, 40, 0, "#000"), path(belt.surface, WHITE, "#000", 2),
            rect(-128, belt.edge, 256, 20, 0, "#000"), rect(127, -20, 2, 40, 0, "#000")]


def belt_stripes(belt):
    """Arrows that repeat along the belt. The game lays this picture 5 above the belt's centre."""
    top, bottom = 5 - belt.height / 2, 5 + belt.edge
    return [line(f"M{x - 3} {top}L{x + 3} {(top + bottom) / 2}L{x - 3} {bottom}", "#cfc6f8", 4)
            for x in range(-175, 176, 25)]


for style, belt in {1: Belt(32, 3.5, TEAL), 2: Belt(20, -3, PINK)}.items():
    for part, width, draw in (("1", 256, belt_top), ("2", 256, belt_side), ("mask", 256, belt_mask),
                              ("stripe", 350, belt_stripes)):
        centred(f"{HALL}conveyor_belt_{style}_{part}.png", width, belt.height, belt)(draw)


@centred(HALL + "screw.png", 10, 10)
def screw():
    """The head of a roller, which turns as the belt runs."""
    return [circle(0, 0, 4.4, CHROME.ball, CHROME.line, 1),
            line("M-2.2 0H2.2M0-2.2V2.2", CHROME.line, 1.2)]


@centred(HALL + "glow.png", 200, 125)
def chosen_glow():
    """The light that the game adds behind the chosen car."""
    light = radial((0, "#ffc020"), (0.6, "#ffa400", 0.9), (1, "#ff9000", 0))
    beam = radial((0.6, "#ffe060"), (1, "#ffe060", 0), centre=(0, 0), radius=100, absolute=True)
    rays = [path(polygon([(0, 0), polar(100, angle - 5), polar(100, angle + 5)]), beam)
            for angle in range(0, 360, 24)]
    return [ellipse(0, 0, 100, 62.5, light), place(0, 0, rays, scale=(1, 0.625)),
            [sparkle(*spot) for spot in ((-74, -30, 8), (70, -38, 7), (-48, -50, 5), (88, -12, 5))]]


@centred(HALL + "map_shortcut.png", 66, 48)
def wall_map():
    """A chart of the islands, pinned up."""
    paper = "M-30-19Q0-22 30-19Q32 1 30 21Q0 24-30 21Q-32 1-30-19Z"
    islands = [[ellipse(x, y + 1.6, 9.5, 6, "#ffd98e", "#c98a44", 0.8),
                ellipse(x, y, 8, 4.8, ramp.ball)]
               for x, y, ramp in ((-16, 9, GREEN), (-5, -7, PINK), (16, 7, GREEN))]
    return [
        path(paper, CREAM.fill, BROWN.shade),
        rect(-27, -16, 54, 34, 4, linear("#5fd8f7", "#2aa6ee")),
        islands, line("M-16 8Q-16-5-5-7Q8-8 15 6", WHITE, 1.8, stroke_dasharray="0.1 3.6"),
        line("M17 7V-9", BROWN.line, 1.2), path("M17-10L25-6.5L17-3Z", RED.base, RED.line, 0.8),
        bead(0, -20, 3.2, RED),
    ]
