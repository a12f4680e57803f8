"""Popup frames and what stands on them."""

from ..kit import *
from .widgets import (FRAME, UI, button, coin_heap, coin_stack, key_cap, lettering, play_glyph,
                      popup_frame, rays, tick_glyph)

DEEP_BLUE = Ramp("#3f9dff", "#1f74f0", "#1655d0", "#0f358c")
DEEP_VIOLET = Ramp("#a865f7", "#8438e2", "#6824c4", "#42148a")

SHACKLE = "M8.5 15V10.5A6.5 6.5 0 0 1 21.5 10.5V15"
LOCK_BODY = (3.5, 12.5, 23, 17, 5.5)

register(UI + "ui_box.png", 205, 210, popup_frame, 205, 210, 46)
register(UI + "pop_up_levels.png", 293, 222, popup_frame, 293, 222, 38)


@picture(UI + "daily_reward_bg.png", 410, 203)
def daily_reward_frame():
    """A wide frame with a garland to each side of its title."""
    def sag(x):
        return 9 + 9 * (1 - ((x - 107) / 98) ** 2)

    colours = (BLUE, GOLD, PINK, GREEN, ORANGE, VIOLET, TEAL, RED)
    pennant = rounded_polygon([(-8, 0), (8, 0), (0, 14)], 2.5)
    garland = [[place(x, sag(x), path(pennant, ramp.fill, ramp.line, 1), angle=(107 - x) / 9)
                for x, ramp in zip(range(30, 190, 22), colours)],
               line(smooth([(x, sag(x)) for x in range(16, 206, 21)], closed=False), FRAME.line, 1)]
    return [popup_frame(410, 203, 54, sprinkled=False), garland, flipped(garland, about=205),
            star(205, 11, 9)]


@picture(UI + "coin.png", 40, 43)
def price_coin():
    """The coin beside an amount."""
    return [contact_shadow(20, 37.5, 14, 3.5, BROWN.shade), coin(20, 21, 16.5),
            sparkle(33, 9, 4.5)]


@picture(UI + "coin_sprite_1.png", 26, 26)
def flying_coin():
    """One coin of a reward's shower."""
    return coin(13, 13, 12.8)


@picture(UI + "coins.png", 72, 53)
def won_coins():
    """The heap beside the coins that a race has won."""
    return [contact_shadow(36, 47, 35, 6, BROWN.shade), coin_heap(36, 50),
            sparkle(13, 16, 5, GOLD.base), sparkle(60, 10, 4, GOLD.base), sparkle(48, 27, 4)]


@picture(UI + "level_box.png", 46, 46)
def level_box():
    """A tile dark enough for a yellow number or a padlock."""
    return [button(23, 20.8, 39.5, 36, 11, DEEP_VIOLET),
            rect(7, 7, 32, 28.5, 8, DEEP_VIOLET.shade, opacity=0.55),
            streak("M6.5 15Q6.5 6 15 6", 1.6, (19, 6))]


@picture(UI + "tick.png", 45, 50)
def done_tick():
    """The mark of a finished level, shown at half size."""
    d = "M10 27L19 37L35 14"
    return [place(0, 2, line(d, FACE_INK, 18, opacity=0.3)), line(d, WHITE, 18),
            tube(d, GREEN, 9, 2.2)]


@picture(UI + "locker.png", 30, 33)
def padlock():
    """What is not bought or reached yet."""
    keyhole = "M13.7 21A2.7 2.7 0 1 1 16.3 21L17 25Q15 26 13 25Z"
    return [tube(SHACKLE, CHROME, 3.2, 1.1), rect(*LOCK_BODY, "#ee8e0c", GOLD.line, 1.2),
            rect(4.1, 13.1, 21.8, 13.8, 5, GOLD.fill), rect(6, 14.3, 18, 5, 2.5, GLOSS),
            path(keyhole, "#8a4210"), circle(7.2, 16.2, 0.9, WHITE)]


@picture(UI + "locker_shadow.png", 30, 33)
def padlock_shadow():
    """The rim and shade that lift the padlock off whatever it locks."""
    def outline(colour):
        return [line(SHACKLE, colour, 7.6), rect(*LOCK_BODY, colour, colour, 3.6)]

    return [place(0.2, 0.9, blurred(0.5, outline(FACE_INK), opacity=0.45)), outline(WHITE)]


@picture(UI + "daily_reward_box.png", 50, 60)
def daily_reward_box():
    """One day's card: the amount is written in white above the coins."""
    face = (2.5, 2.5, 45, 51, 9)
    return [rect(0, 0, 50, 60, 12, WHITE), rect(2.2, 2.2, 45.6, 55.6, 10, DEEP_BLUE.line),
            rect(*face, linear(DEEP_BLUE.shade, DEEP_BLUE.base, BLUE.light), DEEP_BLUE.line, 1),
            clipped(rect(*face),
                    place(25, 48, rays(24, 12, radial((0, WHITE, 0.9), (1, WHITE, 0))))),
            streak("M5.2 13Q5.2 5.2 12 5.2", 1.4, opacity=0.6),
            coin_heap(25, 52.5, 0.55), sparkle(41, 30, 2.8)]


@picture(UI + "daily_reward_tick.png", 23, 23)
def daily_reward_tick():
    """The mark on today's card."""
    return place(11.5, 10.2, button(0, 0, 31, 30, 16, GREEN, tick_glyph(GREEN, 0.9), lip=2.5),
                 scale=0.58)


@picture(UI + "clock_back.png", 51, 51)
def clock_face():
    """The countdown's clock. Its hours lie on the rim, which the fill does not cover."""
    return place(25.5, 25.5, circle(0, 0, 25.3, WHITE), circle(0, 0, 23.3, BLUE.fill, BLUE.line),
                 circle(0, 0, 17.6, linear("#eadcff", WHITE, WHITE), BLUE.line, 1.2),
                 [circle(*polar(20.4, hour * 30), 0.8 if hour % 3 else 1.4, WHITE)
                  for hour in range(12)],
                 [line(polygon([polar(12.5, turn), polar(15, turn)], closed=False), "#c9b4f0")
                  for turn in range(0, 360, 90)],
                 circle(0, 0, 3.6, VIOLET.ball, VIOLET.line, 1))


@picture(UI + "clock_fill.png", 17.5, 35)
def clock_fill():
    """The time that has gone. Both halves of the dial use it, and the mask rounds it."""
    return rect(0, 0, 17.5, 35, 0, linear(GOLD.base, ORANGE.base, RED.base))


@mask_picture(UI + "clock_mask.png", 48, 48)
def clock_mask():
    """The right half of the dial, less its hub. Turning it sweeps the fill in."""
    return [path("M24 7A17 17 0 0 1 24 41Z", WHITE), circle(24, 24, 3.6, "#000")]


@picture(UI + "clock_pointer.png", 5, 19)
def clock_pointer():
    """The hand, which turns about the middle of its lower edge."""
    return path("M2.5 2Q3.4 2 3.6 4L4.4 16.5A1.9 1.9 0 0 1 .6 16.5L1.4 4"
                "Q1.6 2 2.5 2Z", VIOLET.across, VIOLET.line, 1)


@picture(UI + "watch_video_bg.png", 212, 51)
def video_strip():
    """A golden bar for two lines of brown text."""
    pale_gold = Ramp("#fff9b8", "#ffe55c", "#ffc62e", GOLD.line)
    return button(106, 24, 205, 42, 13, pale_gold)


def television(ramp=VIOLET):
    """A set that shows the play sign, 44 wide and 38 high about the origin."""
    return [line("M-7-17L0-10L8-17", ramp.line), circle(-7, -16.5, 1.9, RED.ball, RED.line, 0.8),
            circle(8, -16.5, 1.9, RED.ball, RED.line, 0.8),
            line("M-12 15L-14 17M12 15L14 17", ramp.line, 3),
            place(0, 1, key_cap(40, 24, 7, ramp, lip=2.5)),
            rect(-16.5, -7.5, 26, 17.5, 4.5, BLUE.fill, ramp.line, 1.1),
            place(-4, 1, play_glyph(BLUE, 0.55)), streak("M-14-1Q-14-5-10.5-5", 1.1),
            [circle(14.6, y, 2.1, GOLD.ball, ramp.line, 0.8) for y in (-3, 4.5)]]


@picture(UI + "watch_video_picture.png", 50, 38)
def video_picture():
    """The television at the end of the strip, with the coins it pays."""
    return [place(30, 19, television(), scale=0.9), coin_stack(43, 32.5, 5.5, 3)]


@picture(UI + "ad_sticker.png", 27, 25)
def ad_sticker():
    """The seal that marks an advertisement."""
    seal = scallops(8.8, 1.5, 11)
    return place(13.5, 12.5, path(seal, WHITE, WHITE, 4), path(seal, RED.fill, RED.line, 1),
                 lettering(0, 3.7, "AD", 11, WHITE, RED.line), angle=10)
