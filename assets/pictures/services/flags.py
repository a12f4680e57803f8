"""A flag for each language."""

from ..kit import *

WIDTH, HEIGHT = 22, 16
SCARLET, CRIMSON, NAVY, ROYAL = "#ee2b3b", "#c8163a", "#1f3a93", "#1565d8"
YELLOW, LEAF, SOOT = "#ffd226", "#15a04a", "#2b2540"


def bands(*colours):
    """Equal stripes from top to bottom."""
    return [rect(0, HEIGHT * i / len(colours), WIDTH, HEIGHT, 0, colour)
            for i, colour in enumerate(colours)]


def pales(*colours):
    """Equal stripes from left to right."""
    return [rect(WIDTH * i / len(colours), 0, WIDTH, HEIGHT, 0, colour)
            for i, colour in enumerate(colours)]


def nordic(field, cross, inner=None):
    """A cross set towards the hoist."""
    d = "M8 0V16M0 8H22"
    return [bands(field), line(d, cross, 4 if inner else 3), inner and line(d, inner, 2)]


def pentagram(x, y, radius, colour, angle=0):
    """A flat five-pointed star."""
    return place(x, y, path(star_path(radius, radius * 0.4), colour), angle=angle)


def crescent(x, y, radius, colour, field):
    """A moon that opens to the right."""
    return [circle(x, y, radius, colour), circle(x + radius * 0.27, y, radius * 0.8, field)]


def britain():
    """The three crosses."""
    saltire, cross = "M0 0L22 16M22 0L0 16", "M11 0V16M0 8H22"
    return [bands(NAVY), line(saltire, WHITE, 3.2), line(saltire, CRIMSON, 1.1),
            line(cross, WHITE, 5), line(cross, CRIMSON, 3)]


def china():
    """One great star and four small ones."""
    return [bands(SCARLET), pentagram(5, 5.4, 2.8, YELLOW),
            [pentagram(*polar(4.8, turn, 5, 5.4), 1, YELLOW, turn) for turn in (52, 82, 112, 142)]]


def korea():
    """The red and blue disc among four trigrams, in which True is a broken bar."""
    trigrams = {-56: (False, False, False), 56: (True, False, True), 124: (True, True, True),
                236: (False, True, False)}
    return [bands(WHITE), place(
        11, 8, circle(0, 0, 3.8, ROYAL),
        place(0, 0, path("M-3.8 0A3.8 3.8 0 0 1 3.8 0A1.9 1.9 0 0 0 0 0A1.9 1.9 0 0 1-3.8 0Z",
                         SCARLET), angle=34),
        [place(0, 0, [line(f"M-1.8 {-5.6 - i}" + ("h1.5m.6 0h1.5" if broken else "h3.6"), SOOT, 0.7,
                           stroke_linecap="butt") for i, broken in enumerate(bars)], angle=turn)
         for turn, bars in trigrams.items()])]


def brazil():
    """The globe on its diamond."""
    return [bands(LEAF), path("M2.5 8L11 2.2L19.5 8L11 13.8Z", YELLOW), circle(11, 8, 3.5, NAVY),
            line("M7.9 7Q11.5 6.5 14.1 8.9", WHITE, 0.7)]


def arabic():
    """No one country's flag: the language's initial on green."""
    return [bands(LEAF), line("M13 4.2C10 2 7.5 6.2 11 7.2L13.6 6.6C7 8.5 7.5 14.5 14 12.4", WHITE)]


def taiwan():
    """The white sun."""
    return [bands(SCARLET), rect(0, 0, 11, 8, 0, NAVY),
            place(5.7, 4.3, path(star_path(3, 1.6, 12), WHITE),
                  circle(0, 0, 1.6, WHITE, NAVY, 0.3))]


def india():
    """The wheel between saffron and green."""
    return [bands("#ff9933", WHITE, LEAF),
            place(11, 8, circle(0, 0, 2.1, None, NAVY, 0.5), path(star_path(2.1, 0.6, 12), NAVY))]


def malaysia():
    """Fourteen stripes, a crescent and a star."""
    return [bands(*[SCARLET, WHITE] * 7), rect(0, 0, 11.5, HEIGHT * 8 / 14, 0, NAVY),
            crescent(4.8, 4.8, 3, YELLOW, NAVY),
            place(7.8, 4.8, path(star_path(2.3, 1, 14), YELLOW))]


FLAGS = {
    "arabic": arabic(),
    "chinese": china(),
    "czech": [bands(WHITE, SCARLET), path("M0 0L11 8L0 16Z", NAVY)],
    "danish": nordic(CRIMSON, WHITE),
    "dutch": bands(CRIMSON, WHITE, NAVY),
    "english": britain(),
    "finnish": nordic(WHITE, NAVY),
    "french": pales(NAVY, WHITE, SCARLET),
    "german": bands(SOOT, SCARLET, YELLOW),
    "hindi": india(),
    "indonesian": bands(SCARLET, WHITE),
    "italian": pales(LEAF, WHITE, SCARLET),
    "japanese": [bands(WHITE), circle(11, 8, 4.4, CRIMSON)],
    "korean": korea(),
    "malay": malaysia(),
    "norwegian": nordic(CRIMSON, WHITE, NAVY),
    "polish": bands(WHITE, SCARLET),
    "portugese": brazil(),
    "romunian": pales(NAVY, YELLOW, SCARLET),
    "russian": bands(WHITE, ROYAL, SCARLET),
    "spanish": bands(CRIMSON, YELLOW, YELLOW, CRIMSON),
    "swedish": nordic(ROYAL, YELLOW),
    "taiwan": taiwan(),
    "thai": bands(CRIMSON, WHITE, NAVY, NAVY, WHITE, CRIMSON),
    "turkish": [bands(SCARLET), crescent(8.5, 8, 4, WHITE, SCARLET),
                pentagram(13.2, 8, 2, WHITE, -90)],
    "ukrainian": bands(ROYAL, YELLOW),
    "vietnamese": [bands(SCARLET), pentagram(11, 8.4, 4.8, YELLOW)],
}


@family("languages/icons/flag_{}.png", WIDTH, HEIGHT, FLAGS)
def flag(design):
    """A design as a rounded, glossy badge."""
    badge = (0.5, 0.5, WIDTH - 1, HEIGHT - 1, 3)
    return [clipped(rect(*badge), design), rect(1.5, 1.4, WIDTH - 3, 5.5, 2.2, GLOSS, opacity=0.35),
            rect(*badge, None, FACE_INK, 0.8, opacity=0.55)]
