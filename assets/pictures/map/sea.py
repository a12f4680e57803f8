"""The sea, and the causeway that leads across it."""

from ..kit import *
from ..race.materials import *
from .shore import MAP

HORIZON = 62


@picture(MAP + "bg.png", 570, 360)
def sea():
    """Open water under a strip of sky. It stands still while the islands scroll."""
    far_clouds = (circle(x, y, 9 + i * 5 % 8, WHITE)
                  for i, (x, y) in enumerate(scatter(6, 34, 0, HORIZON - 3, 570, HORIZON + 8)))
    swells = (path(f"M-40 {y}" + f"q{length / 4} {-length / 22:.1f} {length / 2} 0t{length / 2} 0"
                   * (700 // length + 1) + "V360H-40Z", "#1470ec", opacity=0.055)
              for y, length in ((84, 50), (116, 70), (160, 96), (218, 124), (290, 160)))
    return [rect(0, 0, 570, HORIZON, 0, linear("#6cc8ff", "#d6f4ff")),
            group(far_clouds, opacity=0.7),
            rect(0, HORIZON, 570, 360 - HORIZON, 0,
                 linear((0, "#9cf0fa"), (0.15, "#5fd8f7"), (1, "#35b8f2"))),
            swells, rect(0, HORIZON - 0.5, 570, 1.4, 0, WHITE, opacity=0.8)]


@family(MAP + "waves_{}.png", 672, 360, (1, 2))
def waves(seed):
    """One of two sets of wavelets that fade into each other, larger towards the viewer."""
    return [place(x, y, line("M-12 0" + "q4 5 8 0" * (3 if i % 3 else 2), WHITE, 2.4),
                  scale=0.4 + y / 400)
            for i, (x, y) in enumerate(scatter(seed, 90, 20, HORIZON + 10, 652, 350))]


@picture(MAP + "wave_circle.png", 128, 55)
def ring():
    """A ripple that spreads from an island."""
    return [ellipse(64, 27.5, 61, 24.5, None, WHITE, 4, opacity=0.3),
            ellipse(64, 27.5, 62, 25.5, None, WHITE, 1.8, stroke_dasharray="70 7 16 7")]


# The legs of the route, in the coordinates of the islands. Each keeps within its own picture and
# begins and ends under an island. The pictures lie side by side from ROUTE_ORIGIN.
ROUTE_ORIGIN = (-45, -20)
LEGS = (
    (123, ((22, 290), (-4, 262), (-3, 222), (26, 198), (50, 180), (68, 158))),
    (93, ((108, 160), (112, 188), (134, 202), (154, 212), (162, 234))),
    (102, ((222, 238), (256, 222), (258, 196), (246, 172), (263, 138))),
    (109, ((312, 136), (330, 166), (304, 198), (302, 232), (336, 274))),
    (123, ((400, 280), (446, 268), (452, 238), (440, 210), (466, 186), (484, 156))),
    (96, ((516, 150), (538, 182), (517, 216), (518, 246), (552, 276))),
    (118, ((614, 276), (664, 262), (668, 230), (654, 202), (684, 180), (708, 146))),
    (109, ((752, 142), (786, 168), (772, 194), (736, 208), (729, 244), (750, 288))),
    (105, ((822, 292), (866, 292), (882, 266), (870, 240), (896, 218), (920, 182))),
    (98, ((950, 182), (966, 214), (946, 240), (944, 266), (972, 292))),
)


def eased(points):
    """Path data that flows past the points, rounding every bend as far as it can."""
    bends = "".join(f"Q{point(bend)} {point([(b + n) / 2 for b, n in zip(bend, following)])}"
                    for bend, following in zip(points[1:], points[2:]))
    return f"M{point(points[0])}{bends}L{point(points[-1])}"


def causeway(left, points):
    """One leg: a biscuit road with a line down its middle, awash with foam."""
    d = eased(points)
    return place(
        -left, -ROUTE_ORIGIN[1],
        place(0, 2.5, line(d, "#b6f6f8", 19, opacity=0.55), line(d, WHITE, 15.5)),
        place(0, 2.5, line(d, WAFER.line, 12.5), line(d, CARAMEL.shade, 10.5)),
        line(d, WAFER.line, 12.5), line(d, WAFER.light, 10.5), line(d, WAFER.base, 8),
        line(d, WHITE, 1.8, stroke_dasharray="4 6"))


for leg, (leg_width, leg_points) in enumerate(LEGS):
    leg_left = ROUTE_ORIGIN[0] + sum(width for width, _ in LEGS[:leg])
    register(f"{MAP}path_{leg + 1}.png", leg_width, 360, causeway, leg_left, leg_points)
