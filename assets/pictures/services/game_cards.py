"""The games on the fallback list of the more-games screen."""

from ..interface.widgets import lettering, rays
from ..kit import *
from .more_games import CROSS


def face(x, y, gap, size):
    """Two bright eyes, cheeks and a smile."""
    def eye(at):
        return [ellipse(at, 0, 4.6, 5.4, WHITE, FACE_INK, 0.9),
                ellipse(at, 0.4, 3.3, 3.9, FACE_INK), circle(at - 1.1, -1.2, 1.3, WHITE),
                ellipse(at * 1.6, 7.5, 3.2, 2.1, PINK.base, opacity=0.75)]

    return place(x, y, eye(-gap), eye(gap), path("M-4 7Q0 8.5 4 7Q3.5 13 0 13T-4 7Z", "#c21f5c",
                                                FACE_INK, 1.1), scale=size)


def fish():
    """A goldfish among bubbles and weed."""
    fin = "M0 0C-8-14-20-18-22-12Q-16 0-22 12C-20 18-8 14 0 0Z"
    return [
        rect(0, 0, 96, 100, 0, linear("#8ff0f4", "#2aa6ee")),
        [tube(f"M{x} 100q-7-10 0-18t0-{tall}", GREEN, 4, 1)
         for x, tall in ((13, 16), (22, 6), (82, 12))],
        ellipse(48, 102, 60, 15, CREAM.fill),
        place(52, 52, place(-20, 0, path(fin, RED.fill, RED.line)),
              path("M-14-16Q-8-34 12-19Z", RED.fill, RED.line),
              ellipse(0, 0, 27, 22, GOLD.ball, GOLD.line),
              line("M-13-7q-6 4 0 8q-6 4 0 8M-19-3q-5 4 0 8", GOLD.shade),
              face(8, -4, 6.5, 1.05), shine(0, 3, 20), angle=-8),
        [[circle(x, y, r, "#ffffff55", WHITE, 1), shine(x, y, r * 0.6)]
         for x, y, r in ((80, 26, 6), (70, 15, 3.5), (19, 21, 4.5))]]


def rocket():
    """A rocket on its way past the moon."""
    hull = "M0-38C18-24 20 4 13 22H-13C-20 4-18-24 0-38Z"
    fin = path("M13 2Q28 10 25 30Q19 22 11 21Z", RED.fill, RED.line)
    return [
        rect(0, 0, 96, 100, 0, linear("#3a1d96", "#9a4fe8")),
        [sparkle(*spot) for spot in ((44, 13, 3), (84, 66, 4), (13, 52, 3), (72, 85, 2.5))],
        circle(21, 22, 12, GOLD.ball), circle(17, 20, 2.8, GOLD.shade),
        circle(25, 27, 2, GOLD.shade),
        place(52, 48, path("M-9 22Q-12 36 0 48Q12 36 9 22Z", GOLD.fill, ORANGE.shade), fin,
              flipped(fin), path(hull, CHROME.across),
              clipped(hull, ellipse(0, -38, 24, 19, RED.ball, RED.line),
                      rect(-20, 16, 40, 8, 0, BLUE.base)),
              line(hull, CHROME.line), face(0, -5, 6, 0.95), angle=28)]


def muffin():
    """A cupcake with a cherry on top."""
    case = "M-24 0H24L19 28Q18 32 14 32H-14Q-18 32-19 28Z"
    cream = ("M-25 5C-36 2-32-13-22-14C-24-25-12-28-8-28Q0-38 9-28C20-28 24-20 22-14"
             "C32-13 36 2 25 5Q18 9 12 4Q6 9 0 4Q-6 9-12 4Q-18 9-25 5Z")
    return [
        rect(0, 0, 96, 100, 0, linear(GOLD.light, ORANGE.light)),
        place(48, 55, rays(80, 12, WHITE, opacity=0.35)),
        contact_shadow(48, 88, 30, 5, BROWN.shade),
        place(48, 55, path(case, TEAL.fill, TEAL.line), face(0, 15, 8.5, 1),
              path(cream, PINK.ball, PINK.line), line("M-22-14Q-6-6 14-15", PINK.shade),
              sprinkles([(-20, -4, 30), (-6, -2, -40), (9, -4, 20), (22, -5, -60), (8, -21, 40)],
                        colours=(WHITE, GOLD.light, BLUE.light)),
              streak("M-18-18Q-16-24-9-24"), circle(1, -37, 6.5, RED.ball, RED.line),
              shine(1, -37, 4, 1.4))]


def balloon():
    """A hot-air balloon over the hills."""
    envelope = "M0-32C36-32 36 6 10 26H-10C-36 6-36-32 0-32Z"
    return [
        rect(0, 0, 96, 100, 0, linear(BLUE.light, "#e2f8ff")),
        [rect(x, y, 26, 10, 5, WHITE) + circle(x + 12, y, 7, WHITE)
         for x, y in ((2, 62), (70, 24))],
        ellipse(14, 102, 46, 20, GREEN.fill), ellipse(84, 104, 46, 24, GREEN.fill),
        place(48, 42, line("M-8 26L-6 36M8 26L6 36", BROWN.line, 1.2),
              rect(-9, 34, 18, 12, 4, BROWN.fill, BROWN.line), path(envelope, RED.ball),
              clipped(envelope, ellipse(0, -3, 19, 32, GOLD.ball),
                      rect(-30, 21, 60, 6, 0, BLUE.base)),
              line(envelope, RED.line), face(0, -7, 7, 1.15), shine(0, -7, 21), angle=6)]


GAMES = {
    "blubbeli": ("Blubbeli", BLUE, fish),
    "zoomunko": ("Zoomunko", VIOLET, rocket),
    "muffelina": ("Muffelina", PINK, muffin),
    "ballunio": ("Ballunio", ORANGE, balloon),
}


@family(CROSS + "{}.png", 96, 130, GAMES)
def game_card(game):
    """A game's hero over its name."""
    name, ramp, scene = game
    window = (6, 6, 84, 88, 11)
    return [rect(0, 2, 96, 128, 17, FACE_INK, opacity=0.3), rect(0, 0, 96, 128, 17, WHITE),
            rect(3, 3, 90, 122, 14, ramp.fill, ramp.line),
            clipped(rect(*window), scene()), rect(*window, None, ramp.line, 1.2),
            lettering(48, 114.5, name, 17, WHITE, ramp.line)]
