"""The shop: a market stall with one thing for sale."""

from ..kit import *
from .popups import television
from .widgets import (CONFETTI, FRAME, UI, button, coin_heap, coin_stack, key_cap, lettering,
                      popup_frame, rays)

PIG = Ramp("#ffdcec", "#ffa6cf", "#f878b4", "#b8347c")
WOOD = Ramp("#ffe2ac", "#f7c27c", "#e39f56", "#a8622e")


@picture(UI + "store_bg.png", 502, 330)
def shop_backdrop():
    """A violet sunburst, stretched far beyond the screen."""
    return [rect(0, 0, 502, 330, 0, radial("#c58cff", "#8f4be6", "#5a25b4", radius=0.6)),
            place(251, 165, rays(330, 20, WHITE, opacity=0.07))]


@picture(UI + "pattenr-01.png", 128, 128)
def shop_pattern():
    """A tile of white tokens that is added faintly to the backdrop."""
    emblem = path(star_path(8, 4.2), WHITE, WHITE, 3)
    heart = path(heart_path(12), WHITE)
    return [[place(x, y, circle(0, 0, 17, None, WHITE, 4), emblem, angle=angle)
             for x, y, angle in ((32, 32, -14), (96, 96, 16))],
            place(96, 32, heart, angle=15), place(32, 96, emblem, scale=1.4, angle=-12),
            [sparkle(x, y, 6) for x in (0, 64, 128) for y in (0, 64, 128)]]


def awning(left, top, stripe, count, drop):
    """Striped canvas with a scalloped hem, flaring towards the viewer."""
    middle = left + stripe * count / 2
    panels = []
    for i in range(count):
        ramp = CREAM if i % 2 else RED
        a, b = left + i * stripe, left + (i + 1) * stripe
        back_a, back_b = (middle + (x - middle) * 0.95 for x in (a, b))
        hem = f"M{a} {top + drop}v4a{stripe / 2} {stripe * 0.42} 0 0 0 {stripe} 0v-4Z"
        slope = polygon([(back_a, top), (back_b, top), (b, top + drop), (a, top + drop)])
        panels.append((hem, slope, ramp))
    whole = "".join(hem + slope for hem, slope, _ in panels)
    return [place(0, 5, path(whole, BROWN.shade), opacity=0.22), line(whole, RED.line, 3),
            [[path(slope, linear(ramp.light, ramp.base), ramp.base, 0.3),
              path(hem, linear(ramp.base, ramp.shade))] for hem, slope, ramp in panels],
            streak(f"M{left + 8} {top + drop - 2}H{left + stripe * count - 8}", 2, opacity=0.45)]


def piggy_bank():
    """A contented pig about the origin, 130 wide, looking left."""
    def leg(x, colour):
        return rect(x, 26, 19, 26, 8, colour, PIG.line)

    ear = "M0 0C-8-8-8-20-3-25C8-23 16-15 17-6Z"
    return [
        tube("M54-8C68-4 72-18 64-19C57-19 60-4 74-8", PIG, 3.2, 1.2),
        leg(-20, PIG.shade), leg(25, PIG.shade), place(-40, -24, path(ear, PIG.shade, PIG.line)),
        leg(-34, PIG.fill), leg(12, PIG.fill), ellipse(0, 0, 57, 44, PIG.ball, PIG.line),
        place(-17, -29, path(ear, PIG.fill, PIG.line),
              place(1.5, -3, path(ear, PINK.base), scale=0.6), angle=14),
        line("M6-37Q18-37 28-32", PIG.line, 4.5), coin(19, -53, 14, 12),
        ellipse(-54, 5, 12, 15, PIG.fill, PIG.line),
        [ellipse(x, 5, 2, 4, PIG.line) for x in (-58, -50)],
        ellipse(-28, -9, 8.5, 10, WHITE, FACE_INK, 1.2), ellipse(-29.5, -8.5, 6, 7.2, FACE_INK),
        circle(-31.5, -11.5, 2.4, WHITE), circle(-27, -5.5, 1.1, WHITE),
        ellipse(-15, 9, 9, 6, PINK.base, opacity=0.7), line("M-39 19Q-31 26-23 19", FACE_INK, 2),
        place(24, 6, path(heart_path(12), WHITE, opacity=0.55), angle=10),
        streak("M36-26Q44-20 48-11", 3, (50, -4), 0.6)]


def sweet_jar(x, y, lid, sweets):
    """A glass jar of gumballs standing on (x, y)."""
    glass = "M-13-44H13V-40Q21-37 21-28V-9Q21 0 12 0H-12Q-21 0-21-9V-28Q-21-37-13-40Z"
    spots = [(-12, -7), (0, -7), (12, -7), (-7, -16), (6, -17), (-13, -24), (13, -25), (0, -27)]
    return place(x, y, contact_shadow(2, 0, 26, 4, BROWN.shade),
                 path(glass, linear("#f2fcff", "#cdeeff")),
                 [circle(*spot, 6, ramp.ball, ramp.line, 0.8)
                  for spot, ramp in zip(spots, sweets * len(spots))],
                 path(glass, None, "#6f9fd8"), streak("M-16.5-14V-27Q-16.5-33-12-35", 2.4),
                 circle(0, -54, 4, lid.ball, lid.line, 1.2),
                 place(0, -47, key_cap(32, 8, 4, lid, 1)))


def shelf(x, y, w):
    """A plank on two brackets."""
    return [rect(x + 3, y + 5, w, 9, 4, BROWN.shade, opacity=0.2),
            [path(f"M{at} {y + 6}v16q9-3 11-16Z", WOOD.shade, WOOD.line, 1.2)
             for at in (x + 14, x + w - 25)],
            rect(x, y, w, 9, 4.5, WOOD.fill, WOOD.line), streak(f"M{x + 6} {y + 2.8}h24", 1.5)]


@picture(UI + "store_bg_box.png", 473, 298)
def stall():
    """The stall. The left of its counter is kept clear for the free-coins card. Its frame ends
    well above the picture's bottom, which lies at the bottom edge of the lowest screens."""
    inside = rect(9, 8.5, 455, 266, 14)
    planks = "".join(f"M{x} 222V290" for x in range(47, 460, 38))
    return [
        popup_frame(473, 288),
        clipped(inside,
                [rect(x, 0, 19, 220, 0, "#ffe2c4", opacity=0.5) for x in range(18, 470, 38)],
                rect(0, 214, 473, 80, 0, linear("#9be8f0", "#5cc8e8")),
                line(planks, "#3aa6d4", 1.2, opacity=0.6),
                icing([0, 40, 56, 100, 116, 150, 168, 216, 232, 268, 286, 330, 346, 384, 402, 440,
                       454, 480], 210, 238, (12, 19, 9, 15), shadow=BLUE.line),
                sprinkles([(28 + i * 32, 224 + i * 5 % 3, i * 67) for i in range(14)], 5,
                          CONFETTI)),
        rect(5, 203, 463, 16, 8, WOOD.fill, WOOD.line), streak("M16 207.5H70", 2, (77, 207.5)),
        circle(245, 150, 84, GLOW), contact_shadow(244, 205, 66, 6, BROWN.shade),
        place(240, 154, piggy_bank()), coin_stack(166, 200, 12, 3),
        shelf(332, 134, 118), sweet_jar(364, 134, BLUE, [PINK, GOLD, VIOLET]),
        sweet_jar(417, 134, VIOLET, [GREEN, ORANGE, RED]),
        contact_shadow(385, 206, 60, 5, BROWN.shade), coin_stack(340, 200, 12, 2),
        coin_heap(390, 207, 0.95), coin_stack(436, 200, 12, 4),
        [sparkle(*spot, GOLD.base) for spot in ((176, 104, 7), (300, 92, 6), (314, 112, 4))],
        awning(2.5, 4, 468 / 15, 15, 30)]


@picture(UI + "store_sign.png", 183, 76)
def shop_sign():
    """The hanging sign, on short cords from two rings. The top fifth of the picture lies above the
    lowest screens, so nothing is drawn there."""
    return [[tube(f"M{x} 22V32", CREAM, 3, 1) for x in (44, 139)],
            [circle(x, 22, 3.5, GOLD.ball, GOLD.line, 1) for x in (44, 139)],
            button(91.5, 50, 172, 40, 18, VIOLET, lip=4),
            lettering(91.5, 60.5, "SHOP", 30, linear(WHITE, GOLD.light, GOLD.base), VIOLET.line,
                      letter_spacing=2),
            coin(27, 50, 13, -12), coin(156, 50, 13, 12)]


@picture(UI + "store_box0.png", 93, 133)
def free_coins_card():
    """The amount is written on the pale head and the price, in white, on the green foot."""
    window = (7, 29, 79, 69, 8)
    deep_green = Ramp("#62d83a", "#2fb62f", "#1d9a33", GREEN.line)
    return [rect(1, 3, 91, 130, 14, FACE_INK, opacity=0.25),
            rect(1, 1, 91, 130, 14, linear(WHITE, FRAME.light), FRAME.line),
            rect(*window, radial("#d6f6ff", BLUE.light, BLUE.base, radius=0.7), BLUE.line, 1.2),
            clipped(rect(*window), place(46.5, 62, rays(70, 12, WHITE, opacity=0.3))),
            place(46.5, 57, television(), scale=1.35, angle=-4),
            coin_stack(20, 89, 9, 3), coin_stack(73, 89, 9, 4), coin(59, 87, 9, 10),
            coin(34, 89, 7.5, -14), sparkle(15, 39, 4),
            place(46.5, 114, key_cap(79, 22, 10, deep_green, 2))]


@picture(UI + "store_coins.png", 25, 20)
def amount_coins():
    """The coins beside the card's amount."""
    return [coin_stack(16.5, 13.5, 7.5, 4), coin(8.5, 11.5, 8.3, -8)]
