"""Roadside things that are not for eating."""

from ..kit import *
from .materials import *


def tuft(pen=1.2):
    """Three blades of grass on the origin."""
    return path("M-9 0Q-10-7-16-12Q-7-13-3.5-6Q-5-15 1-21Q6-14 4.5-6Q8-12 16-11Q10-6 9 0Q0 2-9 0Z",
                linear(GREEN.light, "#2fc648"), "#179a3c", pen)


@prop("grass_1", 40, 25)
def grass():
    """A tuft with a daisy."""
    return [contact_shadow(0, -3.5, 18, 3.5, "#06702f"), place(-3, -3.5, tuft(), scale=0.95),
            flower(12, -7, 6)]


@prop("dots_ground", 75, 30)
def crumbs():
    """Sugar pearls and strands, which suit ground of any colour."""
    pearls = ((-27, -12, 3.2, SNOW), (-4, -21, 2.4, GOLD), (10, -8, 3.6, SNOW),
              (29, -18, 2.6, MINT))
    return [([contact_shadow(x + 0.6, y + size, size * 1.7, size * 0.7), bead(x, y, size, ramp, 0)]
             for x, y, size, ramp in pearls),
            sprinkles([(-16, -22), (-12, -8), (15, -23), (25, -6)], 4.4)]


def ripples(colour):
    """Ridges that the wind has left in the sand."""
    ridges = ("M-58-12Q-40-24-18-16T20-18Q-2-8-20-13T-58-12Z", "M-14-5Q8-13 28-8T62-13Q46 0 26-4"
              "T-14-5Z", "M6-25Q24-31 46-24Q24-27 6-25Z")
    return [[place(0, -1.4, path(d, WHITE, opacity=0.45)), path(d, colour, opacity=0.55)]
            for d in ridges]


def shell(x, y, size, ramp):
    """A scallop shell."""
    d = "M-3 6L-9-1Q-10-6-5-7Q-3-10 0-8.5Q3-10 5-7Q10-6 9-1L3 6V8H-3Z"
    return place(x, y, solid(d, ramp, line("M-1 6L-5-7M0 6V-8M1 6L5-7", ramp.shade, 0.9), pen=1.1),
                 scale=size / 9, angle=x / 3)


@prop("sand_7", 130, 32)
def beach_sand():
    """Ripples with shells."""
    return [ripples(ORANGE.base), shell(-36, -11, 8, CANDYFLOSS), shell(44, -20, 6, MINT)]


@prop("sand_8", 130, 32)
def desert_sand():
    """Ripples with pebbles."""
    return [ripples("#c8681e"), (ellipse(x, y, size, size * 0.7, CARAMEL.ball, CARAMEL.line, 0.8)
                                 for x, y, size in ((-38, -6, 4), (-30, -4, 2.4), (52, -22, 2.8)))]


@prop("sea_star", 30, 20)
def starfish():
    """A starfish lying on the sand."""
    coral = Ramp("#ffb0a0", "#ff7070", "#f0485c", "#a82440")
    return place(0, -9.4, star(0, 0, 14, coral, 8, 1.3),
                 (circle(*polar(8.5, angle + 8), 0.9, "#fff0d4") for angle in range(0, 360, 72)),
                 smile(0, -0.5, 3.2), scale=(1, 0.68))


def beach_ball(x, y, radius, pen=OUTLINE):
    """A ball of coloured panels."""
    d = oval(0, 0, 14, 14)
    panels = [path("M-3-7Q-18-4-14 10L-8 14Q-10 2-3-7Z", RED.base),
              path("M-3-7Q0 6 2 16L12 10Q8-2-3-7Z", BLUE.base),
              path("M-3-7Q8-9 16-2L10-14Q2-14-3-7Z", GOLD.base)]
    return place(x, y, solid(d, CHROME, panels, path(d, FORM), fill=WHITE, pen=pen * 14 / radius),
                 scale=radius / 14)


def parasol(ramp, pen=OUTLINE):
    """A striped sunshade that leans a little, 165 high."""
    hem = (-72, -46, -16, 16, 46, 72)
    canopy = "M-72-112C-66-146-30-158 0-158S66-146 72-112" + "".join(
        f"Q{(a + b) / 2}-98 {a}-112" for a, b in zip(hem[-2::-1], hem[:0:-1])) + "Z"
    panels = (path(f"M0-159Q{side * 40}-150 {side * 46}-112V-96H{side * 16}V-112"
                   f"Q{side * 14}-144 0-159Z", linear(WHITE, "#ffeef0")) for side in (-1, 1))
    return place(-8, -3, tube("M0-3V-120", CREAM, 4.5, pen), bead(0, -160, 4.5, GOLD, pen),
                 solid(canopy, ramp, panels, path(canopy, FORM), pen=pen),
                 streak("M-60-124Q-53-138-40-145", 3), angle=4)


@prop("umbrella_1", 155, 170)
def red_parasol():
    """A parasol with a beach ball."""
    return [contact_shadow(4, -6, 56, 6, ORANGE.line), parasol(RED), beach_ball(22, -19, 15)]


@prop("umbrella_2", 155, 170)
def blue_parasol():
    """A parasol with a bucket and spade."""
    bucket = rounded_polygon([(11, -27), (37, -27), (34, -4), (14, -4)], 3)
    return [contact_shadow(4, -6, 56, 6, ORANGE.line), parasol(BLUE),
            tube("M27-24L35-43M31-45L39-42", GREEN, 3, 1.2), solid(bucket, PINK),
            rect(9, -30, 30, 5, 2.5, PINK.fill, PINK.line, 1.2), star(24, -14, 6, width=0.7)]


@prop("snow_men", 80, 170)
def snowman(pen=OUTLINE):
    """A snowman. The game adds his waving arm, at (20, -55)."""
    def ball(y, radius):
        return circle(0, y, radius, SNOW.ball, SNOW.line, pen)

    hat = [path(rounded_polygon([(-14, 0), (-16, -26), (16, -26), (14, 0)], 5), VIOLET.across,
                VIOLET.line, pen), rect(-14, -9, 28, 6, 0, GOLD.fill),
           rect(-23, -3, 46, 6.5, 3.2, VIOLET.fill, VIOLET.line, pen)]
    return [contact_shadow(0, -5, 39, 5), ball(-34, 31), ball(-70, 25),
            tube("M-21-70L-32-54", BROWN, 3, 1.1), bead(-33, -51, 5.5, RED, 1.2),
            ball(-109, 22), shine(0, -34, 25, 3),
            (bead(0, y, 3.2, ramp) for y, ramp in ((-70, TEAL), (-58, GOLD), (-34, PINK))),
            candy_cane("M11-87L15-67", 8, pen=1.2), tube("M-17-91Q0-82 17-91", RED, 7.5, 1.2),
            smile(0, -112, 9.5), path("M0-110.5L14-106.5L0-105Q-3-108 0-110.5Z", ORANGE.fill,
                                      ORANGE.line, 0.9),
            place(-3, -128, hat, angle=-9)]


@picture(WORLDS + "snow_men_hand.png", 35, 35)
def snowman_arm():
    """The arm, which turns about its lower left corner."""
    mitten = [ellipse(-6, -2, 2.6, 4, RED.fill, RED.line, 1.2, -35),
              rect(-5, -12, 11, 16, 5.5, RED.ball, RED.line, 1.2),
              rect(-5.5, 1.5, 12, 4.5, 2.2, WHITE, SNOW.line, 1)]
    return [tube("M3 32L21 15", BROWN, 3, 1.1), place(23, 12, mitten, angle=42)]
