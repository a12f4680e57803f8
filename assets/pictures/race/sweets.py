"""Sweets and snacks that grow by the roadside."""

from ..kit import *
from .materials import *


@props(35, 15, {"bonbon_1": PINK, "bonbon_2": ORANGE, "bonbon_3": VIOLET, "bonbon_4": BLUE})
def bonbon(ramp):
    """A striped sweet in its wrapper."""
    twist = [path("M20-3C27-9 32-17 40-18Q46-16 43-8Q49 0 43 7Q46 16 40 18C32 17 27 9 20 3Z",
                  ramp.fill, ramp.line, 3), line("M28-3L37-7M28 3L37 7", ramp.line, 1.8,
                                                 opacity=0.45)]
    d = oval(0, 0, 25, 19)
    stripes = line("M-10-22Q-21 0-19 22M6-22Q-2 0-5 22M21-22Q16 0 10 22", "#fff6ea", 6)
    return place(0, -7.5, twist, flipped(twist),
                 solid(d, ramp, stripes, path(d, FORM), fill=ramp.base, pen=3),
                 ellipse(-8, -10, 9, 3.6, WHITE, angle=-18, opacity=0.9), scale=0.36)


def swirl(x, y, radius, colours, outline, pen=OUTLINE):
    """The head of a round lollipop."""
    def blade(i):
        start, end = point(polar(36, i * 45)), point(polar(36, i * 45 + 45.6))
        return path(f"M0 0A21 21 0 0 1 {start}A36 36 0 0 1 {end}A21 21 0 0 0 0 0Z",
                    colours[i % len(colours)])

    scale = radius / 36
    return place(x, y, clipped(circle(0, 0, 36), map(blade, range(8))),
                 circle(0, 0, 36, FORM, outline, pen / scale), shine(0, 0, 28, 5), scale=scale)


BLUE_SWIRL = ((VIOLET.base, "#fff6fa", "#35bdff", "#fff6fa"), "#4a3cb8")
ORANGE_SWIRL = (("#ff8a1f", "#ffe96a"), ORANGE.line)
PINK_SWIRL = (("#ff4f9e", "#fff6fa"), PINK.line)

register(WORLDS + "lolipop_blue.png", 49, 49, swirl, 24.5, 24.5, 23.5, *BLUE_SWIRL)
register(WORLDS + "lolipop_orange.png", 49, 49, swirl, 24.5, 24.5, 23.5, *ORANGE_SWIRL)


@picture(WORLDS + "lolipop_pink.png", 38, 35)
def heart_lolly():
    """The head of a heart lollipop."""
    return place(19, 17.6, path(heart_path(18), PINK.ball, PINK.line),
                 line(heart_path(11.5), "#fff6fa", 2.6), path(heart_path(5), "#fff6fa"),
                 streak("M-15-5Q-14-11-9-12", 1.8))


@picture(WORLDS + "lolipop_yellow.png", 39, 35)
def star_lolly():
    """The head of a star lollipop, with a piece of stick between its legs."""
    return [rect(17.2, 24, 4.6, 14, 0, "#fffaf3", "#c58aa0", 1.2), star(19.5, 18.6, 18.6),
            smile(19.5, 18, 4.6)]


@picture(WORLDS + "lolipop_stick.png", 12, 54)
def lolly_stick():
    """A paper stick with a bow."""
    stripes = (path(f"M4.2 {y}l3.6-3v3.4l-3.6 3Z", PINK.base, opacity=0.6)
               for y in range(20, 50, 8))
    bow = "M0 0C-2-4-5.4-4-5.2 0C-5.4 4-2 4 0 0C2-4 5.4-4 5.2 0C5.4 4 2 4 0 0Z"
    return [rect(3.7, -3, 4.6, 56, 2, "#fffaf3", "#c58aa0", 1.2), stripes,
            place(6, 8, path(bow, GOLD.fill, GOLD.line, 1), circle(0, 0, 1.6, GOLD.base, GOLD.line,
                                                                   0.8))]


def ribbon(x, y, size, ramp):
    """A tied bow."""
    loop = [path("M0 0L-8 13L-3 12L-1 15Z", ramp.shade, ramp.line, 1.1),
            path("M0 0C-5-9-14-9-13 0C-14 7-5 7 0 0Z", ramp.fill, ramp.line, 1.1)]
    return place(x, y, loop, flipped(loop), bead(0, 0, 3.2, ramp), scale=size / 13)


@prop("candy_stick", 60, 80)
def cane():
    """A candy cane with a bow."""
    return [contact_shadow(-9, -4, 19, 4), candy_cane("M-11-9L-13-54A16 16 0 0 1 20-56V-50", 11),
            ribbon(-12, -33, 15, GREEN)]


@prop("candy_stick_winter", 80, 85)
def winter_canes():
    """Two canes stuck in the snow."""
    cap = "M3-72Q8-84 21-83T37-68Q33-64 30-69Q26-65 22-71Q17-67 14-71Q7-66 3-72Z"
    return [candy_cane("M-6-10L-13-46A10 10 0 0 0-33-43V-39", 8, TEAL),
            candy_cane("M8-10L6-60A13 13 0 0 1 32-62V-55", 10), solid(cap, SNOW, pen=1),
            solid("M-28-3Q-22-15-8-14Q2-21 14-14Q26-14 30-3Q0 1-28-3Z", SNOW, pen=1.2),
            ribbon(7, -38, 12, GOLD)]


def scoop(x, y, radius, ramp, pen=OUTLINE):
    """A ball of ice cream with a frilled hem."""
    d = ("M-29 6C-33-38 33-38 29 6C38 12 30 22 21 18C18 27 6 26 3 20C-2 27-13 25-15 18"
         "C-26 24-38 13-29 6Z")
    return place(x, y, solid(d, ramp, line("M-26 8Q-14 13-4 11M8 12Q18 12 25 7", ramp.shade, 1.6),
                             fill=ramp.ball, pen=pen * 30 / radius), shine(0, 0, 21, 3.4),
                 scale=radius / 30)


def cornet(x, top, reach, height, pen=OUTLINE):
    """A wafer cone, point down."""
    d = rounded_polygon([(x - reach, top), (x + reach, top), (x, top + height)], reach * 0.3)
    return solid(d, WAFER, lattice(x - reach, top, x + reach, top + height, reach * 0.5,
                                   CARAMEL.shade, pen * 0.8, opacity=0.7),
                 fill=WAFER.across, pen=pen)


@prop("ice_cream", 120, 160)
def ice_cream():
    """A giant cornet of three scoops, planted in cream."""
    return [cornet(0, -76, 32, 76), billows([(-15, -8, 6), (15, -8, 6), (-6, -9, 7.5),
                                             (6, -9, 7.5)], SNOW, 1.2),
            place(27, -116, candy_cane("M0 0V-32", 7, CHOCOLATE, 1.2), angle=28),
            scoop(0, -116, 27, GOLD._replace(base="#ffeea0", light="#fffbe0", shade="#ffd05c")),
            scoop(-21, -86, 25, MINT), scoop(21, -86, 25, PINK),
            sprinkles([(14, -94), (28, -98), (34, -86), (20, -84), (4, -126), (14, -118)]),
            (circle(x, y, 1.6, CHOCOLATE.base) for x, y in ((-28, -86), (-18, -96), (-14, -84))),
            cherry(-1, -144, 7, 1.3)]


@props(100, 135, {"jelly_bear_1": RED, "jelly_bear_2": ORANGE})
def jelly_bear(ramp, pen=OUTLINE):
    """A sitting jelly bear that waves."""
    def part(x, y, rx, ry, angle=0):
        return ellipse(x, y, rx, ry, ramp.ball, ramp.line, pen, angle)

    def pale(x, y, rx, ry):
        return ellipse(x, y, rx, ry, mix(ramp.light, WHITE, 0.35), opacity=0.8)

    return [contact_shadow(0, -6, 48, 6),
            ([part(x, -120, 12, 12), pale(x, -120, 6, 6)] for x in (-23, 23)),
            part(34, -72, 10.5, 19, 35), part(0, -42, 31, 35), pale(0, -39, 18, 21),
            part(-30, -53, 10.5, 18, 28),
            ([part(x, -19, 16, 16), pale(x, -16, 7.5, 7),
              (pale(x + toe, -27 + abs(toe) * 0.3, 2.4, 2.4) for toe in (-7, 0, 7))]
             for x in (-26, 26)),
            part(0, -96, 33, 28), pale(0, -86, 13, 10.5), smile(0, -99, 13),
            ellipse(0, -94, 4, 2.8, FACE_INK), shine(0, -94, 25, 3.4),
            streak("M-36-54Q-35-60-31-64", 2.4)]


def chocolate_block(x, y, size):
    """One raised square of a chocolate bar."""
    return [rect(x, y, size, size, 1.5, CHOCOLATE.shade),
            rect(x + 1, y + 0.8, size - 2.4, size - 2.6, 1.4, CHOCOLATE.fill),
            line(f"M{x + 2.6} {y + 2.4}h{number(size * 0.3)}", WHITE, 1, opacity=0.65)]


@prop("chocolate", 30, 30)
def chocolate_bar():
    """A bar of chocolate, half unwrapped."""
    return place(0, -15, rect(-9.5, -12.5, 19, 24, 2.5, CHOCOLATE.shade, CHOCOLATE.line, 1.2),
                 (chocolate_block(x, y, 8.5) for x in (-8.5, 0) for y in (-11.5, -3)),
                 rect(-10, 2, 20, 10.5, 2, BLUE.fill, BLUE.line, 1.1),
                 path("M-11 0L-5 1.5L0-.5L5 1.5L11 0L10 4.5H-10Z", CHROME.fill, CHROME.line, 0.9),
                 place(0, 8.3, path(heart_path(2.8), WHITE)), angle=12)


def strawberry(x, y, size, dip=None, angle=0, pen=1.3):
    """A strawberry `size` to each side, perhaps dipped in something."""
    d = "M0-12C12-17 19-8 15 3C12 11 5 17 0 17S-12 11-15 3C-19-8-12-17 0-12Z"
    pips = (ellipse(px, py, 0.8, 1.3, "#fff3a0")
            for px, py in ((-9, -2), (-2, -4), (5, -3), (11, -5), (-5, 4), (2, 3), (9, 3),
                           (0, 11)))
    coat = dip and [path("M-18 2Q-9 7 0 3T18 3V20H-18Z", dip.fill, dip.line, 0.8),
                    line("M-11 8L8 7M-7 12.5L6 11.5", CREAM.base, 1.3)]
    leaves = path("M0-14L-10-15L-6-11L-9-7L-2-9L1-5L3-9L10-8L7-12L10-16L2-14L2-19H0Z", GREEN.fill,
                  GREEN.line, pen * 13 / size)
    return place(x, y, solid(d, RED, pips, coat, fill=RED.ball, pen=pen * 16 / size), leaves,
                 streak("M-13-3Q-13-7-11-9", 1.8), scale=size / 16, angle=angle)


@prop("chocolate_berry", 45, 40)
def dipped_strawberry():
    """A strawberry dipped in white chocolate."""
    return [contact_shadow(0, -4, 21, 4, CHOCOLATE.line),
            strawberry(0, -19, 16, CANDYFLOSS, -20)]


@prop("chocolate_part", 25, 15)
def chocolate_piece():
    """Two squares of white chocolate."""
    return place(0, -7.5, rect(-11, -5.5, 22, 11, 2, CREAM.shade, CREAM.line, 1.1),
                 (rect(x, -4, 8.4, 7, 1.5, CREAM.fill, "#e6b888", 0.6) for x in (-9.4, 1)),
                 angle=-7)


@prop("popcorn", 40, 30)
def popcorn():
    """A tub of popcorn that spills over."""
    corn = Ramp(WHITE, "#fff6d0", "#ffd670", "#c8862c")
    tub = rounded_polygon([(-11, -18), (11, -18), (8, -1), (-8, -1)], 2)

    def kernel(x, y):
        return billows([(x - 1.8, y + 0.8, 2.3), (x, y - 1.4, 2.5), (x + 1.9, y + 0.9, 2.3)], corn,
                       0.7)

    return [(kernel(x, y) for x, y in ((-2, -25), (4, -24), (-7, -21), (8, -20), (0, -20))),
            solid(tub, RED, line("M-6.5-19L-4.8 0M0-19V0M6.5-19L4.8 0", WHITE, 3), pen=1.1),
            kernel(-14.5, -4.5), kernel(14.5, -4.2)]


@prop("salted", 60, 50)
def pretzel():
    """A salted pretzel."""
    dough = Ramp("#ffd08a", "#e8923c", "#c06426", "#7a3818")
    d = "M-15-10C-4-18 8-26 7-35C5-47-24-46-24-27C-24-13-12-7 0-7"
    salt = (rect(x, y, 2, 2, 0.5, WHITE)
            for x, y in ((-25, -30), (-17, -42), (-21, -17), (14, -43), (23, -31),
                         (19, -16), (-2, -8), (-1, -24)))
    return [contact_shadow(0, -4, 26, 4, dough.line),
            tube("M15-10C4-18-8-26-7-35C-5-47 24-46 24-27C24-13 12-7 0-7", dough, 7, 1.3),
            tube(d, dough, 7, 1.3), line("M-3-7.6H5", dough.base, 5), salt]
