"""The ten islands. Each leaves room for the lively bits that the game puts on it."""

from ..kit import *
from ..race import scenery, sweets, trees
from ..race.backdrop import DUSK_WAFER, PYRAMID_LOOKS, jelly_mould, pyramid, whipped_cream
from ..race.materials import *
from ..race.obstacles import mushroom, soap_bubble
from ..race.sky import crescent
from .shore import *

LAWN = Ramp("#9cf56e", "#3ae662", "#22c04a", "#179a3c")
LIME = Ramp("#e6ffb0", "#b7f575", "#84dc4c", "#3a9c28")
NIGHT = Ramp("#8f84f5", "#5f4cd8", "#3f2ca6", "#261870")
AMBER = Ramp("#ffd48a", "#f0b153", "#e8822d", "#9c4a2c")
ICE = Ramp("#e6fdff", "#9fe2fb", "#62b2f0", "#3a72c8")
COCOA = Ramp("#e0965a", "#c4631d", "#96401a", "#5a2410")


def knoll(x, y, reach, height, ramp, topping, pointed=False):
    """An iced hill or peak that stands on (x, y)."""
    waist, crown = (0.5, 0.22) if pointed else (0.85, 0.6)
    d = (f"M{-reach} 0C{point((-reach * waist, -height * 0.5))} "
         f"{point((-reach * crown, -height))} 0 {-height}"
         f"S{point((reach * waist, -height * 0.5))} {reach} 0Q0 6 {-reach} 0Z")
    cap = icing(drip_stops(-reach, reach, 6, reach), -height - 2, -height * 0.66, (3, 5.5, 4),
                topping, ramp.line)
    flank = ellipse(reach, -height * 0.3, reach * 0.72, height, ramp.line, opacity=0.15)
    return place(x, y, solid(d, ramp, cap, flank, pen=PEN))


def lolly(x, y, radius, look):
    """A lollipop planted at (x, y)."""
    return [tube(f"M{x} {y}v{-radius * 2}", CREAM, 1.8, 0.7),
            sweets.swirl(x, y - radius * 2.5, radius, *look, PEN)]


@centred(1, 120, 95)
def meadow():
    """A sponge cake with a lawn, firs and a hill to drive through."""
    cake = Slab(12, 52, 18, 12)
    return [cake.afloat(WAFER, line(cake.band(8), CREAM.light, 2)), cake.iced(CANDYFLOSS),
            cake.top(LAWN, 4), knoll(2, 3, 25, 36, GREEN, ICING), cherry(2, -36, 4.4),
            door(2, 6, 11, 12, GREEN.line, CREAM.base), lane(2, 6, 27, WAFER),
            model(-25, 4, 0.25, trees.fir, PINE, None), model(38, 12, 0.2, trees.fir, PINE, None),
            lolly(27, 2, 8, sweets.PINK_SWIRL), model(23, 11, 0.32, mushroom, RED),
            flower(-12, 14, 2.6), flower(-40, 17, 2.2)]


def gumball_machine(x, y):
    """A glass globe full of gumballs on a red stand."""
    colours = (RED, GOLD, BLUE, GREEN, VIOLET, ORANGE, PINK)
    balls = [(px, -21 - row * 6) for row in range(4) for px in range(-15 + row % 2 * 3, 17, 7)]
    globe = oval(0, -35, 19, 18)
    return place(
        x, y, solid("M-15 0L-11-20H11L15 0Q0 5-15 0Z", RED, fill=RED.across, pen=PEN),
        door(0, 2, 10, 11, RED.line, GOLD.base),
        solid(globe, ICE, (bead(*at, 3.6, colours[i * 3 % 7], 0.5) for i, at in enumerate(balls)),
              fill="#e6fbff", pen=PEN), shine(0, -35, 15, 2.2),
        rect(-12, -20, 24, 4.5, 2.2, GOLD.fill, GOLD.line, PEN),
        path("M-9-51Q0-60 9-51Q0-49-9-51Z", RED.fill, RED.line, PEN), bead(0, -57, 2.4, GOLD, 0.8))


@centred(2, 130, 100)
def bubblegum():
    """An iced bun with a gumball machine."""
    bun = Slab(14, 56, 18, 12)
    return [bun.afloat(CARAMEL), bun.iced(PINK), bun.top(CANDYFLOSS, 7),
            sprinkles(bun.around(11, 1.5, 0.97), 3), lane(0, 13, 28, ICING),
            model(-35, 12, 0.17, trees.blossom_tree), gumball_machine(0, 11),
            lolly(31, 9, 9, sweets.BLUE_SWIRL), lolly(43, 18, 6.5, sweets.ORANGE_SWIRL),
            soap_bubble(46, -33, 6), soap_bubble(27, -40, 4), soap_bubble(-22, 19, 5)]


@centred(3, 120, 98)
def desert():
    """A waffle with pyramids."""
    waffle = Slab(12, 52, 19, 12)
    stone, topping = CARAMEL, ICING
    return [waffle.afloat(CARAMEL, lattice(-52, 10, 52, 46, 8, CARAMEL.line, 0.9, opacity=0.5)),
            waffle.iced(ORANGE), waffle.top(SAND, 4),
            pyramid(26, 7, 23, 38, stone, topping, PEN),
            pyramid(-7, 10, 35, 58, stone, topping, PEN), door(-9, 14, 9, 12, CARAMEL.line, None),
            lane(-9, 14.5, 27, ORANGE._replace(shade=ORANGE.base)),
            model(36, 21, 0.18, trees.tall_cactus), model(-32, 22, 0.17, trees.prickly_pear)]


@centred(4, 140, 110)
def sundae():
    """A midnight bowl of ice cream."""
    bowl = Slab(17, 61, 19, 13)
    berry = Ramp("#e6d0ff", "#b48cff", "#8a5cec", "#511a9e")
    return [bowl.afloat(NIGHT, (star(x, y, 2.8, width=0) for x, y in bowl.around(9, 7.5))),
            bowl.iced(SNOW, (1, 2, 1.5)), crescent(-43, -36, 12),
            place(18, -12, candy_cane("M0 0V-32", 5, CHOCOLATE, PEN), angle=26),
            sweets.scoop(0, -20, 21, berry, PEN), sweets.scoop(-19, 4, 20, ICE, PEN),
            sweets.scoop(19, 4, 20, CANDYFLOSS, PEN), cherry(0, -41, 5),
            sprinkles([(-4, -24), (8, -28), (10, -19), (22, -3), (29, 3), (-16, -3)], 3.2),
            door(0, 22, 11, 14, GOLD.fill, NIGHT.shade), lane(0, 22, 35, berry),
            model(47, 20, 0.2, trees.fir, VIOLET, SNOW),
            model(-48, 16, 0.16, trees.fir, VIOLET, SNOW)]


def big_wheel(x, y, radius):
    """A fairground wheel whose hub is at (x, y)."""
    seats = [polar(radius, angle) for angle in range(22, 360, 45)]
    colours = (RED, GOLD, BLUE, ORANGE)
    return place(
        x, y, (line(polygon([(0, 0), seat], False), WHITE, 1.2) for seat in seats),
        circle(0, 0, radius * 0.55, None, GOLD.base, 1.2),
        tube(oval(0, 0, radius, radius), PINK, 2, 0.7),
        tube(f"M-11 {radius + 13}L0 0L11 {radius + 13}", VIOLET, 2.4, 0.8), bead(0, 0, 4, GOLD),
        (bead(*seat, 4.3, colours[i % 4], 0.9) for i, seat in enumerate(seats)))


@centred(5, 130, 103)
def funfair():
    """A lime jelly with a big wheel."""
    jelly = Slab(15, 56, 18, 13)
    flutes = (line(f"M{point(at)}v6", WHITE, 1.8, opacity=0.5) for at in jelly.around(13, 3))
    return [jelly.afloat(GREEN, flutes), jelly.iced(ICING), jelly.top(LIME, 4),
            sprinkles(jelly.around(11, 1.5), 2.4), big_wheel(-20, -24, 22),
            place(25, 12, jelly_mould(22, 34, RED, 2, 0.8)), whipped_cream(25, -21, 8, 0.8),
            lane(-6, 13, 30, PINK), model(-42, 20, 0.12, trees.cherry_tree),
            flower(22, 24, 2.8), flower(-26, 24, 2.4, PINK.base)]


def pancakes(x, y, rx, count):
    """A mesa of pancakes under caramel, standing on (x, y)."""
    layers = [Slab(-5.5 * (i + 1), rx - i * 0.7, rx * 0.3, 5.5) for i in range(count)]
    return place(x, y, ([layer.side(WAFER if i % 2 else AMBER), layer.top(AMBER)]
                        for i, layer in enumerate(layers)), layers[-1].iced(ORANGE, (4, 9, 3, 7)))


@centred(6, 140, 110)
def canyon():
    """Toffee, with mesas of pancakes and a rope bridge between them."""
    toffee = Slab(17, 61, 19, 13)
    butter = [rect(-30, -47, 13, 8, 2, GOLD.fill, GOLD.line, PEN), line("M-27-45h4", WHITE, 1.2)]
    return [toffee.afloat(CHOCOLATE), toffee.iced(CREAM), toffee.top(COCOA, 5),
            pancakes(-24, 11, 24, 9), butter, pancakes(32, 11, 19, 7), cherry(33, -31, 4.4),
            line("M-8-44Q5-32 19-35M-8-44v8M19-35v8", CHOCOLATE.line, 1),
            (rect(x, y, 5, 3.6, 1.2, PINK.fill, PINK.line, 0.7)
             for x, y in ((-8, -37), (-3.5, -33.5), (1, -31), (5.5, -30), (10, -29), (14.5, -29))),
            lane(5, 8, 32, WAFER), sweets.strawberry(-25, 23, 6, pen=0.8),
            model(-44, 26, 0.15, trees.tall_cactus), model(52, 20, 0.15, trees.prickly_pear)]


def lighthouse(x, y):
    """A candy-striped lighthouse."""
    stripes = line("M-12-6L12-12M-12-22L12-28M-12-38L12-44", RED.base, 7.5)
    return place(
        x, y, circle(0, -50, 17, GLOW),
        solid("M-11 0L-7-44H7L11 0Q0 4-11 0Z", RED, stripes,
              rect(4, -45, 9, 50, 0, RED.line, opacity=0.15), fill=WHITE, pen=PEN),
        door(0, 2, 6, 9, BLUE.shade, WHITE), rect(-5.5, -54, 11, 10, 1, GOLD.fill, GOLD.line, PEN),
        rect(-10, -46, 20, 4, 2, BLUE.fill, BLUE.line, PEN),
        path("M-8-54Q-5-62 0-62T8-54Z", RED.fill, RED.line, PEN), bead(0, -63, 1.8, GOLD, 0.7))


@centred(7, 140, 115)
def beach():
    """A slice of lemon with a lighthouse."""
    lemon = Slab(16, 61, 23, 10)
    segments = (path(rounded_polygon([polar(5, a + 22.5), polar(54, a + 3), polar(57, a + 22.5),
                                      polar(54, a + 42)], 7), "#ffe23f", GOLD.shade, 0.8)
                for a in range(0, 360, 45))
    pores = (circle(x, y, 0.8, GOLD.shade) for x, y in lemon.around(19, 4.5))
    return [lemon.afloat(GOLD, pores), lemon.top(CREAM._replace(shade="#fff6d0", line=GOLD.line)),
            place(0, 16, segments, scale=(1, 0.36)), lighthouse(16, 10),
            model(42, 25, 0.2, scenery.parasol, BLUE), scenery.beach_ball(12, 26, 5, 0.8),
            star(-42, 19, 5, RED, 15, 0.8)]


def tower(x, y, half, height, wall, roof):
    """A round tower with an onion dome and a lit window."""
    onion = "M-1 0C-1.7-.9-.5-1.4 0-2.2C.5-1.4 1.7-.9 1 0Q0 .25-1 0Z"
    shaft = f"M{-half} 0V{-height}H{half}V0Q0 3 {-half} 0Z"
    return place(x, y, path(shaft, wall.across, wall.line, PEN),
                 door(0, 6 + half - height, half * 0.7, half + 1, GOLD.light, None),
                 place(0, -height, path(onion, roof.ball, roof.line, PEN / half),
                       line("M-.7-.55Q-.6-.9-.3-1.15", WHITE, 0.16, opacity=0.85), scale=half))


@centred(8, 140, 113)
def night_desert():
    """A blackberry waffle with a palace among dark pyramids."""
    waffle = Slab(18, 61, 19, 13)
    plum = Ramp("#d857a6", "#ae176a", "#7c1470", "#480e52")
    topping = PYRAMID_LOOKS["night"][1]
    return [waffle.afloat(plum, lattice(-61, 14, 61, 52, 8, plum.line, 0.9, opacity=0.5)),
            waffle.iced(DUSK_WAFER), waffle.top(AMBER, 4), crescent(-8, -43, 10),
            pyramid(-26, 14, 30, 54, DUSK_WAFER, topping, PEN),
            tower(1, 14, 6, 22, PINK, TEAL), tower(39, 14, 6, 22, PINK, TEAL),
            tower(20, 17, 13, 33, PINK, GOLD), door(20, 18.5, 9, 11, plum.line, GOLD.base),
            lane(20, 18.5, 32, CREAM), model(-43, 28, 0.14, trees.tall_cactus),
            model(-14, 30, 0.14, trees.prickly_pear)]


@centred(9, 138, 130)
def peaks():
    """An ice floe with peppermint mountains."""
    floe = Slab(20, 60, 20, 14)
    cracks = (line(f"M{point(at)}v14", WHITE, 1.4, opacity=0.6) for at in floe.around(11))
    return [floe.afloat(ICE, cracks), floe.iced(SNOW), knoll(-27, 12, 25, 47, MINT, SNOW, True),
            knoll(30, 12, 25, 52, MINT, SNOW, True), knoll(1, 15, 34, 67, TEAL, SNOW, True),
            pennant(1, -52, 11, RED, 0.8), door(1, 18, 11, 13, TEAL.line, WHITE),
            lane(1, 18, 39, ICE), model(-40, 27, 0.17, trees.fir, PINE, SNOW),
            candy_cane("M-20 31V18a3.6 3.6 0 0 0-7.2 0", 3, pen=0.8),
            model(38, 32, 0.24, scenery.snowman)]


@centred(10, 140, 110)
def chocolate_cake():
    """A chocolate cake of three tiers, crowned."""
    base, middle, summit = Slab(20, 61, 17, 13), Slab(-3, 39, 11, 19), Slab(-24, 23, 7, 17)
    crown = rounded_polygon([(-10, -24), (-14, -44), (-6, -36), (0, -49), (6, -36), (14, -44),
                             (10, -24)], 1.5)
    return [base.afloat(CHOCOLATE, line(base.band(9), CANDYFLOSS.base, 2.4)), base.iced(COCOA),
            middle.side(CHOCOLATE, line(middle.band(14), CREAM.base, 2.4)), middle.iced(PINK),
            summit.side(CHOCOLATE), summit.iced(ICING, (3, 5, 4)),
            door(0, 27, 12, 13, GOLD.fill, CREAM.base), lane(0, 27, 37, CANDYFLOSS),
            solid(crown, GOLD, pen=PEN), bead(0, -30, 2.8, RED, 0.7),
            (bead(x, y, 2.2, GOLD, 0.8) for x, y in ((-13.5, -44), (0, -49), (13.5, -44))),
            (sweets.strawberry(x, -7, 5.5, pen=0.8) for x in (-30, 30)),
            (whipped_cream(x, y, 6.5, 0.7) for x, y in ((49, 23), (-33, 31), (33, 31)))]


# The wall and the topping of the stand that carries each island's cup.
STANDS = {
    1: (WAFER, CANDYFLOSS), 2: (CARAMEL, PINK), 3: (CARAMEL, SAND), 4: (NIGHT, SNOW),
    5: (GREEN, LIME), 6: (CHOCOLATE, CARAMEL), 7: (GOLD, CREAM), 8: (DUSK_WAFER, AMBER),
    9: (ICE, SNOW), 10: (CHOCOLATE, PINK),
}


@family(MAP + "map_cup_island{}.png", 29, 16, STANDS)
def cup_stand(look):
    """A slice of its island."""
    wall, topping = look
    stand = Slab(0, 17, 6, 8)
    return place(14.5, 5, ellipse(0, 8, 22, 8.5, WHITE, opacity=0.85), stand.side(wall),
                 stand.iced(topping, (1.5, 2.5, 1)), scale=0.65)
