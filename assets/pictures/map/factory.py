"""The car factory's island."""

from ..kit import *
from ..race.materials import *
from .shore import *

# Where the game lets the smoke out.
CHIMNEY_TOPS = ((-39, -35), (-11, -26))


def chimney(x, y):
    """A striped chimney whose mouth is at (x, y)."""
    return place(x, y, solid("M-7.5 44L-5.5 2H5.5L7.5 44Z", RED,
                             line("M-9 11Q0 14 9 11M-9 23Q0 26 9 23", WHITE, 5.5),
                             rect(2.5, 0, 6, 44, 0, RED.line, opacity=0.18), pen=PEN),
                 rect(-8, -1, 16, 6, 3, GOLD.fill, GOLD.line, PEN),
                 ellipse(0, 0.6, 5, 1.2, GOLD.line))


def car_sign(x, y):
    """The smiling car on the roof, which says what is made here."""
    body = "M-20 4C-24-8-14-20-2-20C7-20 12-15 14-9Q24-8 24 0Q24 5 19 5H-17Q-19 5-20 4Z"
    wheels = ([circle(at, 5, 5.6, "#4c428a", FACE_INK, PEN), bead(at, 5, 2.8, GOLD, 0)]
              for at in (-10, 12))
    return place(x, y, tube("M-10 6V26M12 6V26", CHROME, 2, 0.8), path(body, WHITE, WHITE, 5),
                 solid(body, RED, pen=1.2),
                 path("M-15-7Q-13-15-6-16V-7ZM-3-7V-16.5Q8-16 10-7Z", "#d6f4ff", RED.line, 0.8),
                 circle(3.5, -10.5, 2.8, FACE_INK), circle(2.6, -11.5, 1, WHITE),
                 line("M18-1q2.5 2 5 0", RED.line, 1), bead(20, -5, 2, GOLD, 0.6), wheels)


@centred("factory", 165, 135)
def factory():
    """A works with a saw-tooth roof, a hall with a roller door and a car for a sign."""
    quay = Slab(33, 73, 18, 10)
    works = rounded_polygon([(-58, 36), (-58, 2), (-38, -12), (-38, 1), (-18, -12), (-18, 1),
                             (4, -12), (4, 36)], 2.5)
    hall = "M0 38V2C0-24 60-24 60 2V38Q30 42 0 38Z"
    windows = ([rect(x, 9, 12, 13, 3, linear("#fffbd0", GOLD.base), BLUE.line, PEN),
                line(f"M{x + 6} 9v13M{x} 15.5h12", BLUE.line, 0.7)] for x in (-52, -35, -18))
    slats = line("M14 11H46M13 15H47M13 19H47", CHROME.shade, 0.8)
    gate = "M13 40V16A17 14 0 0 1 47 16V40Z"
    tyres = (ellipse(-44, y, 7, 3.2, "#675ba8", FACE_INK, 0.9) for y in (42, 38.5, 35))
    return [quay.afloat(VIOLET, line(quay.band(4.5), GOLD.base, 3, stroke_dasharray="4 8")),
            quay.top(Ramp(WHITE, "#eadcff", "#d0b8f5", VIOLET.line)),
            (chimney(*top) for top in CHIMNEY_TOPS), car_sign(29, -31),
            solid(works, BLUE, rect(-60, 28, 66, 9, 0, BLUE.line, opacity=0.3), pen=1.2),
            tube("M-59 2L-38-12M-38 1L-18-12M-18 1L2-11", PINK, 3, PEN), windows,
            solid(hall, GOLD, pen=1.2), tube("M-1 3C-1-25 61-25 61 3", PINK, 5, PEN),
            solid(gate, VIOLET, rect(10, 0, 40, 23, 0, CHROME.fill, CHROME.line, PEN), slats,
                  fill=linear(FACE_INK, VIOLET.shade), pen=1.6), star(30, -6, 5.5, RED, width=0.8),
            (circle(x, 31, 5, GLOW) + circle(x, 31, 2.2, WHITE) for x in (23, 37)),
            path("M13 40.5H47L40 48Q22 52 4 50.5Z", WAFER.fill, WAFER.line, 0.8),
            tyres, ellipse(-44, 34.6, 3.2, 1.2, FACE_INK),
            ([rect(x, y, 8, 8, 1.5, ramp.fill, ramp.line, 0.9),
              ellipse(x + 4, y + 0.6, 4, 1.5, ramp.light, ramp.line, 0.7)]
             for x, y, ramp in ((-26, 36, GREEN), (-16, 38, ORANGE)))]


@centred("factory_particle", 20, 30)
def smoke():
    """A puff from a chimney."""
    puff = Ramp(WHITE, WHITE, "#dcd8f7", "#b8b0e8")
    return billows([(1, 8, 5), (-3, 1, 6), (3.5, -1, 5.4), (0, -7, 6.6)], puff, 0.7)
