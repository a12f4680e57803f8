"""The four fuel tanks and the pumps that fill them."""

from pictures.kit import *

from . import FOLDER
from .common import NIGHT, RAINBOW, bead, block, drop, gauge, register_with_glow


def oil_can():
    """A small tin with a spout."""
    tin = "M-21-4Q-21-14-8-19H4Q17-14 17-4V29Q17 37 9 37H-13Q-21 37-21 29Z"
    return [
        tube("M-19-2Q-27-2-27 6V12Q-27 20-19 20", GREEN, 3),
        tube("M12 4Q22 0 22-14L25-25", CHROME, 5),
        block(-11, -28, 18, 11, 4, GOLD), path(tin, GREEN.fill, GREEN.line, 2),
        rect(-20, 2, 36, 25, 0, CREAM.fill), drop(-2, 16.5, 0.62, ORANGE.ball, ORANGE.line),
        streak("M-16-3Q-15-10-8-13", 2.6),
    ]


def jerrycan():
    """The red can that the car also finds along the road."""
    can = "M-22-36H10Q16-36 20-31L29-20Q32-16 32-10V26Q32 38 20 38H-20Q-32 38-32 26V-26" \
          "Q-32-36-22-36ZM-17-27A4.5 4.5 0 0 0-17-18H5A4.5 4.5 0 0 0 5-27Z"
    return place(
        -3.5, 5, place(23, -29, rect(-7, -10, 14, 14, 2, GOLD.shade, GOLD.line, 2),
                     block(-10, -16, 20, 11, 4, GOLD), angle=42),
        path(can, RED.fill, RED.line, 2.2, fill_rule="evenodd"),
        rect(-21, -11, 42, 40, 10, "#d81f48", opacity=0.55), line("M-15 29.5H14", RED.light, 1.6),
        drop(0, 11, 1), streak("M-26.5-6V-24Q-26.5-31.5-19-31.5", 3.2, (-26.5, 2)), scale=0.92)


def barrel():
    """A barrel with hoops and a gauge."""
    side = "M-30-27Q-38 4-30 34Q0 47 30 34Q38 4 30-27Z"
    hoops = [tube(f"M-33.5 {y}Q0 {y + 11} 33.5 {y}", CHROME, 3.6) for y in (-14, 23)]
    return [
        path(side, BLUE.across, BLUE.line, 2), hoops,
        ellipse(0, -27, 30, 8, BLUE.light, BLUE.line, 2),
        ellipse(0, -26.5, 24, 5, BLUE.base), block(4, -37, 16, 11, 4, RED),
        gauge(-12, -30, 9.5, 60), drop(0, 12, 0.88), streak("M-26-2Q-27 6-26 12", 3, (-25, 18)),
    ]


def rainbow_tank():
    """A glass capsule of rainbow fuel, on golden fins."""
    glass = rect(-27, -32, 54, 70, 12)
    fuel = [path(f"M-28 {-17 + i * 8.5}q14-6 28 0t28 0V40H-28Z", ramp.base)
            for i, ramp in enumerate(RAINBOW)]
    fin = path("M-25 14Q-41 22-40 52Q-38 57-34 53Q-29 44-18 42Z", VIOLET.fill, VIOLET.line, 2)
    bubbles = [circle(x, y, r, WHITE, opacity=0.7)
               for x, y, r in ((17, 20, 3), (20, -4, 2), (-12, 25, 2.2), (8, -22, 2.2))]
    return [
        fin, flipped(fin), rect(-27, -32, 54, 70, 12, "#d8f6ff"), clipped(glass, fuel, bubbles),
        rect(-27, -32, 54, 70, 12, FORM, VIOLET.line, 2), streak("M-20-18V10", 3.6, (-20, 18)),
        star(2, 4, 15, CREAM), path("M-24 38Q0 66 24 38Z", GOLD.fill, GOLD.line, 2),
        block(-31, 31, 62, 10, 5, GOLD), bead(0, -49, 5.5, PINK),
        path("M-27-29C-24-52 24-52 27-29Z", GOLD.ball, GOLD.line, 2),
        block(-31, -34, 62, 10, 5, GOLD),
        [bead(x, y, 2.4, TEAL) for x in (-20, 0, 20) for y in (-29, 36)],
    ]


# The tip goes into the filler cap, up to 65 inside the outline of a car, so the grip ends 60 left
# of the tip to show beside every car. It is drawn small, to begin no further than 116 left of the
# tip: the back button at the left edge of the screen then covers only the hose, except beside the
# long car, whose cap lies so far back that the button meets the grip on the narrower screens.
GRIP_SCALE = 0.6
GRIP_END = 339


def grip_part(*children):
    """Draws the grip, whose outline was made at full size, small and with the same outlines."""
    return place(GRIP_END - 364 * GRIP_SCALE, 28.5 * (1 - GRIP_SCALE), *children, scale=GRIP_SCALE)


def pump(ramp, stripes, emblem):
    """A hose that comes in from the left and ends in a nozzle, whose tip is at (399, 34)."""
    hose = "M-10 30C50 8 90 62 150 52S246 18 292 27"
    bands = [line(hose, colour, 11, stroke_dasharray=f"9 {len(stripes) * 18 - 9}",
                  stroke_dashoffset=-18 * i, stroke_linecap="butt")
             for i, colour in enumerate(stripes)]
    grip = "M284 19Q310 15 322 9H346Q356 9 356 19V31Q356 41 346 41H324Q308 34 284 35Z"
    line_width = 2 / GRIP_SCALE
    return [
        tube(hose, ramp if stripes else NIGHT, 11, 2), bands,
        place(0, -3, line(hose, WHITE, 2, opacity=0.5)),
        tube(f"M{GRIP_END - 5} 24H376Q388 24 397 33", CHROME, 7, 2),
        grip_part(tube("M292 34Q292 60 308 60H326Q340 60 340 40", ramp, 5, line_width),
                  tube("M328 40Q322 50 304 48", CHROME, 4.4),
                  block(352, 14, 12, 21, 4, CHROME, line_width),
                  path(grip, ramp.fill, ramp.line, line_width),
                  block(272, 16, 15, 22, 4, CHROME, line_width),
                  streak("M294 22Q310 20 321 15", 3.4), place(337, 25.5, emblem)),
    ]


TANKS = ((oil_can, 70, 85), (jerrycan, 78, 93), (barrel, 85, 93), (rainbow_tank, 95, 123))
PUMPS = (
    (GREEN, (), drop(0, 1, 0.6)),
    (RED, (WHITE,), drop(0, 1, 0.7)),
    (BLUE, (GOLD.base, WHITE), gauge(0, 0, 12, 60)),
    (GOLD, [ramp.base for ramp in RAINBOW], star(0, 0, 13, VIOLET)),
)

for level, ((draw, width, height), style) in enumerate(zip(TANKS, PUMPS), start=1):
    register_with_glow(f"{FOLDER}tank_shop/tank_{level}", width, height, draw)
    register(f"{FOLDER}tank_shop/fuel_pump_{level}.png", 405, 73, pump, *style)
