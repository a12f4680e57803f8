"""The title screen and the window's icon."""

from ..cars import faces, layers
from ..cars.bodies import BEETLE
from ..garage import wheels
from ..kit import *
from ..race import backdrop, materials, obstacles, scenery, sky, sweets, track, trees
from ..services.more_games import maker_mark
from .widgets import FRAME, TIGHT_GAPS, button, glyph, lettering, rays

SPLASH = "images/splash_screen/"

PAINT = "#1c86ff"
PUFF = Ramp(WHITE, WHITE, "#d9d2fb", "#aaa2e0")
HILL = Ramp("#5cdf58", "#7fe873", "#b6f5b0", "#4ccb5e")
MEADOW = Ramp("#9cf56e", "#3ae662", "#18ad3a", "#179a3c")

# The logo's letters: where each stands, its tilt, its sweet and the stroke that writes it.
LETTERS = (
    (37, 85, -10, RED, "M-16-37H14L-15 19H15"),
    (79, 78, -6, ORANGE, "M-11-18V8A11 11 0 0 0 11 8V-18"),
    (124, 74, -2, GOLD, "M-19 19V-8A9.5 9.5 0 0 1 0-8V19V-8A9.5 9.5 0 0 1 19-8V19"),
    (169, 74, 2, GREEN, "M-11-41V7A11.5 12 0 0 0 12 7V-6A11.5 12 0 0 0-11-6"),
    (207, 77, 5, BLUE, "M-11 1H12V-6A11.5 12 0 0 0-11-6V7C-11 20 3 21 10 17"),
    (235, 80, 6, VIOLET, "M0-41V19"),
)
LETTER_WEIGHT = 12.5


def hero():
    """The beetle, painted blue and laughing, about the centre of its body."""
    shape, iris, lashes = faces.EYES[4]
    style = faces.MOUTHS[4]
    return [
        group(layers.silhouette(BEETLE, PAINT, PAINT),
              group(layers.shading_layer(BEETLE), style="mix-blend-mode:multiply"),
              group(layers.gloss_layer(BEETLE), style="mix-blend-mode:screen", opacity=0.4),
              style="isolation:isolate"),
        layers.detail_layer(BEETLE), star(-4, 23, 19, angle=-6),
        place(-4, -70, faces.open_eye(shape, iris, lashes), scale=1.12),
        place(0, -86, faces.casual_brow(), scale=1.15),
        place(76, -12, faces.mouth(style, *faces.EXPRESSIONS[3])),
        [place(x, y, wheels.classic(), scale=radius / 44) for x, y, radius in BEETLE.wheels]]


@picture(SPLASH + "car.png", 365, 275)
def leaping_car():
    """The hero in mid-air, with balloons in tow."""
    def balloon(x, y, angle, ramp):
        knot = polar(26, 180 + angle, x, y)
        return [line(f"M{point(knot)}Q{number(knot[0] + 8)} 130 84 168", CHROME.line, 0.9),
                place(x, y, place(-17.5, -23, obstacles.balloon(ramp)), scale=1.2, angle=angle)]

    def puff(x, y, size):
        lobes = ((-13, 4, 13), (0, -7, 16), (15, 2, 13), (2, 9, 12))
        return place(x, y, materials.billows(lobes, PUFF, 1.3 / size), scale=size)

    return [balloon(92, 34, 2, GOLD), balloon(50, 52, -22, RED), balloon(82, 68, -6, GREEN),
            puff(34, 214, 0.8), puff(62, 220, 0.42),
            place(190, 148, hero(), scale=0.86, angle=-6)]


@picture(SPLASH + "title.png", 295, 150)
def logo():
    """The game's name in sweets, with a wheel for its last letter, over a strip of road."""
    wheel_x, wheel_y = 263, 90
    road = "M50 126Q150 96 250 128"

    def backing(colour, swell):
        return [[place(x, y, line(d, colour, LETTER_WEIGHT + 2 * swell), angle=angle)
                 for x, y, angle, _, d in LETTERS],
                line("M46 76L52 98Q150 66 250 98", colour, 40),
                circle(wheel_x, wheel_y, 20 + swell, colour),
                line(road, colour, 12 + 2 * swell)]

    def letter(x, y, angle, ramp, d):
        fill = linear(ramp.light, ramp.base, ramp.shade, start=(0, -40), end=(0, 30), absolute=True)
        return place(x, y, place(0, 2.5, line(d, ramp.line, LETTER_WEIGHT + 2)),
                     line(d, ramp.line, LETTER_WEIGHT + 2), line(d, fill, LETTER_WEIGHT),
                     place(-1.8, -2, line(d, WHITE, 2.6, stroke_dasharray="15 5 .1 300",
                                          opacity=0.85)), angle=angle)

    return [
        place(0, 5, backing(FACE_INK, 11), opacity=0.22), place(0, 1.5, backing(WHITE, 11)),
        backing(WHITE, 10.5), place(0, 1.5, backing("#42148a", 7)),
        backing(VIOLET.line, 6.5), line(road, VIOLET.shade, 13),
        line(road, WHITE, 2.6, stroke_dasharray="10 9.4"), [letter(*each) for each in LETTERS],
        place(wheel_x, wheel_y, wheels.doughnut(), scale=0.47),
        circle(wheel_x, wheel_y, 7.5, VIOLET.line, wheels.DOUGH.base, 2),
        star(100, 29, 13, angle=-12), star(127, 22, 8, PINK, 14), star(203, 30, 10, TEAL, 10),
        sparkle(268, 44, 8), sparkle(72, 22, 6), sparkle(150, 12, 4)]


def iced_hill(x, top, reach):
    """A green dome under pink icing."""
    cap = backdrop.dome_cap(0, reach)
    topping = [place(1, 2.5, path(cap, "#35b85a", opacity=0.35)),
               path(cap, "#ffe6f2", "#ecacca", 1),
               sprinkles(materials.scatter(x, 9, -reach * 0.3, 9, reach * 0.3, 19), 3.2)]
    return place(x, top, materials.solid(backdrop.dome(0, reach), HILL, topping, pen=0),
                 backdrop.dome_gloss(0, reach))


def mountain(x, top, reach, ramp):
    """A pink peak under cream."""
    d = backdrop.peak(x, top, reach)
    return [path(d, ramp.fill), clipped(d, path(backdrop.peak_cap(x, top), "#fff6fa"))]


def lollipop(x, y, scale, angle, swirl):
    """A lollipop planted at (x, y)."""
    return place(x, y, place(-6, -50, sweets.lolly_stick()), sweets.swirl(0, -69, 23, *swirl),
                 scale=scale, angle=angle)


@picture(SPLASH + "bg.png", 704, 360)
def candy_country():
    """A road through the first island on a sunny morning."""
    rock = Ramp("#eea3b5", "#f5c0cc", "#fde6ea", None)
    far_rock = Ramp("#cfc0f5", "#dccdf8", "#f3ecff", None)
    beams = radial((0, WHITE, 0.6), (1, WHITE, 0), centre=(0, 0), radius=420, absolute=True)
    road = "M-10 280C90 252 140 293 204 289S440 250 560 260S670 278 714 272"
    return [
        rect(0, 0, 704, 360, 0, linear((0, "#3fb4ff"), (0.35, "#8fdcff"), (0.68, "#f0fbff"))),
        place(352, 230, rays(480, 18, beams)), place(-16, 8, sky.rainbow()),
        place(206, 22, sky.orange_sun()),
        [place(x, y, sky.cloud(), scale=size)
         for x, y, size in ((4, 24, 0.9), (252, 62, 0.5), (606, 30, 0.9))],
        [mountain(x, 126, 120, far_rock) for x in (150, 400, 590)],
        [mountain(x, top, 130, rock) for x, top in ((60, 118), (290, 136), (660, 108))],
        rect(0, 226, 704, 80, 0, "#cdf6c6"),
        [iced_hill(*hill) for hill in ((385, 196, 150), (10, 186, 150), (694, 190, 150),
                                       (190, 178, 165), (545, 172, 150))],
        rect(0, 205, 704, 90, 0, linear((0, "#f4fff4", 0), (1, "#f4fff4", 0.7))),
        [place(x, y, trees.fir(materials.PINE, pen=1.4 / size), scale=size)
         for x, y, size in ((66, 268, 0.42), (24, 273, 0.62), (644, 270, 0.44), (684, 274, 0.64))],
        lollipop(104, 268, 0.85, -7, sweets.PINK_SWIRL),
        lollipop(574, 262, 0.7, -6, sweets.ORANGE_SWIRL),
        lollipop(606, 266, 0.92, 6, sweets.BLUE_SWIRL),
        path(road + "V360H-10Z", linear(MEADOW.base, MEADOW.shade)),
        place(0, 11, line(road, "#7cf776", 15, stroke_dasharray="0 13")),
        place(0, 7, line(road, "#7cf776", 10)), tube(road, track.ROADS[1], 7, 1.2),
        [place(x, y, scenery.tuft(), scale=0.6) for x, y in ((44, 267), (404, 264), (624, 264))],
        [materials.flower(x, y, 4.5) for x, y in ((452, 290), (520, 284))]]


@picture(SPLASH + "crosspromotion.png", 704, 103)
def cake_edge():
    """The iced cake in the foreground. It stays low, clear of the car and the buttons."""
    def crest(x):
        return 62 - 14 * ((x - 352) / 352) ** 2

    edge = smooth([(x, crest(x)) for x in range(-8, 720, 40)], closed=False)
    cake = edge + "V110H-8Z"
    frosting = Ramp("#ffe6f2", "#ffb3d9", "#ff96c8", "#cf4f98")
    strands = sprinkles([(x, crest(x) + 9 + i * 5 % 6, i * 67)
                         for i, x in enumerate(range(10, 704, 21))],
                        colours=(WHITE, GOLD.light, BLUE.light, VIOLET.base))
    return [
        place(0, -1, line(edge, MEADOW.line, 6, opacity=0.25)),
        path(cake, linear(BROWN.base, BROWN.shade, BROWN.line)),
        clipped(cake, icing(drip_stops(-8, 712, 24.2, gap=TIGHT_GAPS), 40, lambda x: crest(x) + 22, (6, 11, 5, 8),
                            frosting, BROWN.line),
                place(0, 3.5, line(edge, WHITE, 2, opacity=0.7))),
        line(edge, frosting.line), strands,
        [place(x, crest(x) + 4, sweets.bonbon(ramp), scale=1.1, angle=angle)
         for x, ramp, angle in ((28, VIOLET, 6), (440, ORANGE, -5), (680, BLUE, -8))]]


@picture(SPLASH + "crosspromotion_bg_2.png", 107, 37)
def maker_label():
    """The maker's name on a wafer of sugar."""
    return [rect(1, 5, 105, 32, 16, FACE_INK, opacity=0.22),
            rect(1, 3, 105, 31, 15.5, linear(WHITE, CREAM.base), FRAME.line),
            maker_mark(36, 25.5, 0.88), text(83, 23.5, "games", 13, TITLE)]


@picture(SPLASH + "button_play_glow.png", 110, 110)
def play_glow():
    """The halo behind the play button."""
    beams = radial((0.55, WHITE, 1), (1, "#fff6b0", 0), centre=(0, 0), radius=55, absolute=True)
    halo = radial((0.5, GOLD.light, 1), (0.75, GOLD.light, 0.5), (1, GOLD.light, 0))
    return place(55, 55, circle(0, 0, 55, halo), rays(58, 16, beams, 0.4))


@picture(SPLASH + "button_policy.png", 90, 35)
def privacy_button():
    """Meant for parents, so it is quieter than the others and has words on it."""
    shield = "M0-7Q3-5 6-5C6 2 4 5 0 7C-4 5-6 2-6-5Q-3-5 0-7Z"
    return button(45, 15.4, 83, 25, 10, BLUE,
                  place(-28, 0, glyph(shield, BLUE, 2),
                        line("M-2.6 0L-.6 2.2L3-2.2", BLUE.shade, 2)),
                  lettering(10, 4.6, "Privacy", 15, WHITE, BLUE.line))


@picture("icon.png", 64, 64)
def window_icon():
    """The hero on a sunny tile."""
    tile = (1, 1, 62, 62, 14)
    return [rect(*tile, radial(GOLD.light, GOLD.base, ORANGE.base, radius=0.7)),
            clipped(rect(*tile), place(32, 34, rays(50, 12, WHITE, opacity=0.3)),
                    ellipse(32, 66, 56, 17, MEADOW.fill),
                    place(31.5, 33, hero(), scale=0.205, angle=-8)),
            rect(*tile, None, WHITE, 2)]
