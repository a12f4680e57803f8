"""Points and path data."""

import math

from .svg import number

__all__ = [
    "arc", "drips", "heart_path", "point", "polar", "polygon", "rounded_polygon", "scallops",
    "smooth", "star_path",
]


def polar(radius, angle, x=0, y=0):
    """The point at `radius` from (x, y), `angle` degrees clockwise from straight up."""
    turn = math.radians(angle)
    return x + radius * math.sin(turn), y - radius * math.cos(turn)


def point(p):
    """A point as path data writes it."""
    return f"{number(p[0])} {number(p[1])}"


def polygon(points, closed=True):
    """Straight lines through the points."""
    return "M" + "L".join(map(point, points)) + ("Z" if closed else "")


def rounded_polygon(points, radius):
    """A closed polygon whose corners are rounded over `radius` units of each side."""
    def towards(corner, other):
        share = min(0.5, radius / math.dist(corner, other))
        return point([c + (o - c) * share for c, o in zip(corner, other)])

    points = list(points)
    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return "M" + "L".join(f"{towards(corner, before)}Q{point(corner)} {towards(corner, after)}"
                          for before, corner, after in corners) + "Z"


def smooth(points, closed=True):
    """A flowing curve through the points."""
    points = list(points)
    padded = points[-1:] + points + points[:2] if closed else points[:1] + points + points[-1:]
    d = "M" + point(points[0])
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        leave = [s + (e - b) / 6 for b, s, e in zip(before, start, end)]
        arrive = [e - (a - s) / 6 for s, e, a in zip(start, end, after)]
        d += f"C{point(leave)} {point(arrive)} {point(end)}"
    return d + ("Z" if closed else "")


def arc(x, y, radius, start, end):
    """The clockwise arc about (x, y) between two angles, measured as in `polar`."""
    size = number(radius)
    return (f"M{point(polar(radius, start, x, y))}"
            f"A{size} {size} 0 {int(end - start > 180)} 1 {point(polar(radius, end, x, y))}")


def star_path(outer, inner, tips=5):
    """A star about the origin with one tip straight up."""
    return polygon(polar(inner if i % 2 else outer, i * 180 / tips) for i in range(2 * tips))


def heart_path(size):
    """A plump heart about the origin, reaching `size` to each side."""
    curve = [(0, -0.5), (0.25, -1.1), (1, -0.95), (1, -0.25), (1, 0.25), (0.4, 0.65), (0, 0.92),
             (-0.4, 0.65), (-1, 0.25), (-1, -0.25), (-1, -0.95), (-0.25, -1.1), (0, -0.5)]
    start, *rest = (point((x * size, y * size)) for x, y in curve)
    return f"M{start}C{' '.join(rest)}Z"


def scallops(radius, bulge, count):
    """A ring of `count` round lobes about the origin that stand `bulge` out from `radius`."""
    step = 360 / count
    reach = radius + bulge * 4 / 3
    return f"M{point(polar(radius, 0))}" + "".join(
        f"C{point(polar(reach, (i + 0.12) * step))} {point(polar(reach, (i + 0.88) * step))} "
        f"{point(polar(radius, (i + 1) * step))}" for i in range(count)) + "Z"


def drips(xs, base, depths, lean=0.3):
    """The lower edge of icing, left to right, to follow an "M" or an "L".

    The spans between `xs` alternate between a hanging lobe, as deep as the next of `depths`, and
    a gap. `base` is the height they hang from: a number or a function of x.
    """
    height = base if callable(base) else lambda x: base
    d = point((xs[0], height(xs[0])))
    for i, (left, right) in enumerate(zip(xs, xs[1:])):
        pull = depths[i // 2 % len(depths)] * 4 / 3 if i % 2 == 0 else (left - right) * 0.62
        inset = abs(pull) * lean / 2
        d += (f"C{point((left + inset, height(left) + pull))} "
              f"{point((right - inset, height(right) + pull))} {point((right, height(right)))}")
    return d
