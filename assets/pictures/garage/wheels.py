"""The twenty wheels, drawn about their hubs with a radius of 50."""

from pictures.kit import *

from . import FOLDER
from .common import RAINBOW, bead, centred

RUBBER = Ramp("#675ba8", "#4c428a", "#372d70", "#2c2260")
CHOCOLATE = Ramp("#b9764a", "#8c4f30", "#6b3524", "#4d2220")
DOUGH = Ramp("#ffe0a0", "#f7b865", "#dd8a3c", "#9c5426")
ICE = Ramp("#f2feff", "#b4f0ff", "#6cc8fa", "#2f7fd0")
EDGE = 2.8


def wheel(index):
    """Decorates the function that draws a wheel."""
    return centred(f"{FOLDER}wheel_shop/wheels/wheel_{index}.png", 100, 100)


def around(count, *children, start=0):
    """Copies of a drawing, turned evenly about the hub."""
    return [place(0, 0, *children, angle=start + i * 360 / count) for i in range(count)]


def wedge(radius, start, end):
    """A slice of a disc."""
    return arc(0, 0, radius, start, end) + "L0 0Z"


def disc(radius, ramp, width=2):
    """A domed plate."""
    return circle(0, 0, radius, ramp.ball, ramp.line, width)


def dish(radius, ramp):
    """A sunken plate."""
    return circle(0, 0, radius, linear(ramp.shade, ramp.base, ramp.light), ramp.line, 1.6)


def cap(radius, ramp):
    """The knob in the middle."""
    return bead(0, 0, radius, ramp)


def varnish(outline):
    """Rounds a flat pattern into a ball and outlines it."""
    return [circle(0, 0, 48.4, FORM, outline, EDGE), shine(0, 0, 41, 3.6)]


def tyre(ramp=RUBBER, lugs=16, depth=2.6, bore=31):
    """A tyre with a scalloped tread."""
    wall = radial((0.56, ramp.base), (0.7, ramp.light), (0.86, ramp.base), (1, ramp.shade),
                  centre=(0.48, 0.46), radius=0.54)
    root = 48.6 - depth
    return [
        path(scallops(root, depth, lugs), wall, ramp.line, EDGE),
        around(lugs, line(f"M0 {-root}v4", ramp.line, 2.4, opacity=0.6)),
        line(arc(0, 0, (bore + root - 3) / 2, -72, -16), WHITE, 3.2, opacity=0.55),
        circle(0, 0, bore, ramp.line),
    ]


@wheel(1)
def steel():
    """A plain steel wheel."""
    return [tyre(), disc(28, CHROME), around(6, circle(0, -19, 4.2, RUBBER.base, CHROME.line, 1.2)),
            dish(11, CHROME), cap(7, BLUE), shine(0, 0, 25, 2)]


@wheel(2)
def sport():
    """Five fat spokes over a red dish."""
    spoke = path("M-4-6L-6.5-28H6.5L4-6Z", CHROME.across, CHROME.line, 1.4)
    return [tyre(bore=35, lugs=20, depth=1.8), dish(31, RED), around(5, spoke),
            circle(0, 0, 30.5, None, CHROME.line, 6.5), circle(0, 0, 30.5, None, CHROME.base, 3.6),
            disc(11, CHROME, 1.4), cap(6, RED)]


@wheel(3)
def classic():
    """A whitewall with a daisy on its cap."""
    return [tyre(), circle(0, 0, 28.5, CREAM.fill), circle(0, 0, 20.5, GOLD.ball, "#e08a10", 2),
            around(5, ellipse(0, -10, 4.8, 5.8, "#fffbe6")), cap(6, RED), shine(0, 0, 24.5, 3)]


@wheel(4)
def tractor():
    """Deep lugs and a bolted hub."""
    lug = rect(-7, -48.4, 14, 15, 4, RUBBER.fill, RUBBER.line, 2.4)
    return [circle(0, 0, 42, RUBBER.ball, RUBBER.line, EDGE), around(11, lug),
            circle(0, 0, 35, RUBBER.ball), disc(27, GOLD), dish(19, ORANGE),
            around(6, circle(0, -13, 2.6, CHROME.base, ORANGE.line, 1)), cap(7, GREEN),
            shine(0, 0, 23, 2.4)]


@wheel(5)
def cart():
    """A wooden wheel with turned spokes."""
    return [
        around(8, tube("M0-8V-38", BROWN, 5), ellipse(0, -22, 4.6, 3, BROWN.light, BROWN.line)),
        circle(0, 0, 41.5, None, BROWN.line, 16.5), circle(0, 0, 40, None, BROWN.fill, 9.5),
        circle(0, 0, 46, None, CHROME.fill, 3.4),
        around(8, line("M0-35v-9", BROWN.line, 1.2), start=22.5),
        around(8, circle(0, -40, 1.8, GOLD.light, BROWN.line, 0.8)),
        disc(13, BROWN), cap(7, GOLD), shine(0, 0, 39.5, 2.2, 0.6),
    ]


@wheel(6)
def beach_ball():
    """A striped ball."""
    colours = (RED.base, WHITE, BLUE.base, WHITE, GOLD.base, WHITE, GREEN.base, WHITE)
    panel = f"M0 0Q-14-26 0-48.4A48.4 48.4 0 0 1 {point(polar(48.4, 46))}Q9-28 0 0Z"
    return [[place(0, 0, path(panel, colour), angle=i * 45) for i, colour in enumerate(colours)],
            varnish(BLUE.line), cap(9, CHROME)]


@wheel(7)
def pizza():
    """A pizza with everything."""
    salami = [circle(0, -24, 7.4, RED.ball, RED.line, 1.2), circle(-2, -26, 1.2, RED.light),
              circle(2.6, -22.5, 1.4, RED.light)]
    toppings = [path("M0-36Q6-31 0-25Q-6-31 0-36Z", GREEN.shade, GREEN.line, 0.8),
                circle(0, -14, 2.6, None, VIOLET.line, 2)]
    return [disc(48.4, DOUGH, EDGE), circle(0, 0, 40, RED.shade, DOUGH.line, 1),
            path(scallops(35, 3, 11), GOLD.ball), around(6, salami),
            around(6, toppings, start=30), cap(5, RED), shine(0, 0, 44, 2.8)]


@wheel(8)
def lollipop():
    """A swirl of candy."""
    colours = (PINK.base, "#fff6fa", VIOLET.base, "#fff6fa", "#35bdff", "#fff6fa") * 2
    curl = f"M0 0A27 27 0 0 1 0-48.4A48.4 48.4 0 0 1 {point(polar(48.4, 31))}A27 27 0 0 0 0 0Z"
    swirl = [place(0, 0, path(curl, colour), angle=i * 30) for i, colour in enumerate(colours)]
    return [clipped(circle(0, 0, 48.4), swirl), varnish(PINK.line), cap(6, GOLD)]


@wheel(9)
def football():
    """A football."""
    def patch(y, radius, angle):
        corners = polygon(polar(radius, i * 72) for i in range(5))
        return place(0, y, path(corners, RUBBER.base, RUBBER.line, 2), angle=angle)

    seams = line("M0-15V-29L16-37M0-29L-16-37", RUBBER.base, 1.8)
    return [circle(0, 0, 48.4, WHITE),
            clipped(circle(0, 0, 48.4), around(5, seams), around(5, patch(-46, 14, 180), start=36)),
            patch(0, 16, 0), varnish(RUBBER.line)]


@wheel(10)
def orange():
    """A slice of orange."""
    segment = [plump("M0-11L-10-34Q0-37 10-34Z", ORANGE.base, ORANGE.shade, 1.8, 0.8),
               line("M-3-31l1 6M4-30l-1 4M0-21v3", ORANGE.light, 1.8)]
    return [disc(48.4, ORANGE, EDGE), circle(0, 0, 42, CREAM.fill), around(8, segment),
            shine(0, 0, 45, 2.2)]


@wheel(11)
def watermelon():
    """A slice of watermelon."""
    seed = [path("M0-31C4-31 4-25 0-20C-4-25-4-31 0-31Z", RUBBER.line),
            circle(-0.8, -28, 0.8, WHITE)]
    return [disc(48.4, GREEN, EDGE), around(12, line(arc(0, 0, 44.5, -5, 5), GREEN.line, 4)),
            circle(0, 0, 41, "#eaffd0"), circle(0, 0, 37, RED.ball), around(9, seed),
            around(4, place(0, 10, seed, scale=0.8), start=20), shine(0, 0, 33.5, 2.6)]


@wheel(12)
def jewel():
    """Gold, set with gems about a great diamond."""
    gems = [bead(*polar(38, i * 30), 5.2, ramp) for i, ramp in enumerate((RED, TEAL, VIOLET) * 4)]
    shades = (ICE.base, BLUE.light, BLUE.base, BLUE.shade, BLUE.base, BLUE.light, ICE.light, WHITE)
    facets = [path(polygon([(0, 0), polar(26, i * 45), polar(26, i * 45 + 45)]), shade, WHITE, 0.8)
              for i, shade in enumerate(shades)]
    return [
        path(scallops(45, 3.6, 12), GOLD.ball, GOLD.line, EDGE), place(0, 0, gems, angle=15),
        dish(30, GOLD), facets, line(polygon(polar(26, i * 45) for i in range(8)), BLUE.line, 1.6),
        path(polygon(polar(14, i * 45) for i in range(8)), ICE.ball, WHITE, 1.2),
        sparkle(-10, -12, 12), sparkle(17, 14, 6),
    ]


@wheel(13)
def cookie():
    """A biscuit with chocolate chips."""
    chip = "M-5-3Q-1-7 4-4Q7 1 2 5Q-6 5-5-3Z"
    chips = [place(*polar(radius, angle), path(chip, CHOCOLATE.ball, CHOCOLATE.line, 1),
                   circle(-1.6, -2, 1.1, DOUGH.light), angle=angle * 3, scale=size)
             for radius, angle, size in ((32, 20, 1.2), (33, 78, 1), (31, 135, 1.3), (34, 190, 1),
                                         (30, 245, 1.25), (26, 310, 1), (10, 40, 1.1),
                                         (13, 200, 1))]
    crumbs = [circle(*polar(20 + i * 7 % 20, i * 47), 1.3, DOUGH.shade) for i in range(16)]
    return [path(scallops(46, 2.6, 9), DOUGH.ball, DOUGH.line, EDGE), crumbs, chips,
            shine(0, 0, 41, 3, 0.7)]


@wheel(14)
def rainbow():
    """A rainbow tyre about a cloud with a heart."""
    bands = [path(wedge(48.4, i * 30, i * 30 + 30.6), ramp.base)
             for i, ramp in enumerate(RAINBOW * 2)]
    return [bands, varnish(VIOLET.line), around(12, circle(0, -39, 2, WHITE), start=15),
            path(scallops(25, 5.5, 9), linear(WHITE, WHITE, "#d9e6ff"), VIOLET.line, 1.8),
            place(0, 1, path(heart_path(16), PINK.ball, PINK.line, 1.8)),
            streak("M-11-4Q-10-9-6-9", 2.4)]


@wheel(15)
def sunflower():
    """A smiling flower."""
    def petals(ramp, start):
        petal = path("M0-18C-14-26-11-44 0-48.4C11-44 14-26 0-18Z", ramp.fill, ramp.line, 1.8)
        return around(9, petal, line("M0-26v-10", ramp.shade, 1.4), start=start)

    return [petals(ORANGE, 20), petals(GOLD, 0), disc(22, BROWN),
            [[ellipse(x, -4, 2.8, 3.8, FACE_INK), circle(x - 0.8, -5.4, 1.1, WHITE),
              ellipse(x * 1.8, 4, 4, 2.8, PINK.light)] for x in (-7.5, 7.5)],
            line("M-7 6Q0 14 7 6", FACE_INK, 2.2), shine(0, 0, 18, 2, 0.6)]


@wheel(16)
def snowflake():
    """A winter tyre of ice."""
    arm = line("M0 0V-25M-6-21L0-15L6-21", WHITE, 3.4)
    return [tyre(ICE, 12, 4, 33), dish(31, BLUE), around(6, arm), cap(5.5, ICE),
            around(12, circle(0, -41.5, 1.9, WHITE), start=15)]


@wheel(17)
def doughnut():
    """A doughnut with sprinkles."""
    colours = (WHITE, "#ffe94d", "#6fe3ff", "#9dff7a")
    sprinkles = [place(*polar(24 + i % 2 * 8, i * 25.7), line("M-2.6 0h5.2", colours[i % 4], 3.6),
                       angle=i * 67) for i in range(14)]
    return [disc(48.4, DOUGH, EDGE), path(scallops(37, 6, 9), PINK.ball, "#d02f86", 2), sprinkles,
            circle(0, 0, 15, "#f0ad5c", "#d02f86", 2), cap(8.5, CHROME), shine(0, 0, 37, 3.4)]


@wheel(18)
def wire():
    """Wire spokes in a teal rim."""
    return [tyre(bore=34, lugs=24, depth=1.4), disc(32, TEAL), circle(0, 0, 26, RUBBER.shade),
            around(12, line("M-7 0L0-26L7 0", CHROME.base, 1.2)),
            circle(0, 0, 26, None, TEAL.line), disc(10, CHROME, 1.4), cap(5.5, TEAL),
            shine(0, 0, 29, 1.8)]


@wheel(19)
def starry():
    """A gold star in a violet tyre."""
    return [disc(48.4, VIOLET, EDGE), around(12, circle(0, -40, 3, "#f1dcff")),
            circle(0, 0, 32, CHROME.fill, VIOLET.line, 2.4), dish(27, BLUE), star(0, 0, 26),
            line(arc(0, 0, 44.5, -70, -24), WHITE, 2.2, opacity=0.7)]


@wheel(20)
def fireball():
    """Flames whirling out of a golden hub."""
    flame = "M-10-12C-20-26-8-40 13-44C6-38 7-34 9-31C12-33 15-33 18-35C20-22 12-16 6-10Z"
    return [tyre(Ramp("#8133dc", "#511a9e", "#3a1478", "#2c1260"), bore=20),
            around(6, path(flame, linear(RED.base, ORANGE.base), RED.line, 1.4)),
            around(6, place(0, -3, path(flame, linear(GOLD.base, GOLD.light)), scale=0.66)),
            disc(14, GOLD), cap(8, RED)]
