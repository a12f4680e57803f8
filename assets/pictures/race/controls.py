"""The pedals, the jump button and the speedometer."""

from ..kit import *

UI = "images/ui/"


def pad(d, ramp, *face):
    """A control's top: white rim, dark lip and face."""
    return [place(0, 4.2, path(d, FACE_INK, FACE_INK, 6, opacity=0.22)),
            place(0, 3, path(d, WHITE, WHITE, 5.5)), path(d, WHITE, WHITE, 5.5),
            place(0, 3, path(d, ramp.line, ramp.line)), path(d, ramp.fill),
            clipped(d, place(-1, -1, line(d, ramp.shade, 4.5, opacity=0.5))),
            line(d, ramp.line), face]


def symbol(d, ramp, width, filled=False):
    """A fat white icon with a dark edge."""
    return [place(0, 0.6, path(d, ramp.line if filled else None, ramp.line, width + 2.5,
                               opacity=0.85)), path(d, WHITE if filled else None, WHITE, width)]


def treads(length, heights, ramp):
    """The grooves of a pedal."""
    return [[rect(-length / 2, y + 0.9, length, 3.4, 1.7, ramp.light),
             rect(-length / 2, y, length, 3.4, 1.7, ramp.line, opacity=0.7)] for y in heights]


def lever():
    """The arm and foot under a pedal."""
    return [rect(24.5, 44, 11, 18, 2, CHROME.across, CHROME.line),
            rect(18, 59.5, 24, 4.6, 2.3, CHROME.fill, CHROME.line, 1.2)]


@picture(UI + "controls_brake.png", 60, 65)
def brake():
    """The wide red pedal."""
    d = rounded_polygon([(-23, -18), (23, -18), (26.5, 17), (-26.5, 17)], 11)
    return [lever(), place(30, 33, pad(
        d, RED, rect(-18, -15.5, 36, 10, 5, GLOSS, opacity=0.65),
        symbol("M3-12L-4-6.5L3-1", RED, 3.6), treads(33, (4.5, 10), RED)))]


@picture(UI + "controls_gas.png", 60, 65)
def gas():
    """The tall green pedal."""
    d = rounded_polygon([(-17, -24), (17, -24), (22.5, 24), (-22.5, 24)], 11)
    return [lever(), place(30, 27.5, pad(
        d, GREEN, rect(-12.5, -21.5, 25, 13, 6.5, GLOSS, opacity=0.7),
        symbol("M-3.5-17L5-10L-3.5-3", GREEN, 4), treads(27, (4, 10, 16), GREEN)))]


@picture(UI + "controls_jump.png", 60, 65)
def jump():
    """A button on a spring. All its colour lies in the 42 units that the grey veil sweeps."""
    steel = Ramp(WHITE, "#eceef4", "#b8bccc", "#6c7088")
    d = "M-26 0C-26-13-15-19 0-19S26-13 26 0S15 19 0 19S-26 13-26 0Z"
    return [(tube(f"M20 {y}Q30 {y + 5} 40 {y - 1}", steel, 2.6, 1) for y in (56, 51.5, 47)),
            rect(15, 59.5, 30, 4.6, 2.3, steel.fill, steel.line, 1.2),
            place(30, 23, pad(d, ORANGE, ellipse(0, -9, 17, 8, GLOSS, opacity=0.75),
                              symbol("M0-12L11 0H4.5V10H-4.5V0H-11Z", ORANGE, 3, filled=True)))]


@mask_picture(UI + "ship_sea_mask.png", 512, 512)
def jump_veil():
    """At scale 0.12 its lower edge clears the jump button at offset -52 and covers it at -10."""
    return rect(4, 4, 504, 444, 0, WHITE)


@picture(UI + "controls_speedometer.png", 108, 65)
def speedometer():
    """A half dial about the needle's pivot."""
    def half_disc(radius, foot):
        return (f"M{-radius} {foot - 3}V0A{radius} {radius} 0 0 1 {radius} 0V{foot - 3}"
                f"q0 3-3 3H{3 - radius}q-3 0-3-3Z")

    zones = (line(arc(0, 0, 34, start, start + 31), ramp.base, 7)
             for start, ramp in zip((-83, -38, 7, 52), (GREEN, GOLD, ORANGE, RED)))
    ticks = (circle(*polar(24, angle), 1.1, "#a98ae0") for angle in range(-80, 81, 20))
    return place(54, 60.5, path(half_disc(53, 4.5), WHITE),
                 path(half_disc(49.5, 3.6), VIOLET.fill, VIOLET.line),
                 path(half_disc(42, 3), linear("#eadcff", WHITE, WHITE), VIOLET.line, 1.2),
                 zones, ticks, path(half_disc(9, 3.6), VIOLET.ball, VIOLET.line, 1.2),
                 streak(arc(0, 0, 45.8, -66, -28), 2.2, polar(45.8, -21)))


@picture(UI + "controls_arrow.png", 6, 34)
def needle():
    """The needle, which turns about its golden pin."""
    return [path("M.9 30L2.3 1.2Q3 0 3.7 1.2L5.1 30Z", RED.across, RED.line, 0.9),
            circle(3, 30.6, 2.5, GOLD.ball, GOLD.line, 0.9)]
