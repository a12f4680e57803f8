"""What gets in the car's way. Each solid thing is drawn over its collision outline."""

from ..kit import *
from .materials import *


@picture(WORLDS + "obstacle_rock.png", 50, 29)
def rock():
    """Two boulders."""
    big = rounded_polygon([(-11, 13.8), (-9, -3), (-5.5, -14), (14, -12.6), (19.5, -6.5),
                           (24.5, 6), (23, 11)], 4)
    small = rounded_polygon([(-24.5, 10), (-22.5, -2), (-14, -6.5), (-6, -2), (-3, 13.8)], 4)
    facets = [path("M12-14L10-1L15 14H28V-14Z", STONE.line, opacity=0.2),
              line("M3 3L6 6L5 10", STONE.line, 1, opacity=0.5), circle(16, 3, 1.1, STONE.light)]
    return place(25, 14.5, solid(big, STONE, facets), solid(small, STONE),
                 streak("M-4.5-5L-3-10L4-9.8", 1.8, (7.5, -9.5)), streak("M-20 1L-15-3", 1.6))


def heap(points, ramp, *markings):
    """A soft mound through the points, with a highlight on its left slope."""
    x, y = min(points, key=lambda p: p[1])
    return [solid(smooth(points), ramp,
                  path(f"M{x + 2} {y - 2}Q{x + 12} 0 {x + 6} 18H40V{y - 2}Z", ramp.shade,
                       opacity=0.5), markings),
            streak(f"M{x - 13} {y + 11}L{x - 6} {y + 5}", 1.8, (x - 2.5, y + 3.4))]


@picture(WORLDS + "obstacle_sand.png", 70, 31)
def dune():
    """A low, rippled dune with a shell on it."""
    points = [(-32, 7), (-18, -2), (-6, -11), (1, -14.5), (8, -11.5), (21, 0), (32, 9), (18, 12),
              (-8, 12.4)]
    shell = solid("M0 4L-5-1Q0-7 5-1Z", PINK, line("M0 4L-2-4M0 4L2-4", PINK.shade, 0.6), pen=0.8)
    ripples = line("M-20 6q5-3 10 0t10 0M-6 0q4-3 8 0", SAND.shade, 1.2)
    return place(35, 15.5, heap(points, SAND._replace(line=CARAMEL.line), ripples),
                 place(14, 5, shell, angle=15))


@picture(WORLDS + "obstacle_sand_2.png", 65, 36)
def sand_pile():
    """A steep pile of brown sugar."""
    points = [(-31, 12), (-16, -6), (-5, -15), (1, -17), (7, -15), (18, -5), (31, 12), (16, 15),
              (-16, 15)]
    crystals = (rect(x, y, 2.4, 2.4, 0.6, CREAM.base if i % 2 else CARAMEL.shade)
                for i, (x, y) in enumerate(scatter(5, 16, -20, -4, 20, 11)))
    return place(32.5, 18, heap(points, CARAMEL, crystals))


@picture(WORLDS + "obstacle_snow.png", 70, 31)
def snowdrift():
    """A drift with snowballs at its foot."""
    points = [(-32, 7), (-20, -1), (-7, -11), (1, -14.5), (8, -11.5), (15, -5), (24, 2), (33, 8),
              (20, 11.5), (-8, 12)]
    drift = SNOW._replace(shade="#a9c0f7", line="#5f72cc")
    return place(35, 15.5, heap(points, drift), bead(-14, 8, 4.6, drift), bead(-6, 10, 3.2, drift),
                 sparkle(14, 3, 3.4))


@family(WORLDS + "obstacle_jelly_{}.png", 40, 29, {1: RED, 2: GREEN, 3: VIOLET})
def jelly(ramp):
    """A cheerful blob of jelly."""
    points = [(-18, 8), (-16, 0), (-12, -7), (-7.5, -12.5), (-2.5, -13.6), (5, -10), (10, -5),
              (15, 0.5), (18.8, 8), (10, 12), (-7, 12.4)]
    return place(20, 14.5, solid(smooth(points), ramp,
                                 ellipse(0, 10, 14, 3, ramp.light, opacity=0.6), fill=ramp.ball),
                 streak("M-12.5-1Q-10-7-7-9.5", 1.8, (-3.5, -10.5)), smile(-0.5, 0.5, 5))


@family(WORLDS + "mushroom_{}.png", 35, 40, {1: RED, 2: BLUE})
def mushroom(ramp, pen=OUTLINE):
    """A toadstool with a tall cap."""
    cap = "M-16.5 4C-16-7-8-19 0-19S16-7 16.5 4Q16 9 0 9T-16.5 4Z"
    spots = (ellipse(x, y, size, size * 0.85, "#fff8ee")
             for x, y, size in ((4, -11, 3), (-5, -1, 3.8), (9, 1, 3), (-15, 2, 2.4), (14, -8, 2)))
    moss = billows([(-12, 15, 3.8), (12, 15, 3.8), (-8, 16.5, 2.5), (8, 16.5, 2.5)], GREEN, 1)
    return place(17.5, 20, path("M-7 6Q-11 19-4 19H4Q11 19 7 6Z", CREAM.across, CREAM.line, pen),
                 moss, solid(cap, ramp, spots, fill=ramp.ball, pen=pen),
                 streak("M-10.5-6Q-8-12-4-15", 1.8))


@family(WORLDS + "obstacle_balloon_{}.png", 35, 46, {1: RED, 2: GOLD, 3: BLUE, 4: GREEN})
def balloon(ramp, pen=1.3):
    """A party balloon."""
    d = "M0 19.5C-8 18-16 8-16-5C-16-16-9-22 0-22S16.2-16 16.2-5C16.2 8 8 18 0 19.5Z"
    return place(17.5, 23, path("M-1 18L-2.6 22.2H2.4L1 18Z", ramp.shade, ramp.line, 1),
                 solid(d, ramp, line("M12 2Q9 12 2 15.5", ramp.light, 1.8, opacity=0.7),
                       fill=ramp.ball, pen=pen), shine(0, -6, 12, 2.6))


def soap_bubble(x, y, radius):
    """A see-through bubble with a rainbow rim."""
    film = radial((0.5, "#d8f4ff", 0.14), (0.85, "#a6e0ff", 0.45), (1, "#e6c8ff", 0.85))
    return place(x, y, circle(0, 0, 23.5, film, "#5a9cf0", 1.3),
                 circle(0, 0, 22.4, None, WHITE, 1),
                 line(arc(0, 0, 19, 105, 150), "#ff9cd9", 2.4),
                 line(arc(0, 0, 19, 160, 185), "#fff38a", 2.4), shine(0, 0, 17.5, 3.6, 0.95),
                 scale=radius / 24.5)


register(WORLDS + "bubble.png", 50, 50, soap_bubble, 25, 25, 25)


def mist(ramp):
    """A curl of mist, 100 by 50, about the origin."""
    balls = [(-35, 8, 14), (35, 8, 14), (-16, -6, 18), (13, -7, 19), (-14, 11, 14), (13, 11, 14)]
    return group(billows(balls, ramp, 0),
                 line("M-22 6q8 6 14-1q3-7-4-7M8 10q12 4 17-4q2-7-5-6", ramp.line, 1.5),
                 opacity=0.85)


@family(WORLDS + "obstacle_fog_{}.png", 104, 56,
        {"white": Ramp(WHITE, "#f8faff", "#dbe4fb", "#bcc8f0"),
         "yellow": Ramp("#fffbe0", "#ffeea6", "#ffd670", "#f0b850")})
def fog(ramp):
    """A bank of fog or of blown sand."""
    return place(52, 28, mist(ramp))


@picture(WORLDS + "white_splash.png", 62, 318)
def splash():
    """The five frames of a pop, from the top down."""
    def frame(step):
        reach = 11 + step * 3.9
        ring = step < 3 and circle(0, 0, reach - 4, None, WHITE, 4.5 - step * 1.7)
        flash = step == 0 and path(star_path(15, 7, 8), WHITE, WHITE, 2)
        drops = ([line(polygon([polar(reach - 3 + step * 0.5, angle), polar(reach + 2, angle)],
                               False), WHITE, 4.4 - step * 0.6),
                  circle(*polar(reach - 2, angle + 22.5), 2 - step * 0.25, WHITE)]
                 for angle in range(0, 360, 45))
        return place(32, 32 + step * 64, ring, flash, drops)

    return [frame(step) for step in range(5)]
