"""The more-games screen, the button that opens it and the maker's mark."""

from ..interface.widgets import button, close_button, glyph, lettering
from ..kit import *

CROSS = "cross_v3/"

SPINNER_FRAMES = 18
SPINNER_DOTS = (RED, ORANGE, GOLD, GREEN, TEAL, BLUE, VIOLET, PINK, CREAM)

GAMEPAD = ("M-7-8H7C13-8 14.5 0 14.5 5C14.5 11 9 11 7 8L5 5H-5L-7 8"
           "C-9 11-14.5 11-14.5 5C-14.5 0-13-8-7-8Z")

register(CROSS + "close_button.png", 38, 38, close_button, 38)


def maker_mark(x, y, scale=1):
    """The name Tarvik in toy colours, 60 wide, with the middle of its baseline at (x, y)."""
    letters = (("T", -23.5, RED, -7), ("a", -14, ORANGE, 4), ("r", -3.8, GOLD, -4),
               ("v", 6, GREEN, 4), ("i", 14.3, BLUE, -3), ("k", 23, VIOLET, 6))
    return place(x, y,
                 [place(at, 0.5, text(0, 0, letter, 21, WHITE, WHITE, 7), angle=angle)
                  for letter, at, _, angle in letters],
                 [place(at, 0, lettering(0, 0, letter, 21, ramp.fill, ramp.line, 2.6), angle=angle)
                  for letter, at, ramp, angle in letters],
                 star(14, -16, 4.4, width=0.9), scale=scale)


def gamepad(ramp=CHROME):
    """A controller, 30 wide, about the origin."""
    return [path(GAMEPAD, ramp.fill, ramp.line, 1.2),
            line("M-10-1H-4M-7-4V2", VIOLET.shade, 2.2),
            [circle(*polar(2.8, 90 * i, 7, -1), 1.5, colour.shade)
             for i, colour in enumerate((GOLD, RED, GREEN, BLUE))]]


@picture(CROSS + "tarvik.png", 70, 40)
def logo():
    """The maker's mark on the top bar."""
    return maker_mark(35, 32, 1.05)


@picture(CROSS + "pattern.png", 128, 128)
def wallpaper():
    """A tile of toys, dark enough for the white heading."""
    toys = [place(32, 32, path(GAMEPAD, WHITE), scale=1.3, angle=-16),
            place(96, 96, path(GAMEPAD, WHITE), scale=1.3, angle=14),
            place(96, 32, path(star_path(11, 6), WHITE, WHITE, 4), angle=12),
            place(32, 96, path(heart_path(12), WHITE), angle=-12),
            [circle(x, y, 3, WHITE) for x in (0, 64, 128) for y in (0, 64, 128)]]
    return [rect(0, 0, 128, 128, 0, "#2489f5"), group(toys, opacity=0.13)]


@picture(CROSS + "white_bg.png", 64, 53)
def top_bar():
    """Stretched across the screen, so it varies only from top to bottom."""
    return [rect(0, 48, 64, 5, 0, linear((0, BLUE.line, 0.45), (1, BLUE.line, 0))),
            rect(0, 0, 64, 48, 0, linear(WHITE, WHITE, "#f1e8ff")),
            rect(0, 46, 64, 2.5, 0, PINK.light)]


@picture(CROSS + "console_icon.png", 30, 28)
def heading_icon():
    """The controller before the heading."""
    return place(15, 15, line("M0-8C0-14 6-9 7-13.5", WHITE, 1.6), gamepad(), scale=0.95)


@picture(CROSS + "download_button.png", 30, 30)
def download_badge():
    """The corner of a game that can be fetched."""
    arrow = glyph("M-2.6-8H2.6V-1H7.5L0 7L-7.5-1H-2.6Z", GREEN)
    return place(15, 13.6, button(0, 0, 32, 31, 16, GREEN, arrow), scale=0.73)


def new_badge(side):
    """The seal on a game that this device has not seen before."""
    seal = scallops(13.5, 2, 12)
    return place(side / 2, side / 2, path(seal, WHITE, WHITE, 4.6),
                 path(seal, RED.fill, RED.line, 1.2),
                 lettering(0, 4, "NEW", 11.5, WHITE, RED.line), scale=side / 36, angle=12)


register(CROSS + "new_big.png", 36, 36, new_badge, 36)
register(CROSS + "new_mini.png", 25, 25, new_badge, 25)


@picture(CROSS + "more_tarvik_games.png", 88, 83)
def toy_box_button():
    """A box of toys. Its lowest twelve units lie beyond the screen's edge."""
    return [place(44, 24, path(GAMEPAD, WHITE, WHITE, 4.2), gamepad(), scale=1.6, angle=-10),
            circle(15, 30, 10.5, WHITE), circle(15, 30, 8, RED.ball, RED.line, 1.2),
            shine(15, 30, 5.4), star(73, 27, 12, angle=14),
            button(44, 60, 78, 50, 12, BLUE),
            lettering(44, 52.5, "MORE", 15.5, WHITE, BLUE.line, letter_spacing=0.6),
            lettering(44, 67, "GAMES", 15.5, GOLD.light, BLUE.line, letter_spacing=0.6)]


@picture(CROSS + "more_tarvik_mini.png", 55, 33)
def small_button():
    """A tab, of which the top 21 units show."""
    return [button(27.5, 20, 48, 33, 9, BLUE), place(19, 12, gamepad(), scale=0.62),
            place(39, 12, glyph("M-3.5 0H3.5M0-3.5V3.5", BLUE, 2.6, solid=False))]


@picture(CROSS + "loading.png", 206, 934)
def spinner_sheet():
    """A swell that runs round a ring of gumballs, in two columns of frames."""
    def ring(phase):
        for i, ramp in enumerate(SPINNER_DOTS):
            share = i / len(SPINNER_DOTS)
            since = (phase - share) % 1
            radius = 4 + 6 * max(1 - since / 0.8, (since - 0.85) / 0.15, 0)
            x, y = polar(33, 360 * share)
            yield [circle(x, y, radius + 2, WHITE), circle(x, y, radius, ramp.ball, ramp.line, 1),
                   shine(x, y, radius * 0.62)]

    return [place(52 + 104 * (frame % 2), 52 + 104 * (frame // 2), ring(frame / SPINNER_FRAMES))
            for frame in range(SPINNER_FRAMES)]
