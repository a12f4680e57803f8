"""The square and round buttons, and the switches of the settings."""

from ..kit import *
from .widgets import UI, button, cross_glyph, glyph, play_glyph, tick_glyph

WIDTH, HEIGHT = 41, 43
SQUARE, ROUND = 10.5, 17.2
LIT = Ramp("#f4ffb0", "#a4f542", "#4fd42c", "#1d8c2e")
UNLIT = Ramp("#ddd6f3", "#b7acdd", "#978ac6", "#5b4a96")


def home_icon(ramp):
    """A house."""
    return glyph("M0-9.5L10.5-.5H7V8.5H2.6V2H-2.6V8.5H-7V-.5H-10.5Z", ramp, 2)


def shop_icon(_):
    """Coins, and a plus for more of them."""
    return [coin(-4.5, -2.5, 8.5, -12), coin(2, 1, 10.5),
            place(8.5, 7, glyph("M-3.2 0H3.2M0-3.2V3.2", GREEN, 2.8, solid=False))]


def factory_icon(ramp):
    """A works with a saw-tooth roof and a smoking chimney."""
    return [glyph("M-10 9V-5.5H-6V1L1.5-3.5V1L10-3.5V9Z", ramp, 2),
            [rect(x, 3.6, 3.2, 3.6, 1, ramp.shade) for x in (-7, -1.4, 4.2)],
            circle(-5.5, -10, 2, WHITE), circle(-1, -10.6, 2.6, WHITE), circle(4, -10, 1.6, WHITE)]


def map_icon(ramp):
    """A folded map with a route to a pin."""
    pin = "M0 0C-2-3-4.4-5-4.4-8A4.4 4.4 0 0 1 4.4-8C4.4-5 2-3 0 0Z"
    return [glyph("M-10.5-5L-3.5-7.5L3.5-5L10.5-7.5V7L3.5 9.5L-3.5 7L-10.5 9.5Z", ramp, 1.8),
            path("M-3.5-8.2L3.5-5.7V10.2L-3.5 7.7Z", ramp.light, opacity=0.5),
            line("M-8 5.5C-6-2-3 0-1 3S4 5.5 4.5 2", ramp.shade, 1.5, stroke_dasharray="1 2.4"),
            place(4.5, 0.5, path(pin, RED.fill, RED.line, 1), circle(0, -8, 1.7, WHITE))]


def pause_icon(ramp):
    """Two bars."""
    return glyph("M-6.5-7h3.2v14h-3.2ZM3.3-7h3.2v14h-3.2Z", ramp, 2.8)


def repeat_icon(ramp):
    """An arrow that comes round again."""
    ring, head = "M7.5 3A7.6 7.6 0 1 1 .5-6.5", "M.5-10.8L7.2-6.5L.5-2.2Z"
    return [place(0, y, line(ring, colour, 3.8 + edge), path(head, colour, colour, 2 + edge))
            for colour, edge, y in ((ramp.line, 2.4, 1.1), (WHITE, 0, 0.5))]


def forward_icon(ramp):
    """Two triangles."""
    return glyph("M-8.5-6.5L-.5 0L-8.5 6.5ZM2-6.5L10 0L2 6.5Z", ramp, 2.8)


def next_icon(ramp):
    """An arrow to the right."""
    return glyph("M-8.5-2.8H0V-8L9 0L0 8V2.8H-8.5Z", ramp, 3)


def back_icon(ramp):
    """An arrow to the left."""
    return flipped(next_icon(ramp))


def bin_icon(ramp):
    """A dustbin with its lid ajar."""
    return [glyph("M-6-2H6L4.8 9.5H-4.8Z", ramp, 2.2),
            line("M-3 .5L-2.6 7.5M0 .5V7.5M3 .5L2.6 7.5", ramp.shade, 1.3),
            place(0, -6.8, glyph("M-7.5 0H7.5M-2 0V-2.4H2V0", ramp, 2.4), angle=-9)]


def settings_icon(ramp):
    """A cog."""
    tooth = ((7, -15), (9.8, -8), (9.8, 8), (7, 15))
    cog = polygon(polar(radius, turn + angle) for turn in range(0, 360, 60)
                  for radius, angle in tooth)
    return [glyph(cog, ramp, 2.2), circle(0, 0, 3.5, ramp.shade, ramp.line, 1.1)]


BUTTONS = {
    "back": (ORANGE, ROUND, back_icon),
    "bin": (RED, SQUARE, bin_icon),
    "close": (RED, ROUND, cross_glyph),
    "continue": (GREEN, SQUARE, play_glyph),
    "factory": (ORANGE, SQUARE, factory_icon),
    "forward": (GREEN, SQUARE, forward_icon),
    "forward_active": (LIT, SQUARE, forward_icon),
    "home": (BLUE, SQUARE, home_icon),
    "map": (BLUE, SQUARE, map_icon),
    "next": (GREEN, ROUND, next_icon),
    "pause": (VIOLET, SQUARE, pause_icon),
    "play_active": (LIT, SQUARE, play_glyph),
    "repeat": (ORANGE, SQUARE, repeat_icon),
    "settings": (VIOLET, SQUARE, settings_icon),
    "shop": (PINK, SQUARE, shop_icon),
    "tick": (GREEN, SQUARE, tick_glyph),
}


@family(UI + "button_{}.png", WIDTH, HEIGHT, BUTTONS)
def standard_button(look):
    """A button whose icon says what it does. A lit one is laid over its twin to make it pulse."""
    ramp, radius, icon = look
    return [button(WIDTH / 2, 19.2, 34.4, 33, radius, ramp, icon(ramp)),
            ramp is LIT and [sparkle(33.5, 7, 5), sparkle(8, 31, 3)]]


@picture(UI + "button_play.png", 2 * WIDTH, 2 * HEIGHT)
def play_button():
    """Twice as fine as the others, because the title screen shows it enlarged."""
    return place(0, 0, standard_button((GREEN, SQUARE, play_glyph)), scale=2)


@family(UI + "button_on_off_{}.png", 70, 38, {1: False, 2: True})
def switch(on):
    """A slider: green with a tick at the right, or dull with a cross at the left."""
    track = GREEN if on else UNLIT
    knob = GREEN if on else RED
    mark = "M-5 .5L-1.5 4L5-3.5" if on else "M-4-4L4 4M4-4L-4 4"
    return [rect(1, 4, 68, 33, 16.5, FACE_INK, opacity=0.18), rect(1, 2.5, 68, 33, 16.5, WHITE),
            rect(4, 5.5, 62, 27, 13.5, linear(track.shade, track.base, track.light), track.line),
            line("M16 9H54", track.line, 3, opacity=0.18),
            place(51 if on else 19, 17.5, circle(0, 2, 14.5, CHROME.shade, CHROME.line),
                  circle(0, -0.2, 13.75, linear(WHITE, WHITE, CHROME.base)),
                  line(arc(0, 0, 14.5, -100, 100), CHROME.line), line(mark, knob.shade, 3.8))]
