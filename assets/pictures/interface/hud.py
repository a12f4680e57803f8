"""The coin counters and the fuel bar."""

from ..kit import *
from ..race.pickups import fuel_can
from .widgets import UI

TROUGH = (4, 4, 217, 17, 8.5)


def counter_pill(left, right):
    """The pale pill behind the number. Its three pieces share this profile, so they join."""
    w = right - left
    return [rect(left, 11, w, 22, 11, FACE_INK, opacity=0.25),
            rect(left, 9.5, w, 22.5, 11.25, "#8a58d8"),
            rect(left + 1.5, 11, w - 3, 19.5, 9.75, linear(WHITE, WHITE, "#eadcff"))]


@picture(UI + "coin_counter_end1.png", 31, 33)
def counter_start():
    """The left end, under its coin."""
    return [counter_pill(5, 60), circle(12.3, 20.6, 12.3, WHITE), coin(12.3, 20.5, 11.6)]


@picture(UI + "coin_counter_middle.png", 5, 33)
def counter_middle():
    """The piece that is stretched to the number's width."""
    return counter_pill(-20, 25)


@picture(UI + "coin_counter_end2.png", 26, 32)
def tally_end():
    """The right end of the race's own tally."""
    return place(0, 0, counter_pill(-20, 14), scale=(1, 32 / 33))


@picture(UI + "coin_counter_end3.png", 26, 33)
def counter_end():
    """The right end of the purse. It stops short of the picture's right side, which the fuel can
    comes close to on a narrow screen when the coins run to six digits."""
    return [counter_pill(-20, 20), sparkle(17, 9.5, 4.2), sparkle(17, 9.5, 2.9, GOLD.base)]


@picture(UI + "tank_icon.png", 20, 25)
def fuel_icon():
    """The can beside the bar, drawn against its right side: on a narrow screen six digits of the
    coin counter reach into the left of the picture, and more so while the bar pulses."""
    return place(20 - 40 * 0.35, (25 - 47 * 0.35) / 2, fuel_can(), scale=0.35)


@picture(UI + "progress_bar_1.png", 225, 25)
def fuel_trough():
    """The empty bar."""
    return rect(2, 2, 221, 21, 10.5, linear("#4a1c9c", "#7a45d6"))


@picture(UI + "progress_bar_fill.png", 225, 22)
def fuel():
    """The fuel. It is squeezed sideways as it runs out, so the stripes are on the glass."""
    return rect(0, 0, 225, 22, 0, linear((0.1, "#fff06a"), (0.5, "#ffb81c"), (0.9, "#ff8a14")))


@mask_picture(UI + "progress_bar_mask.png", 232, 32)
def fuel_mask():
    """Keeps the fuel's corners inside the rim."""
    return rect(6, 6, 220, 20, 10, WHITE)


@picture(UI + "progress_bar_2.png", 225, 25)
def fuel_glass():
    """The rim and the glass over the fuel."""
    stripes = "".join(f"M{x} 22l9-19h7l-9 19Z" for x in range(0, 225, 16))
    return [clipped(rect(*TROUGH), path(stripes, WHITE, opacity=0.14)),
            rect(12, 6, 201, 4, 2, WHITE, opacity=0.42),
            rect(2.5, 2.5, 220, 20, 10, None, linear(WHITE, "#eadcff"), 3.4),
            rect(0.75, 0.75, 223.5, 23.5, 11.75, None, "#8a58d8")]
