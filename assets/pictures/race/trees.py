"""Trees. Those that stand before the track keep their crowns above the car where they can."""

from ..kit import *
from .materials import *


def bough(y, reach, height, tip):
    """One scalloped tier of a fir, its hem at y."""
    half = [(tip, y - height + 8), (reach * 0.45, y - height * 0.5),
            (reach * 0.7, y - height * 0.32), (reach, y - 12), (reach + 6, y - 2),
            (reach * 0.68, y + 5), (reach * 0.5, y - 2), (reach * 0.42, y + 9),
            (reach * 0.1, y + 10)]
    right = [point(p) for p in half]
    left = [point((-x, at)) for x, at in reversed(half)]
    return (f"M{left[-1]}Q0 {y - height - 8} {right[0]}C{' '.join(right[1:])} 0 {y + 1} "
            f"{' '.join(left)}Z")


def fir(ramp, topping=None, pen=OUTLINE):
    """A fir of three tiers, 164 high. `topping` is poured over each tier."""
    tiers = [(-28, 56, 72, 12), (-68, 45, 64, 10), (-105, 32, 58, 7)]
    yield contact_shadow(0, -4, 34, 4, ramp.line)
    yield path("M-8-34H8Q8-10 13-2Q0 1-13-2Q-8-10-8-34Z", BROWN.across, BROWN.line, pen)
    yield rect(-8, -26, 16, 11, 0, BROWN.line, opacity=0.4)
    fill = linear(ramp.light, ramp.base, ramp.shade, start=(0.15, 0.1), end=(0.85, 0.9))
    for i, (y, reach, height, tip) in enumerate(tiers):
        poured = topping and icing(drip_stops(-reach, reach, 11, i), y - height - 9,
                                   y - (24 if i < 2 else 30), (4, 8, 5), topping, ramp.line)
        shadow = i < 2 and place(2, 8, path(bough(*tiers[i + 1]), ramp.line, opacity=0.3))
        yield solid(bough(y, reach, height, tip), ramp, poured, shadow, fill=fill, pen=pen)
        yield line(f"M{number(-reach * 0.8)} {y - 9}q6-3 10-8", WHITE, 2.6, opacity=0.6)
    yield streak("M-13-128Q-8-135-5-145", 2.6, (-3, -151), 0.7)


@prop("tree_pine", 150, 205)
def pine():
    """The meadow's fir."""
    return place(0, 0, fir(PINE, pen=1.4), scale=1.24)


@prop("tree_pine_chocolate", 135, 195)
def chocolate_pine():
    """A chocolate fir under strawberry cream."""
    sweets = ((-30, -31, GOLD), (-4, -27, TEAL), (28, -32, RED), (-17, -70, BLUE), (18, -71, GOLD),
              (2, -110, ORANGE))
    return place(0, 0, fir(CHOCOLATE, CANDYFLOSS),
                 (bead(x, y, 3.6, ramp) for x, y, ramp in sweets),
                 cherry(0, -161, 6), scale=1.11)


@prop("tree_back_9", 95, 130)
def snowy_fir():
    """A fir under snow."""
    return place(0, 0, fir(PINE, SNOW, 2.6), scale=0.77)


def trunk(ramp, pen=OUTLINE):
    """A slender trunk that forks at the height of a crown."""
    d = ("M-19-3Q-8-12-8-50C-8-90-4-110-10-134Q-22-152-44-168L-36-178Q-16-164-5-152L-4-190H7L8-146"
         "Q20-160 38-172L45-162Q22-146 11-126C8-100 10-80 9-50Q9-12 20-3Q8 1 2-3Q-6 1-19-3Z")
    bark = line("M-2-22Q0-40-2-56M3-72Q4-88 2-104", ramp.line, 1.4, opacity=0.4)
    shadow = contact_shadow(0, -5, 38, 5, ramp.line)
    return shadow + solid(
        d, ramp, bark, ellipse(0, -158, 60, 26, ramp.line, opacity=0.35),
        line("M-5-30V-96", WHITE, 2, opacity=0.4), pen=pen,
        fill=linear((0.38, ramp.light), (0.5, ramp.base), (0.62, ramp.shade), end=(1, 0)))


CROWN = ((0, -238, 39), (-44, -218, 33), (44, -218, 33), (-52, -182, 28), (53, -182, 27),
         (0, -194, 42))
FRUIT = ((-50, -222), (-12, -254), (26, -244), (56, -212), (-58, -178), (-16, -200), (20, -180),
         (58, -176))


def foliage(clumps, ramp, pen=OUTLINE):
    """Scalloped clumps (x, y, radius) of leaves, listed back to front."""
    def clump(x, y, radius, *paint):
        return place(x, y, path(scallops(radius - 1, radius * 0.14, 9), *paint))

    return join(
        (clump(*shape, ramp.line, ramp.line, 2 * pen) for shape in clumps),
        ([clump(*shape, ramp.ball, mix(ramp.shade, ramp.base, 0.1), pen * 0.7),
          line(arc(*shape[:2], shape[2] * 0.76, -68, -28), WHITE, shape[2] * 0.09, opacity=0.7)]
         for shape in clumps))


@prop("tree_green", 175, 285)
def cherry_tree(pen=OUTLINE):
    """A leafy tree hung with cherries."""
    return [trunk(BROWN, pen), foliage(CROWN, GREEN, pen),
            (cherry(x, y, 5.5 + pen / 2, pen * 0.8) for x, y in FRUIT)]


@prop("tree_pink", 175, 285)
def blossom_tree(pen=OUTLINE):
    """A candyfloss tree in blossom."""
    return [trunk(Ramp("#e6b8ff", "#c08af0", "#9a5cd8", "#5c2a9e"), pen),
            foliage(CROWN, CANDYFLOSS, pen),
            (flower(x, y, 7.5, WHITE if i % 3 else PINK.base) for i, (x, y) in enumerate(FRUIT))]


@prop("tree_winter", 185, 290)
def winter_tree():
    """A frosted tree with icicles and baubles."""
    frost = Ramp(WHITE, "#e2f0ff", "#9fc0f7", "#5f78cc")
    icicles = (path(f"M{x - 5}-166Q{x - 2} {tip - 8} {x} {tip}Q{x + 2} {tip - 8} {x + 5}-166Z",
                    linear(WHITE, "#9fe6ff"), frost.line, 1)
               for x, tip in ((-68, -142), (-55, -130), (-28, -136), (27, -134), (52, -132),
                              (66, -143)))
    baubles = (bead(x, y, 6, (PINK, GOLD, TEAL, VIOLET)[i % 4]) for i, (x, y) in enumerate(FRUIT))
    return place(0, 0, trunk(STONE), icicles, foliage(CROWN, frost), baubles, scale=1.02)


@prop("tree_back_2", 95, 130)
def candyfloss_tree():
    """A cloud of blue candyfloss on a striped stick."""
    floss = Ramp("#f0fcff", "#a6e4ff", "#6cb8f7", "#3a72c8")
    clumps = ((0, -101, 23), (-22, -80, 20), (22, -80, 20), (0, -72, 22))
    return [candy_cane("M0-5V-60", 7, PINK, 2), foliage(clumps, floss, 2.2),
            sprinkles([(-24, -84), (-4, -108), (12, -98), (28, -78), (4, -68)], 6.4,
                      (PINK.base, GOLD.base))]


@prop("tree_back_4", 95, 130)
def lantern_tree():
    """A violet night tree in which stars grow."""
    clumps = ((0, -103, 21), (-18, -80, 20), (18, -80, 20), (-22, -52, 19), (22, -52, 19),
              (0, -58, 22))
    return [path("M-5-40H5L9-2H-9Z", STONE.across, STONE.line, 2.2), foliage(clumps, VIOLET, 2.2),
            ([circle(x, y, 13, GLOW, opacity=0.6), star(x, y, 7.5, angle=x, width=0.8)]
             for x, y in ((2, -106), (-20, -78), (22, -76), (-4, -54), (27, -48)))]


def frond(length, pen):
    """A notched palm leaf that arches to the right of the origin."""
    d = "M0 0C14-40 76-42 100 14L84 8L80-4L75 6L62 4L58-8L52 3L39 3L35-8L30 3Q14 4 0 0Z"
    return place(0, 0, solid(d, GREEN, line("M2-2C26-26 70-26 97 6", GREEN.light, 1.8),
                             pen=pen * 100 / length), scale=length / 100)


@prop("tree_palm", 205, 295)
def palm(pen=OUTLINE, joints=10):
    """A leaning coconut palm."""
    def joint(i):
        share = i / joints
        x, y, half = -14 + 16 * share ** 2 - 9 * share * (1 - share), -2 - 22 * i, 11 - i * 0.45
        d = rounded_polygon([(-half + 1.5, 0), (-half - 1, -27), (half + 1, -27), (half - 1.5, 0)],
                            4)
        return place(x, y, path(d, WAFER.across, WAFER.line, pen), angle=i * 1.1 - 2)

    leaves = ((-58, 66), (-22, 92), (16, 96), (52, 76))
    crown = [place(0, 0, frond(length, pen), angle=angle) for angle, length in leaves]
    nuts = (bead(x, y, 9.5, CHOCOLATE, pen) for x, y in ((-9, 6), (10, 7), (0, 16)))
    return [contact_shadow(-14, -5, 34, 5, WAFER.line),
            (joint(i) for i in reversed(range(joints))),
            place(0, -4 - 22 * joints, crown, flipped(crown), nuts)]


CACTUS = Ramp("#a6f585", "#4fd060", "#1ea562", "#0f6b48")


def prickles(points):
    """Little white spines."""
    return join(place(x, y, line("M-2.5-3L0 0L2.5-3M0 0V-4", "#f6ffe0", 1.1)) for x, y in points)


@prop("tree_cactus_1", 115, 200)
def tall_cactus(pen=OUTLINE):
    """A waving cactus with a flower on its head."""
    body = "M-19-6V-164A19 21 0 0 1 19-164V-6Q0 0-19-6Z"
    ribs = line("M-8-4V-166Q-7-178 0-185Q7-178 8-166V-4", CACTUS.shade, 1.6, opacity=0.5)
    return [tube("M-10-78H-26Q-43-78-43-96V-126", CACTUS, 22, pen),
            tube("M10-104H26Q43-104 43-122V-146", CACTUS, 22, pen),
            solid(body, CACTUS, ribs, fill=CACTUS.across, pen=pen),
            prickles([(-43, -110), (-36, -80), (44, -130), (34, -104), (-12, -36), (11, -54),
                      (0, -78), (-11, -100), (10, -116), (2, -22)]),
            streak("M-13-160Q-13-172-7-177", 2.6), smile(0, -148, 7.5),
            flower(9, -186, 11, PINK.base), flower(-45, -138, 7, WHITE),
            solid("M-32-3Q-22-15 0-13Q22-16 33-3Q0 1-32-3Z", SAND, pen=pen)]


@prop("tree_cactus_2", 110, 120)
def prickly_pear(pen=OUTLINE):
    """A cactus of round pads, in flower."""
    def pad(x, y, rx, ry, angle):
        return place(x, y, path(oval(0, 0, rx, ry), CACTUS.ball, CACTUS.line, pen),
                     prickles([(-rx * 0.4, ry * 0.1), (rx * 0.4, -ry * 0.2),
                               (rx * 0.2, ry * 0.5)]),
                     line(arc(0, -ry * 0.25, rx * 0.68, -75, -25), WHITE, 2.2, opacity=0.75),
                     angle=angle)

    return [pad(14, -96, 11, 15, -14), pad(-30, -68, 18, 24, -34), pad(27, -68, 19, 25, 28),
            pad(0, -35, 26, 32, 0), flower(-42, -90, 10, PINK.base),
            flower(43, -89, 8, ORANGE.base), flower(9, -111, 7, WHITE),
            solid("M-34-3Q-22-14 0-12Q22-15 35-3Q0 1-34-3Z", SAND, pen=pen)]


@props(117, 90, {"bush_green": (GREEN, RED), "bush_pink": (CANDYFLOSS, VIOLET)})
def bush(look):
    """A bush with berries and blossom."""
    leaves, berries = look
    clumps = ((-10, -56, 28), (22, -48, 23), (-35, -25, 19), (36, -25, 18), (0, -29, 23))
    return [contact_shadow(0, -6, 57, 6, leaves.line), foliage(clumps, leaves),
            (bead(x, y, 4, berries) for x, y in ((-38, -26), (-31, -20), (4, -68), (30, -52),
                                                 (8, -22), (15, -28))),
            (flower(x, y, 6) for x, y in ((-18, -56), (40, -24), (-8, -34)))]
