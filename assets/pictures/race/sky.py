"""Skies, and what hangs in them or falls from them."""

import math

from ..kit import *
from .materials import *

SKY_WIDTH = 570
SKY_HEIGHT = 360


def cloud_bank(y, colour, opacity, seed):
    """A far, flat layer of cloud across the whole sky."""
    tops = scatter(seed, 22, 0, y, SKY_WIDTH, y + 20)
    return group(rect(0, y + 30, SKY_WIDTH, SKY_HEIGHT, 0, colour),
                 (circle(i * 27.5, top + 14, 20 + i * 7 % 13, colour)
                  for i, (_, top) in enumerate(tops)),
                 opacity=opacity)


def rays(colour, opacity):
    """Beams that fan out from where the sun stands."""
    x, y = 245, 120
    fade = radial((0, colour, opacity), (1, colour, 0), centre=(x, y), radius=380, absolute=True)
    return path("".join(polygon([(x, y), polar(500, a, x, y), polar(500, a + 11, x, y)])
                        for a in range(0, 360, 24)), fade)


def rainbow():
    """A pastel rainbow on the right."""
    colours = ("#ff9cbe", "#ffc98a", "#fff38a", "#9df5a8", "#8fd6ff", "#c6a4ff")
    return group((circle(400, 262, 205 - 9 * i, None, colour, 9.5)
                  for i, colour in enumerate(colours)), opacity=0.9)


def aurora():
    """Curtains of northern light."""
    def curtain(hem, phase, colour):
        glow = linear((0, colour, 0), (0.85, colour, 0.3), (1, colour, 0))
        for x in range(-10, SKY_WIDTH, 4):
            y = hem + 20 * math.sin(x / 62 + phase) + 6 * math.sin(x / 23)
            height = 58 + 14 * math.sin(x / 7 + phase)
            yield rect(x, y - height, 12, height, 0, glow)

    return blurred(2, curtain(132, 3, "#ff8fe0"), curtain(96, 0.5, "#3cf5c8"), opacity=0.85)


def wisps(colour, opacity):
    """Long, thin streaks of evening cloud."""
    bars = ((20, 70, 120), (70, 81, 110), (340, 52, 130), (400, 63, 110), (300, 138, 90),
            (440, 122, 140), (-20, 150, 150), (470, 133, 70))
    return group((rect(x, y, length, 12, 6, colour) for x, y, length in bars), opacity=opacity)


def far_balloons():
    """Hot-air balloons, pale with distance."""
    def balloon(x, y, scale, ramp):
        bag = "M-4 17C-22 2-17-17 0-17S22 2 4 17Z"
        return place(x, y, line("M-4 17L-3 23M4 17L3 23", BROWN.base, 1),
                     rect(-4, 22, 8, 6, 2, BROWN.light), path(bag, ramp.ball),
                     clipped(bag, ellipse(0, 0, 8, 20, None, WHITE, 4.5)), scale=scale)

    return group(balloon(84, 92, 1, PINK), balloon(420, 78, 1.25, VIOLET),
                 balloon(498, 124, 0.7, ORANGE), opacity=0.6)


def far_sea():
    """The horizon behind the beach's islets, with a sail on it."""
    boat = [path("M0-2V-22Q10-12 12-2ZM-2-2V-16Q-8-9-10-2Z", WHITE),
            path("M-11 0H13Q10 5 6 5H-6Q-9 5-11 0Z", RED.light)]
    return [rect(0, 196, SKY_WIDTH, 170, 0, linear("#3fb8f2", "#2fc4f0")), place(452, 195, boat),
            (line(f"M{number(x)} {number(y)}h14", WHITE, 1.2, opacity=0.5)
             for x, y in scatter(7, 22, 0, 201, SKY_WIDTH, 240))]


def star_dust(colour):
    """A faint band of far stars."""
    haze = radial((0, colour, 0.4), (1, colour, 0), centre=(0, 0), radius=60, absolute=True)
    return [place(360, 90, circle(0, 0, 60, haze), scale=(5, 1), angle=-14),
            (circle(x, y, 0.5 + i % 3 * 0.25, WHITE, opacity=0.55)
             for i, (x, y) in enumerate(scatter(3, 90, 0, 0, SKY_WIDTH, 200)))]


# For each island: the colours from the zenith to the horizon, and what is painted on them.
SKIES = {
    1: (("#3fb4ff", "#8fdcff", "#e6f8ff"), lambda: cloud_bank(178, WHITE, 0.4, 1)),
    2: (("#5fe0e0", "#b6f6ea", "#ffeaf6"), lambda: [rainbow(), cloud_bank(180, WHITE, 0.5, 2)]),
    3: (("#35b9e8", "#a6ebe6", "#fff3b8"), lambda: [rays(WHITE, 0.4), wisps(WHITE, 0.2)]),
    4: (("#1c1668", "#3a2ca6", "#8f78ec"), lambda: [aurora(), star_dust("#8f9cff")]),
    5: (("#ffd95c", "#fff2a6", "#f2ffe0"),
        lambda: [rays(WHITE, 0.6), far_balloons(), cloud_bank(182, WHITE, 0.5, 5)]),
    6: (("#b062d8", "#ff93a0", "#ffe39a"), lambda: [rays("#fff0b0", 0.3), wisps("#ffd9c0", 0.4)]),
    7: (("#1f9cff", "#74d4ff", "#e6fbff"), lambda: [cloud_bank(168, WHITE, 0.6, 7), far_sea()]),
    8: (("#26105e", "#6a22a0", "#f56fa6"), lambda: [star_dust("#ff8fe0"), wisps("#c060d0", 0.2)]),
    9: (("#86b4f7", "#c6e0ff", "#fff0f8"),
        lambda: [cloud_bank(140, WHITE, 0.25, 8), cloud_bank(180, WHITE, 0.45, 9)]),
    10: (("#4a1670", "#b03c96", "#ffb899"),
         lambda: [star_dust("#ffb3d9"), cloud_bank(178, "#ffc6d0", 0.3, 10)]),
}


@family(WORLDS + "bg_{}.png", SKY_WIDTH, SKY_HEIGHT, SKIES)
def sky(look):
    """An island's sky. It is opaque, and stretched to the width of the screen."""
    (zenith, middle, horizon), scenery = look
    fill = linear((0, zenith), (0.36, middle), (0.64, horizon))
    return [rect(0, 0, SKY_WIDTH, SKY_HEIGHT, 0, fill), scenery()]


def twinkles(points, size):
    """Stars of three sorts, for adding to a dark sky."""
    glow = radial((0, "#fff6c8", 0.5), (1, "#fff6c8", 0))
    for i, (x, y) in enumerate(points):
        yield circle(x, y, size * (1.5, 1.2, 0.6)[i % 3], glow)
        yield (sparkle(x, y, size * 1.2),
               place(x, y, path(star_path(3, 1.5), "#fff3a0", "#fff3a0", 1.2), scale=size / 4.5,
                     angle=i * 23),
               circle(x, y, size * 0.24, WHITE))[i % 3]


@family(WORLDS + "stars_{}.png", SKY_WIDTH, SKY_HEIGHT, (1, 2))
def stars(seed):
    """One of the two star fields that fade into each other."""
    return twinkles(scatter(seed, 42, 10, 22, SKY_WIDTH - 10, 160), 4.6)


def halo(radius, colour):
    """The glow round a sun or a moon."""
    return circle(0, 0, radius, radial((0.45, colour, 0.75), (0.75, colour, 0.25), (1, colour, 0),
                                       centre=(0, 0), radius=radius, absolute=True))


def petals(d, count, ramp, offset=0):
    """A ring of rays."""
    return join(place(0, 0, path(d, linear(ramp.light, ramp.base)), angle=offset + i * 360 / count)
                for i in range(count))


@picture(WORLDS + "sun_orange.png", 80, 80)
def orange_sun():
    """The sunflower sun."""
    disc = radial("#ffe978", "#ffb62e", "#ff8f20", centre=(0.36, 0.28), radius=0.8)
    return place(40, 40, halo(40, "#fffbe8"),
                 petals("M-5.5-23C-5-29-2-34 0-34S5-29 5.5-23Z", 8, ORANGE, 30.5),
                 petals("M-7-23C-6.5-31-3-39 0-39S6.5-31 7-23Z", 8, GOLD, 8),
                 circle(0, 0, 25, disc, "#ffe9a0", 2), shine(0, 0, 20, 2.8), smile(0, 0, 8))


@picture(WORLDS + "sun_pink.png", 115, 115)
def pink_sun():
    """A bubblegum sun with hearts for rays."""
    hearts = (place(*polar(44, angle), path(heart_path(6.5), PINK.fill, WHITE, 1), angle=angle)
              for angle in range(0, 360, 36))
    dots = (circle(*polar(41, angle), 2.4, "#fff38a") for angle in range(18, 360, 36))
    return place(57.5, 57.5, halo(57, "#fff0f8"), hearts, dots,
                 path(scallops(31, 3.5, 20), "#ffe3f2"), circle(0, 0, 29, PINK.ball),
                 shine(0, 0, 23.5, 3.2), smile(0, 0, 9.5))


@picture(WORLDS + "sun_white.png", 84, 84)
def white_sun():
    """A dozing, white-hot sun."""
    beams = (line(polygon([polar(29, angle), polar(38 if angle % 60 else 34, angle)], False),
                  "#fffde8", 4) for angle in range(0, 360, 30))
    disc = radial(WHITE, "#fffbe0", "#ffeca0", centre=(0.36, 0.28), radius=0.8)
    return place(42, 42, halo(42, "#fff6c0"), beams, circle(0, 0, 23.5, disc, WHITE, 1.5),
                 smile(0, 0, 8, asleep=True))


MOON = Ramp("#fffde8", "#fff0a0", "#ffd05c", "#fff8d0")


def crescent(x, y, radius):
    """A plump crescent, open to the upper right."""
    d = "M2-23A23 23 0 1 0 22 7Q23 3 19 5A16.5 16.5 0 0 1 3-20Q6-23 2-23Z"
    return place(x, y, path(d, MOON.ball, MOON.line, 1.2), scale=radius / 23)


@picture(WORLDS + "moon_half.png", 65, 65)
def half_moon():
    """A sleeping crescent that dangles a star."""
    return place(32.5, 32.5, circle(0, 0, 32, GLOW, opacity=0.45), crescent(0, 0, 25),
                 line("M-18-1q3 4.5 7 1M-10 12q4 4 8 1", FACE_INK, 1.4),
                 ellipse(-15, 8, 3.6, 2.4, "#ff8cab", opacity=0.7), star(13, -10, 6.5, width=0.5))


@picture(WORLDS + "moon_smiling.png", 90, 90)
def full_moon():
    """A full moon in a nightcap."""
    craters = (circle(x, y, radius, "#f7c85c", opacity=0.45)
               for x, y, radius in ((-17, 17, 3.5), (19, 17, 2.6), (8, 23, 3), (-23, -1, 2.4)))
    cap = "M-22-17C-16-42 14-46 33-25L30-21Q24-26 20-26L24-12Z"
    return place(45, 48, halo(42, "#e8e0ff"), circle(0, 0, 29, MOON.ball, MOON.line), craters,
                 smile(0, 2, 9.5),
                 solid(cap, BLUE, line("M-8-44L-14-14M8-44L0-14M22-40L13-14", WHITE, 4,
                                       opacity=0.6), pen=1),
                 tube("M-23-16Q0-24 25-11", SNOW, 6, 0.8), bead(33, -20, 4.5, SNOW, 0.8))


@picture(WORLDS + "moon_planet.png", 100, 100)
def planet():
    """A striped gobstopper with a ring."""
    def ring(d):
        return [line(d, "#ffb62e", 7, stroke_linecap="butt"), line(d, "#fff38a", 4)]

    ball = oval(0, 0, 26, 26)
    bands = line("M-30-15Q0-6 30-15M-30-1Q0 9 30-1M-30 14Q0 24 30 14", "#e2fff2", 5, opacity=0.7)
    return place(50, 50, halo(44, "#ffd9f2"), ring("M-44 0A44 12 0 0 1 44 0"),
                 path(ball, TEAL.ball), clipped(ball, bands), path(ball, FORM),
                 shine(0, 0, 21, 3), ring("M-44 0A44 12 0 0 0 44 0"), bead(30, -28, 4, PINK, 0),
                 sparkle(-32, 27, 5), angle=-18)


@picture(WORLDS + "cloud.png", 115, 65)
def cloud():
    """A fair-weather cloud."""
    d = ("M-78 26C-108 26-110-14-80-15C-82-42-50-52-35-35C-28-74 34-74 40-32C58-44 82-32 80-11"
         "C108-11 108 26 80 26Z")
    lit = linear((0.5, WHITE), (1, "#f0f5ff"))
    lobes = ((-84, 0, 21), (84, 3, 17), (-54, -16, 33), (56, -12, 29), (0, -26, 44))
    return place(57.5, 44, path(d, "#d9e6ff"), clipped(d, (circle(*lobe, lit) for lobe in lobes)),
                 scale=(0.55, 0.6))


@picture(WORLDS + "snowflake.png", 15, 11)
def snowflake():
    """A six-armed flake."""
    return place(7.5, 5.5, flake(5.2))


def flake(radius):
    """A snow crystal about the origin."""
    arm = line("M0 0V-9M-2.6-7.6L0-5L2.6-7.6", WHITE, 1.9)
    return place(0, 0, (place(0, 0, arm, angle=angle) for angle in range(0, 360, 60)),
                 scale=radius / 10)
