"""The garage's long wall, which pans behind the car through the six rooms.

Each room's sign hangs where the wall stops for that room, so that it is the one above the car; the
first and the last room run on to the wall's ends. A haze over all of them leaves the car and the
goods the most saturated things on screen.
"""

from pictures.kit import *

from . import FOLDER, decorations, engines, stickers, tanks, wheels
from .common import RAINBOW, bead, block, drop, gauge, gear, halo

WIDTH, HEIGHT = 1140, 360
# Where the rooms' signs hang; the wall pans by about this much a step on every screen.
ROOM_WIDTH = 120
STOPS = range(270, 871, ROOM_WIDTH)
WALLS = [0, *(stop + ROOM_WIDTH // 2 for stop in STOPS[:-1]), WIDTH]
FLOOR = 238
# The signs hang low enough to clear the top bar of buttons, which lies over the wall's top on
# every screen, and high enough to show above the car's roof.
SIGN_Y, SIGN_RADIUS = 84, 17


def shelf(x, y, width):
    """A plank on two brackets."""
    brackets = [rect(x + side * width * 0.34 - 3, y, 6, 15, 3, BROWN.base, BROWN.line, 1)
                for side in (-1, 1)]
    return [rect(x - width / 2 + 2, y + 4, width, 7, 3, INK, opacity=0.12), brackets,
            rect(x - width / 2, y, width, 6, 3, BROWN.fill, BROWN.line, 1)]


def paint_pot(x, y, ramp, size=1):
    """A tin that has run over, standing on (x, y)."""
    tin = rect(-12, -25, 24, 25, 3)
    return place(x, y, rect(-12, -25, 24, 25, 3, CHROME.across),
                 clipped(tin, rect(-12, -11, 24, 7, 0, ramp.light),
                         path(f"M{drips([-12, -6, -2, 5, 8, 13], -19, [4, 8, 3])}V-26H-12Z",
                              ramp.base)),
                 rect(-12, -25, 24, 25, 3, None, CHROME.line, 1),
                 ellipse(0, -25, 12.5, 3.4, ramp.fill, ramp.line, 1), scale=size)


def splash(x, y, size, ramp):
    """Paint thrown at the wall."""
    lobes = ((0, 14, 4), (55, 11, 3), (105, 15, 4.6), (170, 12, 3), (235, 15, 3.6), (295, 11, 4.6))
    runs = [[line(f"M0 0L{point(polar(reach, angle))}", ramp.base, radius * 1.4),
             circle(*polar(reach, angle), radius, ramp.base)] for angle, reach, radius in lobes]
    return place(x, y, circle(0, 0, 10, ramp.base), runs,
                 circle(20, -8, 2.4, ramp.base), circle(-15, 16, 1.8, ramp.base),
                 streak("M-5-2Q-4-5-1-6", 1.8), scale=size, angle=x * 5)


def painting_room():
    """Pots of paint, and what missed the car."""
    return [
        splash(-58, 84, 0.9, BLUE), splash(60, 92, 1.1, GOLD), splash(48, 176, 1.2, TEAL),
        splash(-8, 170, 0.7, VIOLET), shelf(0, 134, 140),
        [paint_pot(-52 + i * 26, 134, ramp, 0.9)
         for i, ramp in enumerate((RED, GOLD, GREEN, BLUE, VIOLET))],
        contact_shadow(-14, 247, 48, 6), paint_pot(-32, 246, PINK, 1.4),
        paint_pot(4, 246, ORANGE, 1.4), paint_pot(-14, 210, BLUE, 1.3),
    ]


def wheel_shop():
    """A rack of wheels and a pile of tyres."""
    rack = (wheels.sport, wheels.classic, wheels.wire)
    pile = [[rect(x - 27, y, 54, 17, 8, wheels.RUBBER.fill, wheels.RUBBER.line, 1),
             line(f"M{x - 18} {y + 8.5}h38", wheels.RUBBER.line, 8, stroke_dasharray="1.4 6",
                  stroke_linecap="butt")] for x, y in ((-40, 230), (-37, 214), (-41, 198))]
    return [
        [place(-48 + i * 48, 118, draw(), scale=0.42) for i, draw in enumerate(rack)],
        shelf(0, 139, 150), contact_shadow(-38, 247, 40, 6), pile, contact_shadow(42, 247, 32, 5),
        place(42, 219, wheels.tractor(), scale=0.56),
    ]


def sticker_studio():
    """A pinboard of designs."""
    designs = ((stickers.rainbow, -38, 122, -6), (stickers.butterfly, 36, 120, 5),
               (stickers.whale, -36, 168, 4), (stickers.sun, 38, 168, -5))
    sheets = [place(x, y, rect(-26, -18, 54, 40, 3, BROWN.line, opacity=0.25),
                    rect(-27, -20, 54, 40, 3, WHITE), place(0, 1, draw(), scale=0.46),
                    bead(0, -20, 2.6, RED), angle=angle) for draw, x, y, angle in designs]
    return [rect(-76, 92, 152, 106, 10, BROWN.fill, BROWN.line, 1),
            rect(-70, 98, 140, 94, 6, "#f6d3a6", BROWN.shade, 1), sheets]


def balloon(x, y, ramp, knot):
    """A balloon on a string that is tied at `knot`."""
    return [line(f"M{x} {y + 15}Q{x - 4} {y + 40} {point(knot)}", WHITE, 1),
            ellipse(x, y, 13, 16, ramp.ball, ramp.line, 1), shine(x, y - 2, 9)]


def present(x, y, size, ramp):
    """A wrapped box, standing on (x, y)."""
    bow = path("M0-32C-6-44-18-42-14-34Q-8-31 0-32Z", GOLD.fill, GOLD.line, 1)
    return place(x, y, bow, flipped(bow), rect(-17, -26, 34, 26, 3, ramp.fill, ramp.line, 1),
                 block(-20, -33, 40, 9, 3, ramp, 1),
                 rect(-3.5, -33, 7, 33, 1, GOLD.fill, GOLD.line, 1), scale=size)


def decoration_studio():
    """Hats on a shelf, balloons and presents."""
    return [
        place(-44, 120, decorations.cowboy_hat(), scale=0.42),
        place(12, 115, decorations.crown(), scale=0.4), shelf(-20, 128, 116),
        balloon(66, 104, PINK, (52, 214)), balloon(48, 152, GOLD, (52, 214)),
        balloon(70, 138, TEAL, (52, 214)), contact_shadow(34, 247, 52, 6),
        present(52, 246, 1, BLUE), present(14, 246, 0.75, RED),
        [sparkle(x, y, r) for x, y, r in ((-60, 165, 6), (-20, 186, 4), (2, 158, 5), (-62, 80, 5))],
    ]


def spanner(x, y, length):
    """A spanner that hangs by its jaw."""
    jaw = "M-3.5-8V-1H3.5V-8C12-4 10 7 3 8V{0}Q0 {1}-3 {0}V8C-10 7-12-4-3.5-8Z"
    return place(x, y, path(jaw.format(length, length + 5), CHROME.across, CHROME.line, 1))


def engine_shop():
    """A board of tools over a chest of drawers."""
    holes = [circle(x, y, 1, TEAL.shade, opacity=0.4)
             for x in range(-66, 67, 12) for y in range(102, 164, 12)]
    drawers = [[block(-1, y, 66, 13, 3, RED, 1), tube(f"M22 {y + 7}h20", CHROME, 2.4, 0.8)]
               for y in (195, 210, 225)]
    return [
        rect(-76, 92, 152, 78, 9, CREAM.fill, CREAM.line, 1), holes,
        [spanner(-58 + i * 21, 110, 46 - i * 9) for i in range(3)],
        tube("M10 112V156", BROWN, 5, 1), block(-3, 102, 26, 13, 4, BLUE, 1),
        gear(48, 120, 17, GOLD), gear(55, 149, 13, PINK), contact_shadow(32, 248, 50, 6),
        rect(-6, 189, 76, 54, 6, RED.shade, RED.line, 1), drawers,
        bead(6, 244, 5, wheels.RUBBER), bead(58, 244, 5, wheels.RUBBER),
    ]


def tank_shop():
    """A petrol pump, and the door to the islands."""
    door = f"M-6 {FLOOR}V140A44 44 0 0 1 82 140V{FLOOR}Z"
    outside = [
        path(door, linear("#4cbcff", "#e2f8ff")), halo(58, 130, 26, WHITE),
        circle(58, 130, 11, GOLD.ball), stickers.cloud(18, 146, 0.7),
        ellipse(10, 218, 46, 42, "#8ff573"), ellipse(76, 226, 52, 40, "#3ae662"),
        path("M14 240Q56 214 40 198Q74 212 62 240Z", "#ffd98e"),
    ]
    return [
        clipped(door, outside), line(door, ORANGE.shade, 9), line(door, CREAM.light, 6.5),
        contact_shadow(-50, 247, 38, 6),
        tube("M-30 176Q-14 180-18 206T-26 196", wheels.RUBBER, 3, 1),
        block(-74, 148, 46, 96, 11, RED, 1), rect(-67, 160, 32, 28, 6, CREAM.fill, RED.line, 1),
        gauge(-51, 174, 11.5, 70), drop(-51, 214, 0.8), block(-78, 237, 54, 10, 4, CHROME, 1),
        bead(-51, 137, 12, GOLD),
    ]


def palette():
    """A painter's palette."""
    board = "M0-17C24-17 26 6 14 8C6 9 12 18 0 18C-26 18-26-17 0-17Z"
    return [path(board, BROWN.ball, BROWN.line, 1),
            [bead(*polar(11, 70 - i * 56), 4, ramp) for i, ramp in enumerate(RAINBOW[:5])]]


def narrow(furnishings):
    """Furnishings made small enough for one of the middle rooms, still standing on the floor."""
    return place(0, FLOOR + 6, place(0, -FLOOR - 6, furnishings), scale=0.68)


# Each room's colour, the emblem on its sign, and its furnishings about the sign's x.
ROOMS = (
    (PINK, palette, lambda: [place(-135, 0, painting_room()), splash(10, 130, 1.3, ORANGE)]),
    (BLUE, lambda: place(0, 0, wheels.steel(), scale=0.38), lambda: narrow(wheel_shop())),
    (GOLD, lambda: star(0, 1, 19, PINK, width=1), lambda: narrow(sticker_studio())),
    (VIOLET, lambda: place(0, -1, decorations.crown(), scale=0.38),
     lambda: narrow(decoration_studio())),
    (TEAL, lambda: place(-1, -1, engines.twin(), scale=0.35), lambda: narrow(engine_shop())),
    (ORANGE, lambda: place(0, 0, tanks.jerrycan(), scale=0.43), lambda: place(170, 0, tank_shop())),
)


def room(left, right, stop, ramp, emblem, furnishings):
    """One stretch of wall with its awning and its sign."""
    width = right - left
    columns = range(stop - 310, right, 20)
    stripes = [rect(x, 0, 20, FLOOR, 0, WHITE, opacity=0.2) for x in columns[::2]]
    flaps = [f"M{x} 0V26a10 10 0 0 0 20 0V0Z" for x in columns]
    awning = [path(d, WHITE if i % 2 else ramp.base) for i, d in enumerate(flaps)]
    sign = [circle(1, SIGN_Y + 3, SIGN_RADIUS, ramp.shade, opacity=0.3),
            circle(0, SIGN_Y, SIGN_RADIUS, ramp.fill, ramp.line, 1),
            circle(0, SIGN_Y, SIGN_RADIUS - 3, WHITE),
            place(0, SIGN_Y, emblem(), scale=(SIGN_RADIUS - 3) / 22.5)]
    return [
        clipped(rect(left, 0, width, FLOOR),
                rect(left, 0, width, FLOOR, 0, linear(ramp.light, mix(ramp.light, WHITE, 0.6))),
                stripes, rect(left, 196, width, 42, 0, mix(ramp.light, ramp.base, 0.25)),
                rect(left, 193, width, 5, 0, WHITE), rect(left, FLOOR - 7, width, 7, 0, WHITE),
                line(f"M{stop - 14} 28L{stop - 6} {SIGN_Y - SIGN_RADIUS + 1}"
                     f"M{stop + 14} 28L{stop + 6} {SIGN_Y - SIGN_RADIUS + 1}", ramp.shade, 1.6),
                place(1, 4, path("".join(flaps), ramp.shade), opacity=0.3), awning),
        place(stop, 0, sign, furnishings()),
    ]


def pillar(x):
    """The post between two rooms."""
    ramp = Ramp(WHITE, "#f6f0ff", "#d9c8f4", "#a98ae0")
    return [rect(x + 5, 0, 6, FLOOR, 0, INK, opacity=0.08),
            rect(x - 6, -2, 12, FLOOR, 0, ramp.across, ramp.line, 1),
            [rect(x - 9, y, 18, 13, 4, ramp.fill, ramp.line, 1) for y in (26, FLOOR - 9)]]


def tiled_floor(width, top, bottom, light, dark):
    """Chequered tiles that grow towards the viewer."""
    rows = [top + (bottom - top) * share for share in (0, 0.1, 0.23, 0.4, 0.64, 1)]

    def corner(column, row):
        return width / 2 + column * (44 + (rows[row] - top) * 0.16), rows[row]

    tiles = [polygon([corner(c, r), corner(c + 1, r), corner(c + 1, r + 1), corner(c, r + 1)])
             for r in range(5) for c in range(-14, 14) if (r + c) % 2]
    return [rect(0, top, width, bottom - top, 0, light), path("".join(tiles), dark),
            rect(0, top, width, 16, 0, linear((0, INK, 0.2), (1, INK, 0)))]


@picture(FOLDER + "bg.png", WIDTH, HEIGHT)
def garage_wall():
    """All six rooms side by side."""
    haze = linear((0, WHITE, 0.06), (0.3, WHITE, 0.26), (0.68, WHITE, 0.36), (0.8, WHITE, 0.1))
    return [
        tiled_floor(WIDTH, FLOOR, HEIGHT, "#f6efff", "#dfd0f8"),
        [room(WALLS[i], WALLS[i + 1], STOPS[i], *style) for i, style in enumerate(ROOMS)],
        [pillar(x) for x in WALLS], rect(0, 0, WIDTH, HEIGHT, 0, haze),
    ]
