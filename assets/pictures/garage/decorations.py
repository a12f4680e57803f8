"""The toys that go on a car. Each is drawn about its picture's centre, which is its mount."""

from pictures.kit import *

from . import FOLDER
from .common import NIGHT, RAINBOW, bead, centred, flame, halo, skull

EDGE = 2.2


def decoration(name, width, height, *arguments):
    """Decorates the function that draws one part of a decoration."""
    return centred(f"{FOLDER}decoration_studio/decoration/decoration_{name}.png", width, height,
                   *arguments)


def beacon(d, ramp, x, y, lit):
    """A coloured glass of the outline `d` with its bulb at (x, y)."""
    if not lit:
        return [path(d, linear(ramp.shade, mix(ramp.shade, ramp.line, 0.6)), ramp.line, EDGE),
                circle(x, y, 5, ramp.base, opacity=0.6)]
    return [path(d, ramp.fill, ramp.line, EDGE), clipped(d, halo(x, y, 17, WHITE)),
            sparkle(x, y, 9)]


@decoration("1_1", 83, 40, True)
@decoration("1_2", 83, 40, False)
def police_light(red_lit):
    """A bar of two lamps that flash in turn."""
    glass = "M-7-16H-22Q-36-16-37 0V8H-7Z"
    return [
        [rect(x, 9, 12, 9, 3, NIGHT.fill, NIGHT.line, 1.8) for x in (-29, 17)],
        beacon(glass, RED, -21, -3, red_lit), flipped(beacon(glass, BLUE, -21, -3, not red_lit)),
        streak("M-32-4Q-30-11-23-11.5", 2.2), streak("M13-11.5H21", 2.2),
        rect(-8, -18, 16, 27, 5, CHROME.across, CHROME.line, 2), star(0, -6, 6.5, width=1),
        rect(-40, 5, 80, 8, 4, CHROME.fill, CHROME.line, 2),
    ]


@decoration("2", 110, 70)
def crown():
    """A jewelled crown over red velvet."""
    points = "M-33 20L-47-15Q-33-6-27-3L-23-21Q-15-10-10-7L0-25L10-7Q15-10 23-21L27-3" \
             "Q33-6 47-15L33 20Z"
    pearls = ((-47, -17), (-23, -23), (0, -27), (23, -23), (47, -17))
    return [
        path("M-36 4C-42-26 42-26 36 4Z", RED.ball, RED.line, EDGE),
        path(points, GOLD.fill, GOLD.line, EDGE), streak("M-38-4L-33 9", 2.6),
        [bead(x, y, 5.4, GOLD if x else PINK) for x, y in pearls],
        place(0, 3, path(heart_path(9.5), RED.ball, RED.line), circle(-4, -3, 1.8, WHITE)),
        bead(-21, 7, 4.6, TEAL), bead(21, 7, 4.6, BLUE),
        rect(-39, 16, 78, 15, 7.5, linear(WHITE, WHITE, "#d9d2f6"), CHROME.line, 2),
        [ellipse(x, 23.5, 1.8, 3, NIGHT.base) for x in range(-28, 29, 14)],
    ]


@decoration("2_particle", 15, 16)
def crown_glint():
    """A golden twinkle."""
    return [halo(0, 0, 7.5, GOLD.base), sparkle(0, 0, 7.5, GOLD.light), sparkle(0, 0, 4.5)]


@decoration("3", 150, 75)
def cowboy_hat():
    """A hat with a curled brim and a star on its band."""
    top = "M-38 10C-38-14-32-35-20-35C-11-35-8-29 0-29C8-29 11-35 20-35C32-35 38-14 38 10Z"
    brim = "M-71-8C-66-15-58-8-52-1C-36 14 36 14 52-1C58-8 66-15 71-8C76 8 48 26 0 26" \
           "C-48 26-76 8-71-8Z"
    return place(
        0, -4.5, line("M-38 18Q-50 42-40 42Q-32 42-28 22", RED.line, 2.4),
        path(top, BROWN.ball, BROWN.line, EDGE),
        clipped(top, line("M-42-3Q0 7 42-3", RED.line, 15), line("M-42-3Q0 7 42-3", RED.base, 11)),
        line("M0-28Q3-22 1-15", BROWN.shade, 2.4), streak("M-31-14Q-29-26-22-30", 3),
        path(brim, BROWN.fill, BROWN.line, EDGE),
        line("M-65 0C-48 27 48 27 65 0", CREAM.base, 1.6, stroke_dasharray="4 4.5"),
        star(12, -1, 11), scale=(1, 0.88))


@decoration("4", 150, 75)
def pirate_hat():
    """A captain's hat with a plume, over a spotted scarf."""
    hat = "M-66 10C-70-2-58-6-48-8C-40-26-20-35 2-35C24-35 44-26 52-8C62-6 74-2 70 10" \
          "C50 20 28 12 2 12C-24 12-46 20-66 10Z"
    plume = "M-30-14C-36-34-58-39-72-30Q-65-29-63-26Q-71-24-73-17Q-65-19-60-17Q-63-13-62-9Z"
    return [
        path(plume, PINK.fill, PINK.line, 1.8), line("M-36-14Q-46-26-60-27", PINK.line, 1.2),
        path("M-36 20Q-52 16-62 27Q-48 32-36 20Q-50 28-46 36Q-34 33-36 20Z", RED.fill, RED.line, 2),
        path("M-36 6H40V15Q2 21-36 24Z", RED.fill, RED.line, 2),
        [circle(x, 16.5 - x / 9, 1.7, WHITE) for x in range(-25, 20, 10)], bead(-36, 20, 4.6, RED),
        path(hat, NIGHT.fill, NIGHT.line, EDGE),
        clipped(hat, line(hat, GOLD.base, 8)), line(hat, NIGHT.line, EDGE),
        skull(2, -12, 0.8), streak("M-38-10Q-33-20-23-24", 2.4, None, 0.6),
    ]


@decoration("5", 90, 140)
def lamp():
    """A light bulb on a spring."""
    bulb = "M-9 2C-9-6-21-11-21-27A21 21 0 0 1 21-27C21-11 9-6 9 2Z"
    return [
        [tube(f"M-7 {y + 2}L7 {y - 2}", PINK, 3.6) for y in range(18, 42, 6)],
        path("M-19 50Q-19 38 0 38Q19 38 19 50Z", VIOLET.ball, VIOLET.line, EDGE),
        streak("M-13 45Q-10 42-4 41.5", 2),
        path(bulb, radial("#fffef0", "#ffe75c", "#ffab14", centre=(0.45, 0.35), radius=0.7),
             GOLD.line, EDGE),
        line("M-3 1L-8-22Q-4-30 0-22Q4-30 8-22L3 1", ORANGE.shade, 1.8), shine(0, -27, 16),
        rect(-11, 0, 22, 14, 5, CHROME.across, CHROME.line, 2),
        line("M-10 6L10 4M-10 10.5L10 8.5", CHROME.line, 1.2),
    ]


@decoration("5_glow", 90, 140)
def lamp_glow():
    """The bulb's light, drawn over it."""
    light = radial((0, WHITE, 0.35), (0.45, "#fff6b0", 0.2), (0.55, "#fff38a", 0.55),
                   (1, "#fff38a", 0))
    rays = [line(polygon([polar(28, angle, 0, -27), polar(37, angle, 0, -27)], False), GOLD.base, 3)
            for angle in range(-105, 106, 35)]
    return [circle(0, -27, 43, light), rays]


@decoration("6", 47.6, 54.6)
def badge():
    """A sheriff's star."""
    return [
        path(star_path(22, 13.5, 6), GOLD.ball, GOLD.line, 2),
        [bead(*polar(22, angle), 3.8, GOLD) for angle in range(0, 360, 60)],
        circle(0, 0, 10.5, BLUE.ball, GOLD.line), path(star_path(6, 3), WHITE, WHITE, 1.6),
    ]


@decoration("8", 25, 100)
def bubble_bottle():
    """A bottle of soap with its wand standing in it."""
    bottle = "M-6 4H6Q6 9 9 12Q11 14 11 19V43Q11 48.5 5 48.5H-5Q-11 48.5-11 43V19Q-11 14-9 12" \
             "Q-6 9-6 4Z"
    return [
        tube("M0-22V8", PINK, 3.4), bubble(0, -34, 9), tube(arc(0, -34, 9, 0, 359.9), PINK, 3.2),
        path(bottle, BLUE.across, BLUE.line, 2), rect(-10, 22, 20, 18, 0, CREAM.fill),
        bead(-2, 33, 4.4, VIOLET), bead(4.5, 27, 2.6, TEAL), streak("M-7 18Q-7 15-4 12", 1.8),
        rect(-8.5, -2, 17, 9, 3, GOLD.fill, GOLD.line, 1.8),
    ]


def bubble(x, y, radius):
    """A soap bubble."""
    film = radial((0.5, "#d8f6ff", 0.25), (0.82, "#8fdcff", 0.8), (1, "#f0a8ff"))
    return [circle(x, y, radius, film, "#3f86ee", radius * 0.1),
            shine(x, y, radius * 0.62, radius * 0.2, 0.95)]


@decoration("8_particle", 30, 30)
def loose_bubble():
    """One of the bubbles that the wand blows."""
    return bubble(0, 0, 14)


@decoration("9", 160, 135)
def unicorn():
    """A golden horn, an ear and a rainbow mane that flows down the back of the cabin."""
    lock = "M4 8C4-14-20-20-34-8C-40-3-46-3-50-7C-49 8-36 13-26 11C-16 9-8 18 4 8Z"
    locks = ((-50, 18, -70, VIOLET), (-47, 2, -56, BLUE), (-41, -12, -40, GREEN),
             (-31, -22, -22, GOLD), (-17, -29, -2, ORANGE), (-1, -32, 20, PINK))
    mane = [place(x, y, path(lock, ramp.fill, ramp.line, EDGE),
                  streak("M-6-3Q-16-10-27-5", 2.4, None, 0.7), angle=angle, scale=(0.86, 1.12))
            for x, y, angle, ramp in locks]
    horn = "M-11 0L-2.5-49Q0-54 2.5-49L11 0Q0 6-11 0Z"
    twist = [line(f"M-12 {y}Q0 {y} 12 {y - 9}", ORANGE.base, 2.4) for y in range(-36, 0, 10)]
    flowers = [place(x, y, path(scallops(4.5, 3.6, 5), ramp.fill, ramp.line, 1.4),
                     circle(0, 0, 2.6, GOLD.ball), angle=x * 9)
               for x, y, ramp in ((28, -17, VIOLET), (1, -20, CHROME), (15, -20, PINK))]
    return [
        mane,
        place(22, -20, path(horn, GOLD.across), clipped(horn, twist), line(horn, GOLD.line, EDGE),
              streak("M-5-12L-2-32", 1.8), angle=30),
        place(-2, -22, path("M-10 0C-16-16-8-30 0-35C8-30 16-16 10 0Z", CHROME.fill, CHROME.line,
                            EDGE),
              path("M-4-2C-8-12-4-21 0-25C4-21 8-12 4-2Z", PINK.fill), angle=-12),
        flowers, sparkle(62, -52, 8, GOLD.light), sparkle(28, -58, 5),
    ]


@decoration("9_particle_1", 25, 25, PINK)
@decoration("9_particle_2", 25, 25, GOLD)
@decoration("9_particle_3", 25, 25, BLUE)
def stardust(ramp):
    """A star of the unicorn's trail."""
    return star(0, 0.6, 12, ramp, width=1)


@decoration("10", 150, 130)
def horned_helmet():
    """A helmet with horns and a plait. It sits ahead of the mount, over the cabin."""
    horn = "M-26 18C-52 14-62-14-48-52Q-45-58-43-51C-44-26-36-12-18-8Z"
    dome = "M-35 28C-35-30 35-30 35 28Z"
    horns = [path(horn, CREAM.across, CREAM.line, EDGE),
             line("M-53-8Q-46-10-41-19M-45 7Q-37 2-33-9", CREAM.line, 1.4, opacity=0.6),
             tube("M-32 15Q-30 2-23-8", GOLD, 5)]
    plait = [ellipse(x, y, 8.5, 6.5, ORANGE.ball, ORANGE.line, 1.8, angle=-30)
             for x, y in ((-59, 50), (-50, 44), (-41, 39), (-32, 33))]
    return place(
        17, 0, path("M-64 51Q-78 48-85 56Q-80 56-78 58Q-80 61-78 63Q-66 63-64 51Z", ORANGE.fill,
                    ORANGE.line, 1.8),
        plait, bead(-66, 53, 4, TEAL), horns, flipped(horns), bead(0, -18, 6, GOLD),
        path(dome, Ramp("#f4f8ff", "#b9c2ea", "#7f88c8", "").ball, CHROME.line, EDGE),
        rect(-5.5, -16, 11, 44, 4, GOLD.across, GOLD.line, 1.8), streak("M-26 12Q-23-2-13-7", 3),
        rect(-39, 22, 78, 14, 7, GOLD.fill, GOLD.line, EDGE),
        [bead(x, 29, 2.6, CHROME) for x in (-29, -16, 16, 29)], bead(0, 29, 5, RED))


@decoration("11", 65, 26)
def taxi_sign():
    """A yellow roof sign."""
    checks = [rect(x + column * 3.4, -4.5 + row * 3.4, 3.4, 3.4, 0, NIGHT.line)
              for x in (-26, 19.2) for row in range(3) for column in range(2)
              if (row + column + (x > 0)) % 2]
    return [
        path(rounded_polygon([(-26, -11.5), (26, -11.5), (31, 9), (-31, 9)], 6), GOLD.fill,
             GOLD.line, 2),
        checks, text(0, 4.6, "TAXI", 16.5, NIGHT.line),
        rect(-31, 7, 62, 5, 2.5, CHROME.fill, CHROME.line),
    ]


@decoration("11_glow", 65, 26)
def taxi_glow():
    """The sign's light, which spares the lettering."""
    return masked([rect(-33, -13, 66, 26, 0, WHITE), text(0, 4.6, "TAXI", 16.5, "#000")],
                  ellipse(0, -2, 30, 11, GLOW))


@decoration("12", 45, 45, ORANGE, "M-14 13L-12-10Q-11-19 0-19Q11-19 12-10L14 13Z")
@decoration("13", 45, 45, BLUE, "M-16 13V0A16 17 0 0 1 16 0V13Z")
def emergency_light(ramp, glass):
    """A single beacon."""
    return [
        path(glass, ramp.ball, ramp.line, EDGE),
        clipped(glass, line("M-16-3Q0 0 16-3M-16 5Q0 8 16 5", ramp.shade, 1.2, opacity=0.7)),
        ellipse(0, 2, 4.6, 6.5, ramp.light), streak("M-9.5-1Q-9.5-10-4-12.5", 2.4),
        rect(-19, 11, 38, 10, 5, CHROME.fill, CHROME.line, 2),
    ]


@decoration("12_glow", 45, 45, ORANGE)
@decoration("13_glow", 45, 45, BLUE)
def emergency_glow(ramp):
    """A beacon's flash."""
    return [halo(0, 0, 22.5, ramp.base, 0.7), sparkle(0, 1, 19, ramp.light, opacity=0.7)]


def wing(ramp):
    """A wing of feathers that fan up and back from its root at the origin."""
    def feather(length, angle, fill):
        d = f"M0 0C-20 {-length * 0.4}-19 {-length * 0.9} 0 {-length}" \
            f"C14 {-length * 0.85} 16 {-length * 0.35} 0 0Z"
        return place(0, 0, path(d, fill, ramp.line, 2), angle=angle)

    quills = ((70, -96), (92, -83), (110, -69), (122, -54), (116, -38))
    return [
        [feather(length, angle, linear(ramp.shade, ramp.base, WHITE)) for length, angle in quills],
        [feather(length * 0.62, angle + 3, linear(WHITE, ramp.light)) for length, angle in quills],
        place(-10, -8, path(scallops(14, 5, 7), WHITE, ramp.line, 2),
              line("M0 0Q5-3 3-7Q-3-11-7-4Q-9 6 2 8", ramp.shade, 2)),
    ]


@decoration("14", 145, 120)
def wings():
    """A pair of wings, rooted at the lower right."""
    return [place(54, 36, wing(Ramp("#f6e6ff", "#ecd0ff", "#d9a2ff", "#8a58d8")), angle=22,
                  scale=0.8),
            place(46, 35, wing(Ramp("#e8f6ff", "#d4efff", "#8fd6ff", "#5b7fd6")))]


def porthole(x, y, radius):
    """A round window."""
    return [circle(x, y, radius, CHROME.fill, CHROME.line, 1.8),
            bead(x, y, radius * 0.68, BLUE)]


def rocket_bracket(x, bottom):
    """The foot by which a rocket is bolted on."""
    return [rect(x - 6, 0, 12, bottom - 4, 2, CHROME.across, CHROME.line, 2),
            rect(x - 20, bottom - 9, 40, 9, 4.5, NIGHT.fill, NIGHT.line, 2),
            [circle(x + side, bottom - 4.5, 1.8, CHROME.base) for side in (-13, 13)]]


@decoration("15_1", 143, 75)
def firework_rocket():
    """A tubby red and white rocket."""
    hull = "M-32-13C-4-28 42-24 69 0C42 24-4 28-32 13Z"
    fin = path("M-4-18C-22-29-48-28-66-22Q-70-19-65-18C-50-18-38-14-30-8Z", RED.fill, RED.line,
               EDGE)
    return [rocket_bracket(10, 36), place(
        0, -9.75, fin, place(0, 0, fin, scale=(1, -1)),
        rect(-42, -10, 14, 20, 4, NIGHT.fill, NIGHT.line, 2), path(hull, CHROME.fill),
        clipped(hull, ellipse(72, 0, 34, 44, RED.fill, RED.line, 2),
                line("M-19-26Q-24 0-19 26", RED.base, 7)),
        line(hull, CHROME.line, EDGE), porthole(12, 0, 12), streak("M45-9Q51-7 56-3.5", 2.6))]


@decoration("16_1", 143, 68)
def space_rocket():
    """A long violet rocket with golden fins."""
    hull = "M-50-12C-20-21 36-22 70 0C36 22-20 21-50 12Z"
    fin = path("M-12-16Q-30-27-60-27.5Q-54-18-46-10Z", GOLD.fill, GOLD.line, EDGE)
    return [rocket_bracket(6, 32.5), place(
        0, -4.75, fin, place(0, 0, fin, scale=(1, -1)),
        path("M-48-8L-63-12Q-66 0-63 12L-48 8Z", CHROME.fill, CHROME.line, 2),
        path(hull, VIOLET.fill),
        clipped(hull, ellipse(76, 0, 32, 30, GOLD.fill, GOLD.line, 2)),
        line(hull, VIOLET.line, EDGE), porthole(27, 0, 9), porthole(5, 0, 9),
        star(-17, 0, 8, width=1), path("M-54 0Q-42-5-28 0Q-42 5-54 0Z", GOLD.fill, GOLD.line),
        streak("M-36-10Q-20-13.5-6-13.5", 2.2))]


@decoration("15_2", 48, 30, 48, (RED.base, ORANGE.base, GOLD.light))
@decoration("16_2", 53, 30, 53, (BLUE.shade, BLUE.light, WHITE))
def rocket_fire(length, colours):
    """A jet of flame, blowing left from the picture's right edge."""
    return [place(length / 2, 0, path(flame(length * size - 1, 13 * size), colour))
            for size, colour in zip((1, 0.76, 0.46), colours)]


@decoration("15_16_glow", 53, 30)
def rocket_glow():
    """The gleam on a rocket's flank."""
    return [ellipse(0, 0, 26.5, 15, GLOW, opacity=0.3), sparkle(-6, -9, 5.5)]


@decoration("7_stick", 29, 84)
def flag_stick():
    """A pole that leans back, along the edge of its flag."""
    return [tube("M-7-35L4.5 36", CHROME, 3.6), bead(-7.3, -36.5, 4.6, GOLD),
            path("M-4 40.5Q-4 32 4.5 32Q13 32 13 40.5Z", RED.ball, RED.line, 1.8)]


# Flags hang from their right edge and keep clear of the top and bottom, into which they wave.
BANNER = "M29.5-16.5H-26Q-29-16.5-29-13.5V13.5Q-29 16.5-26 16.5H29.5Z"


def cloth(outline, edge, *pattern):
    """A flag with soft folds."""
    folds = linear((0, WHITE, 0.2), (0.3, NIGHT.base, 0.16), (0.55, WHITE, 0.22),
                   (0.85, NIGHT.base, 0.12), (1, WHITE, 0), end=(1, 0.15))
    return [clipped(outline, pattern), path(outline, folds, edge, 1.8)]


@decoration("7_flag1", 62, 41)
def chequered_flag():
    """The flag of the finish."""
    return cloth(BANNER, NIGHT.line, path(BANNER, WHITE),
                 [rect(-29 + column * 9.75, -16.5 + row * 8.25, 9.75, 8.25, 0, NIGHT.shade)
                  for column in range(6) for row in range(4) if (row + column) % 2])


@decoration("7_flag2", 62, 41)
def pennant():
    """A green pennant with a star."""
    d = "M29.5-16.5L-27-2Q-31 0-27 2L29.5 16.5Z"
    return [cloth(d, GREEN.line, path(d, GREEN.fill), line("M-6-16V16", WHITE, 5)),
            star(15, 0.4, 10, width=1)]


@decoration("7_flag3", 60, 46)
def heart_flag():
    """A pink swallowtail with a heart."""
    d = "M28.5-18.5H-28L-16 0L-28 18.5H28.5Z"
    return [cloth(d, PINK.line, path(d, linear(PINK.light, PINK.base)),
                  line("M-30-14H30M-30 14H30", WHITE, 2, stroke_dasharray="0.1 5")),
            place(7, 0.5, path(heart_path(11), RED.ball, WHITE, 2), circle(-5, -4, 1.8, WHITE))]


@decoration("7_flag4", 60, 46)
def pirate_flag():
    """A tattered flag with a friendly skull."""
    d = "M28.5-18.5H-28L-22-10L-28-4L-20 2L-28 9L-24 13L-28 18.5H28.5Z"
    return [cloth(d, NIGHT.line, path(d, NIGHT.fill)), skull(4, -1, 0.85)]


@decoration("7_flag5", 62, 41)
def rainbow_flag():
    """Rainbow stripes behind a star."""
    stripes = [rect(-30, -16.5 + i * 5.5, 60, 6, 0, ramp.base) for i, ramp in enumerate(RAINBOW)]
    return [cloth(BANNER, VIOLET.line, stripes), star(2, 0.8, 13, CREAM, width=1.2),
            sparkle(-18, -6, 5), sparkle(21, 8, 4)]
