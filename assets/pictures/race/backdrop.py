"""The hills, mountains, haze and sea that pass behind the track."""

from ..kit import *
from .materials import *
from .trees import palm

HILL_HEIGHT = 195
MOUNTAIN_HEIGHT = 280

# The tinted layers shade towards lilac: plain grey would muddy the warm islands.
TINT_SHADE = "#c4bfdc"

# Hills are rows of domes (x, top, half width), listed back to front. A piece may be mirrored, so
# wherever it meets another it ends in half of the same symmetrical dome.
JOINT = (72, 104)
HILL_ROWS = {
    "hill": (400, [(128, 38, 112), (282, 50, 104), (0, *JOINT), (400, *JOINT)]),
    "hillend": (200, [(98, 48, 100), (0, *JOINT)]),
}


def dome(top, reach):
    """The outline of a hill about x = 0."""
    foot = HILL_HEIGHT + 2
    return (f"M{-reach} {foot}C{number(-reach * 0.78)} {top + 70} {number(-reach * 0.62)} {top} "
            f"0 {top}S{number(reach * 0.78)} {top + 70} {reach} {foot}Z")


def dome_cap(top, reach):
    """The icing on a dome, the same to the left and to the right."""
    half = [reach * share for share in (0.08, 0.17, 0.32, 0.41, 0.54, 0.62, 0.76)]
    xs = [-x for x in reversed(half)] + half
    depths = (4, 6, 11, 6, 11, 6, 4) if (top, reach) == JOINT else (5, 9, 6, 13, 7, 11, 5)
    edge = drips(xs, lambda x: top + 21 + (x / reach) ** 2 * 14, depths)
    return f"M{edge}V{top - 9}H{number(xs[0])}Z"


def dome_body(top, reach):
    """The layer of a dome that takes the island's first colour."""
    d = dome(top, reach)
    flanks = linear("#dfdeee", WHITE, WHITE, "#dfdeee", end=(1, 0))
    spots = (ellipse(side * reach * x, top + y, size, size * 0.7, TINT_SHADE, opacity=0.4)
             for side in (-1, 1) for x, y, size in ((0.16, 52, 4), (0.42, 62, 3), (0.27, 76, 5)))
    shadow = place(0, 2.5, path(dome_cap(top, reach), "#a9a4cc", opacity=0.6))
    return [path(d, flanks), clipped(d, spots, shadow), line(d, "#b9b6d6", 1)]


def dome_icing(top, reach):
    """The layer that takes the second colour."""
    cap = dome_cap(top, reach)
    grains = [(reach * x, top + y) for x, y in ((0.09, 17), (0.2, 12), (0.26, 23), (0.38, 22))]
    strands = sprinkles(grains, 3.2, ("#ff9cc6", "#8fd6ff", "#ffd76a", "#c6a4ff"))
    return [clipped(dome(top - 1, reach + 1),
                    path(cap, linear((0.5, WHITE), (1, "#efe6f2")), "#dcc4dc", 1)),
            clipped(cap, line(dome(top - 1, reach + 1), "#dcc4dc", 1)), strands, flipped(strands)]


def dome_gloss(top, reach):
    """The layer that is added as light."""
    gleam = line(f"M{number(-reach * 0.33)} {top + 15}Q{number(-reach * 0.23)} {top + 7} "
                 f"{number(-reach * 0.1)} {top + 5}", WHITE, 3)
    return [clipped(dome_cap(top, reach),
                    place(0, 1.5, line(dome(top, reach), WHITE, 2, opacity=0.5))), gleam]


def hill_layer(domes, draw):
    """One layer of a row of domes, each hidden where a nearer one stands before it."""
    for i, (x, top, reach) in enumerate(domes):
        drawing = place(x, 0, draw(top, reach))
        if draw is dome_body:
            yield drawing
            continue
        nearer = (place(at, 0, path(dome(*shape), "#000")) for at, *shape in domes[i + 1:])
        yield masked([rect(-9, 0, 420, HILL_HEIGHT, 0, WHITE), nearer], drawing)


for row, (row_width, row_domes) in HILL_ROWS.items():
    for layer, draw_dome in enumerate((dome_body, dome_icing, dome_gloss), 1):
        register(f"{WORLDS}{row}_{layer}.png", row_width, HILL_HEIGHT, hill_layer, row_domes,
                 draw_dome)


# (x, top, half width) of the pale peaks behind and of the peaks in front.
FAR_PEAKS = ((238, 88, 150), (470, 94, 150))
NEAR_PEAKS = ((142, 84, 140), (566, 98, 132), (350, 66, 170))


def peak(x, top, reach):
    """The outline of a mountain with a round summit."""
    return (f"M{x - reach} {MOUNTAIN_HEIGHT}C{number(x - reach * 0.7)} {top + 120} "
            f"{number(x - reach * 0.36)} {top + 48} {x - 24} {top + 15}Q{x} {top - 13} {x + 24} "
            f"{top + 15}C{number(x + reach * 0.36)} {top + 48} {number(x + reach * 0.7)} "
            f"{top + 120} {x + reach} {MOUNTAIN_HEIGHT}Z")


def peak_cap(x, top):
    """The cream on a summit."""
    xs = [x + offset for offset in (-62, -41, -30, -13, -3, 15, 25, 42, 62)]
    depths = (7, 12, 8, 10, 13, 6, 11)[x % 4:]
    return f"M{drips(xs, lambda at: top + 32 - ((at - x) / 24) ** 2, depths, 0.5)}V0H{x - 62}Z"


def peak_flank(x, top, reach):
    """The side of a mountain that is turned from the sun."""
    return (f"M{x + 4} {top - 5}C{x + 28} {top + 35} {x + 15} {top + 80} {x + 60} "
            f"{MOUNTAIN_HEIGHT}H{x + reach}V{top - 5}Z")


@picture(WORLDS + "mountain_1.png", 700, MOUNTAIN_HEIGHT)
def mountains():
    """The range, to be tinted."""
    def mountain(x, top, reach):
        d = peak(x, top, reach)
        cap = peak_cap(x, top)
        return path(d, WHITE) + clipped(
            d, place(1, 3, path(cap, TINT_SHADE, opacity=0.6)), path(cap, WHITE),
            path(peak_flank(x, top, reach), TINT_SHADE, opacity=0.38))

    return [mountain(*shape) for shape in FAR_PEAKS + NEAR_PEAKS]


@picture(WORLDS + "mountain_2.png", 700, MOUNTAIN_HEIGHT)
def mountain_light():
    """The light added to the range: it whitens the summits and pales the far peaks."""
    def summit(x, top, reach):
        return clipped(peak(x, top, reach), path(peak_cap(x, top), WHITE), clipped(
            peak_cap(x, top), path(peak_flank(x, top, reach), "#000", opacity=0.25)))

    lit = [([path(peak(*shape), "#606060"), summit(*shape)] for shape in FAR_PEAKS),
           ([path(peak(*shape), "#000"), summit(*shape)] for shape in NEAR_PEAKS)]
    return masked(lit, rect(0, 0, 700, MOUNTAIN_HEIGHT, 0, WHITE))


def pyramid(x, y, reach, height, ramp, topping, pen=0):
    """A waffle pyramid with an iced tip, standing on (x, y)."""
    corner = (reach * 0.32, reach * 0.16)
    d = rounded_polygon([(-reach, 0), (0, -height), (reach, 0), corner], reach * 0.1)
    cell = max(reach / 5.5, 7)
    grooves = [place(0, drop, lattice(-reach, -height, reach, corner[1], cell, colour, cell * 0.11,
                                      opacity=0.7))
               for drop, colour in ((cell * 0.1, ramp.light), (0, ramp.shade))]
    tip = icing(drip_stops(-reach * 0.5, reach * 0.5, max(reach * 0.11, 5), reach), -height,
                -height * 0.72, [height * share for share in (0.04, 0.08, 0.05)], topping,
                ramp.line)
    flank = path(polygon([(0, -height), (reach, 0), corner]), ramp.line, opacity=0.22)
    return place(x, y, solid(d, ramp, grooves, tip, flank, fill=linear(ramp.light, ramp.base),
                             pen=pen))


DUSK_WAFER = Ramp("#b884e8", "#8a56cc", "#6a38b0", "#34166e")
PYRAMID_LOOKS = {
    "day": (Ramp("#ffe6a6", "#ffcf80", "#eaa558", "#b86a30"), ICING, "#b8703c"),
    "night": (DUSK_WAFER, Ramp("#fff6c0", "#ffe488", "#ffc85c", "#e8a040"), "#ffe488"),
}


@family(WORLDS + "mountain_pyramid_{}.png", 440, 305, PYRAMID_LOOKS)
def pyramids(look):
    """A great pyramid with a window, and a lesser one behind it."""
    ramp, topping, window = look
    far = Ramp(*(mix(colour, ramp.light, 0.4) for colour in ramp))
    return [pyramid(300, 312, 142, 200, far, topping), pyramid(178, 312, 182, 262, ramp, topping),
            path("M163 176V160A9 9 0 0 1 181 160V176Z", window, ramp.shade, 2)]


def jelly_mould(reach, height, ramp, tiers, pen=1):
    """A fluted jelly of several tiers, standing on the origin."""
    step = height / tiers
    plate = [rect(-reach * 2, -height * 2, reach * 4, height * 2), ellipse(0, -1, reach, 5)]
    for tier in reversed(range(tiers)):
        half = reach * (1 - tier * 0.72 / tiers)
        foot = -tier * step * 0.96
        for share in (-0.74, 0.74, -0.4, 0.4, 0):
            x, rib = half * share, half * (0.26 if abs(share) > 0.5 else 0.28)
            top = foot - step * (1.12 - abs(share) * 0.16)
            d = rounded_polygon([(x - rib, foot + step), (x * 0.88 - rib * 0.92, top),
                                 (x * 0.88 + rib * 0.92, top), (x + rib, foot + step)], rib)
            body = [path(d, ramp.fill, mix(ramp.shade, ramp.line, 0.35), pen),
                    line(polygon([(x * 0.9 - rib * 0.4, top + step * 0.22),
                                  (x * 0.93 - rib * 0.48, top + step * 0.55)], False),
                         WHITE, rib * 0.2, opacity=0.65)]
            yield clipped(plate, body)


def whipped_cream(x, y, size, pen=1):
    """A swirl of cream with a cherry, standing on (x, y)."""
    rolls = [(0, -2.5, 10, 4), (0, -7, 7.4, 3.6), (0, -11, 4.6, 3)]
    return place(x, y, (ellipse(*roll, ICING.fill, "#e39cc0", pen * 10 / size) for roll in rolls),
                 cherry(0, -16, 3.4, pen * 10 / size), scale=size / 10)


@props(248, 235, {"hill_jelly_1": (RED, 3), "hill_jelly_2": (VIOLET, 2),
                  "hill_jelly_3": (ORANGE, 4)})
def jelly_hill(look):
    """A jelly as big as a hill, paled by the distance."""
    ramp, tiers = look
    pale = Ramp(*(mix(colour, WHITE, 0.28) for colour in ramp))
    height = 150 + tiers * 10
    return [jelly_mould(100 + tiers * 5, height, pale, tiers), whipped_cream(0, 2 - height, 19)]


@prop("hill_chocolate", 135, 136)
def truffle_hill():
    """A chocolate truffle, drizzled with cream."""
    d = "M-66 2C-66-70-52-122 0-122S66-70 66 2Z"
    drizzle = line("M-56-92Q-20-118 30-122M-64-66Q-10-104 48-108M-68-36Q0-84 62-86M-66-4Q10-60 "
                   "68-58", CREAM.base, 4.5)
    return [solid(d, CHOCOLATE, drizzle, path(d, FORM), pen=1), bead(0, -125, 9, CARAMEL),
            streak("M-45-88Q-38-106-24-112", 3, (-16, -115), 0.6)]


@prop("hill_pink", 135, 160)
def cupcake_hill():
    """A cupcake as big as a hill."""
    case = rounded_polygon([(-50, 6), (-62, -80), (62, -80), (50, 6)], 5)
    pleats = (line(polygon([(x * 1.2, -80), (x, 0)], False), VIOLET.shade, 2, opacity=0.4)
              for x in range(-40, 41, 16))
    rolls = ((0, -88, 65, 18), (0, -108, 50, 16), (0, -126, 31, 13))
    return [solid(case, VIOLET, pleats, pen=1),
            (ellipse(*roll, CANDYFLOSS.fill, CANDYFLOSS.line, 1) for roll in rolls),
            sprinkles([(-44, -86), (-20, -80), (8, -82), (36, -84), (-28, -104), (0, -102),
                       (28, -106), (-10, -124), (14, -126), (52, -92)], 4.8),
            cherry(0, -142, 8)]


@prop("hill_yellow", 145, 95)
def islet():
    """A sandbank with palms. The sea hides its foot."""
    d = "M-71 1C-60-34-34-54 0-54S60-34 71 1Z"
    return [place(-14, -48, palm(4, 6), scale=0.21),
            place(24, -44, flipped(palm(5, 5)), scale=0.16),
            solid(d, SAND, ellipse(52, -10, 40, 44, SAND.shade, opacity=0.4), pen=1),
            billows([(-28, -46, 6), (-19, -50, 7), (5, -52, 5)], GREEN, 0.8),
            streak("M-44-33Q-38-40-32-42", 2)]


@family(WORLDS + "{}.png", 570, 153, {"fog": ("#f8fcff", 0.85), "fog_8": ("#ffb0d4", 0.8)})
def haze(look):
    """The haze that the backdrop fades into. Its top is left clear, to spare the fill."""
    colour, opacity = look
    return rect(0, 14, 570, 139, 0, linear((0, colour, 0), (0.42, colour, opacity * 0.55),
                                           (1, colour, opacity)))


def swell(y, width, length, height, shift=0):
    """Path data for water whose surface waves about y, down to well below any picture."""
    waves = f"q{number(length / 4)} {-height} {number(length / 2)} 0t{number(length / 2)} 0"
    return f"M{-length - shift} {y}{waves * (int(width / length) + 3)}V400H{-length - shift}Z"


@picture(WORLDS + "sea.png", 580, 250)
def sea():
    """The near sea of the beach. Its surface just covers the feet of the islets."""
    bands = ((147, "#5fdcf7"), (162, "#46cdf5"), (182, "#35bcf2"), (208, "#2aa6ee"))
    return [(path(swell(y, 580, 58, 3.5, i * 17), colour, "#e6fdff" if i == 0 else "#9bf0f6", 1.6)
             for i, (y, colour) in enumerate(bands)),
            (sparkle(x, y, 2.6, opacity=0.8) for x, y in scatter(4, 20, 10, 152, 570, 200))]
