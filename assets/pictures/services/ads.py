"""The game's own furniture round advertisements."""

from ..interface.widgets import CONFETTI, FRAME, button, lettering, play_glyph, rays
from ..kit import *
from .game_cards import GAMES
from .more_games import maker_mark

HOUSE_ADS = "lib_ads/lib_ads_tarvik/"
UNRATED = Ramp("#f2f0fa", "#dedaee", "#c6c0de", "#9a92bd")


@picture("lib_ads/lib_ads_banner.png", 570, 60)
def banner_border():
    """The tray that a banner lies on, hanging from the screen's edge either way up."""
    strands = sprinkles([(22, 18, -40), (44, 34, 30), (68, 16, 70), (88, 38, -20), (26, 42, 80)],
                        6, CONFETTI)
    return [rect(1, -20, 568, 80, 16, FACE_INK, opacity=0.25),
            rect(1, -20, 568, 77.5, 16, FRAME.base, FRAME.line),
            rect(5, -20, 560, 73.5, 12, ICING.fill), strands, flipped(strands, about=285)]


@picture("tarvik_banner-vertical.png", 360, 50)
def trial_banner():
    """Stands in for a banner while ads are simulated."""
    window = (3, 3, 354, 44, 9)
    thumbnails = [place(228 + 42 * i, 8, clipped(rect(0, 0, 96, 96, 22), scene()),
                        rect(0, 0, 96, 96, 22, None, WHITE, 6), scale=0.36)
                  for i, (_, _, scene) in enumerate(list(GAMES.values())[:2])]
    return [rect(0, 0, 360, 50, 0, WHITE), rect(*window, BLUE.fill, BLUE.line),
            clipped(rect(*window), place(50, 25, rays(330, 24, WHITE, opacity=0.14))),
            maker_mark(50, 35, 1.25), lettering(160, 32, "More games!", 21, WHITE, BLUE.line),
            thumbnails, button(331, 23.5, 30, 28, 9, GREEN, play_glyph(GREEN, 0.85))]


@picture(HOUSE_ADS + "star_rate.png", 22, 262)
def rating_sheet():
    """A column of stars, filled from none to ten tenths."""
    def rated(tenths):
        return [star(0, 0.6, 8, UNRATED, width=0.8),
                clipped(rect(-8.5, -10, 1.7 * tenths, 20), star(0, 0.6, 8, width=0.8))]

    return [place(12, 12 + 24 * tenths, rated(tenths)) for tenths in range(11)]


@picture(HOUSE_ADS + "person_icon.png", 11, 11)
def person():
    """Stands before the number of players, in that number's grey."""
    grey = "#bfbfbf"
    return [circle(5.5, 3, 2.7, grey), path("M1 10.3C1 5.6 10 5.6 10 10.3Z", grey, grey, 1)]
