"""Colours and small shapes shared by the garage's pictures."""

from pictures.kit import *

NIGHT = Ramp("#7a6cc0", "#524694", "#3a2f78", "#2c2260")
RAINBOW = (RED, ORANGE, GOLD, GREEN, BLUE, VIOLET)


def centred(name, width, height, *arguments):
    """Decorates a function that draws about the picture's centre, given `arguments`."""
    def decorate(draw):
        register(name, width, height, lambda: place(width / 2, height / 2, draw(*arguments)))
        return draw
    return decorate


def bead(x, y, radius, ramp):
    """A small shiny ball."""
    return [circle(x, y, radius, ramp.ball, ramp.line, min(1.6, radius * 0.32)),
            circle(x - radius * 0.3, y - radius * 0.35, radius * 0.28, WHITE)]


def halo(x, y, radius, colour, opacity=0.9):
    """A soft round light."""
    return circle(x, y, radius, radial((0, colour, opacity), (0.5, colour, opacity * 0.5),
                                       (1, colour, 0)))


def flame(length, half_height):
    """The outline of a three-tongued flame that blows left from the origin."""
    curve = [(0, -0.6), (-0.15, -1.15), (-0.45, -1), (-0.72, -0.85), (-0.62, -0.65),
             (-0.56, -0.55), (-0.52, -0.42), (-0.7, -0.45), (-0.85, -0.15), (-1, 0)]
    curve += [(x, -y) for x, y in reversed(curve[:-1])]
    start, *rest = (point((x * length, y * half_height)) for x, y in curve)
    return f"M{start}C{' '.join(rest)}Z"


def bolt_path(size):
    """A flash of lightning about the origin, reaching `size` up and down."""
    corners = [(-0.15, -1), (0.5, -1), (0.15, -0.25), (0.6, -0.25), (-0.35, 1), (-0.08, 0.15),
               (-0.55, 0.15)]
    return polygon((x * size, y * size) for x, y in corners)


def smiling_face(x, y, size=1):
    """Two eyes, two cheeks and a smile, about 26 wide."""
    eyes = [[ellipse(side * 6, -2.5, 2.4, 3.2, FACE_INK), circle(side * 6 - 0.7, -3.7, 1, WHITE),
             ellipse(side * 10.5, 3, 3, 2, "#ff8cc6")] for side in (-1, 1)]
    return place(x, y, eyes, line("M-4 3Q0 8 4 3", FACE_INK, 1.7), scale=size)


def skull(x, y, size):
    """A pirate's mark, more sweet than scary."""
    bone = [line("M-17 0H17", WHITE, 4),
            [circle(end, side, 2.8, WHITE) for end in (-18, 18) for side in (-2, 2)]]
    head = "M-7 6C-17-2-12-14 0-14C12-14 17-2 7 6V9Q7 12 4 12H-4Q-7 12-7 9Z"
    return place(x, y, place(0, 3, bone, angle=30), place(0, 3, bone, angle=-30),
                 path(head, WHITE, NIGHT.line, 1.4), circle(-5, -3, 3.2, NIGHT.line),
                 circle(5, -3, 3.2, NIGHT.line), line("M-4 5Q0 8.5 4 5", NIGHT.line, 1.4),
                 scale=size)


def white_border(art, width):
    """The silhouette of a drawing in white, `width` larger all round."""
    return whitened(place(*polar(width, angle), art) for angle in range(0, 360, 24))


def register_with_glow(stem, width, height, draw):
    """Registers an item for sale, and the glow that lies behind it while the car carries it."""
    def glow():
        art = shared(draw())
        light = rect(-width, -height, 2 * width, 2 * height, 0, "#ffc814")
        return [masked(blurred(0.8, white_border(art, 4.2)), light), white_border(art, 1.8)]

    centred(f"{stem}.png", width, height)(draw)
    centred(f"{stem}_glow.png", width, height)(glow)


def block(x, y, width, height, radius, ramp, edge=2):
    """A glossy box."""
    return [rect(x, y, width, height, radius, ramp.fill, ramp.line, edge),
            rect(x + 3, y + 2.5, width - 6, min(8, height * 0.3), min(4, radius), GLOSS,
                 opacity=0.8)]


def drop(x, y, size, fill=GOLD.ball, edge=CREAM.light):
    """A drop of fuel, 24 wide at size 1."""
    d = "M0-18C5-10 12-4 12 4A12 12 0 0 1-12 4C-12-4-5-10 0-18Z"
    return place(x, y, path(d, fill, edge, 2), ellipse(-4.5, 2, 2.2, 4.2, WHITE, angle=14),
                 scale=size)


def gear(x, y, radius, ramp, teeth=8):
    """A cog with round teeth."""
    corners = [polar(radius * reach, (tooth + share) * 360 / teeth) for tooth in range(teeth)
               for reach, share in ((0.76, 0), (1, 0.14), (1, 0.46), (0.76, 0.6))]
    return place(x, y, path(rounded_polygon(corners, radius * 0.08), ramp.ball, ramp.line),
                 circle(0, 0, radius * 0.48, None, ramp.shade, radius * 0.08),
                 circle(0, 0, radius * 0.24, CHROME.fill, ramp.line))


def gauge(x, y, radius, needle):
    """A dial whose needle points `needle` degrees from straight up."""
    zones = [line(arc(0, 0, 6.2, start, start + 56), ramp.base, 2.4)
             for start, ramp in ((-105, RED), (-28, GOLD), (49, GREEN))]
    return place(x, y, circle(0, 0, 11, CHROME.fill, CHROME.line), circle(0, 0, 8.6, WHITE), zones,
                 line(f"M0 0L{point(polar(6.4, needle))}", NIGHT.line, 1.4),
                 circle(0, 0, 1.8, NIGHT.line), scale=radius / 11)
