"""The parts that buttons and popups are made of."""

from ..kit import *

UI = "images/ui/"

FRAME = Ramp("#ffd9ee", "#ffa9d8", "#e07bbd", "#a8388f")
PAPER = linear("#fff8e6", "#ffeed6")
CONFETTI = (BLUE.base, GOLD.base, PINK.base, TEAL.base, ORANGE.base, VIOLET.base)
# Icing on the interface hangs in wide lobes with narrow gaps between them.
TIGHT_GAPS = (0.32, 0.4)


def key_cap(w, h, radius, ramp, lip=3):
    """A glossy face about the origin, standing on a dark lip."""
    x, y = -w / 2, -h / 2
    if radius >= w / 2:
        gloss = ellipse(0, y + h * 0.27, w * 0.34, h * 0.21, GLOSS, opacity=0.75)
    else:
        gloss = rect(x + 3, y + 2.5, w - 6, h * 0.4, min(radius - 2.5, h * 0.2), GLOSS, opacity=0.7)
    return [rect(x, y, w, h + lip, radius, mix(ramp.shade, ramp.line, 0.4), ramp.line),
            rect(x + 0.75, y + 0.75, w - 1.5, h - 1.5, radius - 0.75, ramp.fill), gloss]


def button(x, y, w, h, radius, ramp, *icon, rim=2.4, lip=3):
    """A key cap in a white rim, its face centred on (x, y), with an icon drawn about the origin."""
    outline = (-w / 2 - rim, -h / 2 - rim, w + 2 * rim, h + 2 * rim + lip, radius + rim)
    return place(x, y, place(0, 1.1, blurred(0.5, rect(*outline, FACE_INK), opacity=0.32)),
                 rect(*outline, WHITE), key_cap(w, h, radius, ramp, lip), icon)


def glyph(d, ramp, width=2.5, solid=True):
    """A fat white icon, edged with the outline colour of the material it lies on."""
    return [place(0, 0.6, path(d, solid and ramp.line, ramp.line, width + 2.4), opacity=0.85),
            path(d, solid and WHITE, WHITE, width)]


def cross_glyph(ramp, size=6):
    """The cross that closes things."""
    return glyph(f"M{-size} {-size}L{size} {size}M{size} {-size}L{-size} {size}", ramp,
                 size * 0.8, solid=False)


def tick_glyph(ramp, scale=1):
    """The tick that agrees."""
    return place(0, 0, glyph("M-8.5 .5L-2.5 6.5L8.5-6", ramp, 5, solid=False), scale=scale)


def play_glyph(ramp, scale=1):
    """The triangle that starts things."""
    return place(0, 0, glyph("M-4.5-7.5L8 0L-4.5 7.5Z", ramp, 3.8), scale=scale)


def close_button(side):
    """The round red cross, filling a square."""
    return place(0, 0, button(20.5, 18.6, 32, 31, 16, RED, cross_glyph(RED, 5.5)), scale=side / 41)


def popup_frame(w, h, band=None, sprinkled=True):
    """A pink frame round cream paper, iced from the top down to `band` to carry a title."""
    paper = (9, 8.5, w - 18, h - 22, 14)
    corner = sprinkles([(29, 14.5, 20), (17, 19, -50), (14.5, 33, 75), (42, 14, -25)],
                       colours=CONFETTI)
    heading = band and [
        icing(drip_stops(6, w, 18.6, gap=TIGHT_GAPS), 0, band, (4.5, 7, 3.5, 5.5)),
        sprinkled and [corner, flipped(corner, about=w / 2)]]
    return [
        rect(1, 3, w - 2, h - 3, 22, FACE_INK, opacity=0.25),
        rect(1, 1, w - 2, h - 4, 21, FRAME.shade, FRAME.line),
        rect(1.75, 1.75, w - 3.5, h - 9.5, 20, linear(FRAME.light, FRAME.base)),
        rect(*paper, PAPER),
        clipped(rect(*paper), rect(*paper, None, "#f6d3a6", 6, opacity=0.35), heading),
        rect(*paper, None, "#e888c4", 1.25),
        streak("M5 30V22Q5 4.8 22 4.8H42", 2.2, (48, 4.8), 0.9)]


def lettering(x, y, words, size, fill, outline, edge=None, **attributes):
    """Fat outlined letters standing on a lip of their outline's colour."""
    edge = edge or size * 0.2
    return [text(x, y + size * 0.06, words, size, outline, outline, edge, **attributes),
            text(x, y, words, size, outline, outline, edge, **attributes),
            text(x, y, words, size, fill, fill, size * 0.025, **attributes)]


def rays(radius, count, fill, share=0.5, **attributes):
    """Beams that fan out from the origin, each covering `share` of its sector."""
    step = 360 / count
    d = "".join(polygon([(0, 0), polar(radius, (i - share / 2) * step),
                         polar(radius, (i + share / 2) * step)]) for i in range(count))
    return path(d, fill, **attributes)


def coin_stack(x, y, radius, count):
    """Coins lying on one another, the lowest centred on (x, y)."""
    depth, thick, pen = radius * 0.42, radius * 0.36, min(1.3, radius * 0.11)
    lying = shared(
        path(f"M{-radius} 0v{thick}a{radius} {depth} 0 0 0 {2 * radius} 0V0Z",
             linear(GOLD.base, GOLD.shade, "#ee8e0c", end=(1, 0)), GOLD.line, pen),
        ellipse(0, 0, radius, depth, linear(GOLD.light, GOLD.base), GOLD.line, pen),
        ellipse(0, 0, radius * 0.62, depth * 0.55, GOLD.shade, opacity=0.55))
    return [place(x + (0, 0.09, -0.06, 0.05)[i % 4] * radius, y - i * thick, lying)
            for i in range(count)]


def coin_heap(x, y, scale=1):
    """A small fortune, 66 wide and 46 high, standing on (x, y)."""
    return place(x, y, coin_stack(-2, -16, 13, 6), coin_stack(19, -11, 13, 4),
                 coin_stack(-19, -10, 13, 3), coin(3, -14, 14.5, 8), scale=scale)
