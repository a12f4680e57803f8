"""The sum that only a grown-up can do, and the privacy notice's close button."""

import math

from ..interface.widgets import (FRAME, TIGHT_GAPS, close_button, cross_glyph, glyph, key_cap,
                                 tick_glyph)
from ..kit import *

GATE = "images/parental_gate/"

FRAME_SIDE = 45
FRAME_COUNT = 85
KEY = Ramp("#ffffff", "#f6f0ff", "#e4d6fb", "#a98ae0")
CUB = Ramp("#ffe0a0", "#f7b865", "#dd8a3c", "#9c5426")


@picture(GATE + "bg.png", 183, 265)
def panel():
    """A dark head for the white title, over white paper for the sum and the keys."""
    paper = (3.5, 3.5, 176, 256.5, 11)
    head = Ramp(VIOLET.base, VIOLET.shade, "#6c28c8", VIOLET.line)
    return [rect(0.75, 0.75, 181.5, 263.5, 14, linear(FRAME.light, FRAME.base), FRAME.line),
            clipped(rect(*paper), rect(*paper, WHITE), rect(0, 101, 183, 170, 0, "#eadcff"),
                    icing(drip_stops(-2, 183, 14.9, gap=TIGHT_GAPS), 0, 64, (3, 5, 2.5, 4), head, VIOLET.light),
                    circle(47.5, 35.5, 25.5, WHITE), circle(47.5, 35.5, 23, "#b4ecff")),
            rect(*paper, None, FRAME.line, 1), streak("M8 24V17Q8 8 17 8H22", 1.8, opacity=0.6),
            sparkle(80, 14, 3, GOLD.light), sparkle(15, 53, 3.5, GOLD.light)]


def bear_head(fur, blinking):
    """A friendly bear's head of radius 20 about the origin."""
    if blinking:
        eye = line("M4.5-2Q8-6 11.5-2", FACE_INK, 2)
    else:
        eye = [ellipse(8, -3, 3, 3.6, FACE_INK), circle(7, -4.3, 1.2, WHITE)]
    half = [eye, ellipse(13.5, 5, 3.6, 2.6, PINK.base, opacity=0.7)]
    ear = [circle(15, -15, 7, fur.base, fur.line, 2), circle(15, -15, 3.6, PINK.light)]
    return [ear, flipped(ear), ellipse(0, 0, 21, 19, fur.ball, fur.line, 2), half, flipped(half),
            ellipse(0, 7, 8.5, 7, CREAM.base), ellipse(0, 3.6, 3.2, 2.3, FACE_INK),
            line("M-4 8.5Q0 12.5 4 8.5", FACE_INK, 1.7)]


def bear_and_cub(phase):
    """A parent in spectacles waves while the cub bobs; `phase` runs from 0 to 1 and loops."""
    def swing(times):
        return math.sin(2 * math.pi * times * phase)

    lens = circle(8.5, -3, 6.6, None, INK, 1.6)
    parent = [
        place(-10, 13, tube("M0 0V-9", BROWN, 5.5, 1), circle(0, -9, 1.8, PINK.light),
              angle=-32 + 16 * swing(4)),
        ellipse(-1, 20, 13, 14, BLUE.fill, BLUE.line, 1),
        place(-2, -4, bear_head(BROWN, 0.44 < phase < 0.5), lens, flipped(lens),
              line("M-2-4H2", INK, 1.6), scale=0.56, angle=6 * swing(1))]
    cub = place(10.5, 10 - 2.5 * abs(swing(2)), ellipse(0, 11, 7, 8, PINK.fill, PINK.line, 1),
                place(0, 0, bear_head(CUB, 0.7 < phase < 0.85), scale=0.38, angle=-8 * swing(2)))
    return clipped(circle(0, 0, FRAME_SIDE / 2), parent, cub)


def frame_corner(index):
    """Where a frame lies on the sheet: sixteen rows of five, a column of four and one more."""
    if index < 80:
        column, row = index % 5, index // 5
    else:
        column, row = (index - 80) // 4, 16 + (index - 80) % 4
    return 2 + 49 * column, 2 + 49 * row


@picture(GATE + "age_gate.png", 243, 978)
def bear_sheet():
    """The animation in the panel's porthole."""
    return [place(*(side + FRAME_SIDE / 2 for side in frame_corner(index)),
                  bear_and_cub(index / FRAME_COUNT)) for index in range(FRAME_COUNT)]


@family(GATE + "button_{}.png", 58, 30, {"inactive": KEY, "active": GOLD, "back": ORANGE})
def key(ramp):
    """A key without its label."""
    return place(29, 14, key_cap(53, 24, 8, ramp, 2))


@family(GATE + "{}.png", 58, 30, range(10))
def digit(value):
    """A key's label."""
    return text(29, 20.2, str(value), 17, INK, font=OPEN_SANS)


@picture(GATE + "back.png", 58, 30)
def rub_out():
    """The label of the key that takes a digit back."""
    return place(29, 14, glyph("M-11 0L-5-5.5H10V5.5H-5Z", ORANGE),
                 line("M-.5-3L5.5 3M5.5-3L-.5 3", ORANGE.shade, 2))


@picture(GATE + "cancel.png", 85, 30)
def cancel():
    """Gives up."""
    return place(42, 14, key_cap(81, 24, 10, RED, 2), cross_glyph(RED, 4.8))


@picture(GATE + "continue.png", 85, 30)
def confirm():
    """Hands the answer in."""
    return place(43, 14, key_cap(81, 24, 10, GREEN, 2), tick_glyph(GREEN, 0.85))


register(GATE + "cancel_big.png", 41, 41, close_button, 41)
register("images/gdpr_notice/cancel.png", 25, 25, close_button, 25)
