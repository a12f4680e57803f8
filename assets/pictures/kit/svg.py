"""SVG elements. Gradients, clips and filters file their own definitions."""

import hashlib
import re
from xml.sax.saxutils import escape

__all__ = [
    "DOSIS", "OPEN_SANS", "OUTLINE", "QUICKSAND", "blurred", "circle", "clipped", "document",
    "element", "ellipse", "flipped", "group", "join", "line", "linear", "masked", "number", "path",
    "place", "radial", "rect", "shared", "text", "whitened",
]

OUTLINE = 1.5

DOSIS = ("Dosis", 800)
QUICKSAND = ("Quicksand", 700)
OPEN_SANS = ("Open Sans", 700)

_REFERENCE = re.compile(r"#(def-[0-9a-f]{12})")
_EVERYWHERE = {"x": -4000, "y": -4000, "width": 12000, "height": 12000}
_definitions = {}


def number(value):
    """Writes a number compactly."""
    return f"{value:.3f}".rstrip("0").rstrip(".")


def join(*children):
    """Flattens drawings into one string. None and False are left out."""
    return "".join(c if isinstance(c, str) else join(*c) for c in children if c)


def element(tag, *children, **attributes):
    """Any SVG element. Attributes that are None are left out."""
    written = "".join(
        f' {name.replace("_", "-")}="{number(value) if isinstance(value, float) else value}"'
        for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{join(children)}</{tag}>"


def _define(tag, *children, **attributes):
    """Files a definition under a name made from its content, and returns the name."""
    content = element(tag, *children, **attributes)
    name = "def-" + hashlib.sha1(content.encode()).hexdigest()[:12]
    _definitions[name] = f'<{tag} id="{name}"{content[len(tag) + 1:]}'
    return name


def document(width, height, *children):
    """A complete SVG file, holding the definitions that the drawing uses and no others."""
    body = join(children)
    used = {}
    pending = _REFERENCE.findall(body)
    while pending:
        name = pending.pop()
        if name not in used:
            used[name] = _definitions[name]
            pending += _REFERENCE.findall(used[name])
    return element(
        "svg", element("defs", used.values()), body, xmlns="http://www.w3.org/2000/svg",
        width=width, height=height, viewBox=f"0 0 {width} {height}", preserveAspectRatio="none",
        stroke_linejoin="round", stroke_linecap="round")


def _paint(fill, stroke, width):
    return {"fill": fill or "none", "stroke": stroke, "stroke_width": width if stroke else None}


def _turn(angle, x, y):
    return {"transform": f"rotate({number(angle)} {number(x)} {number(y)})"} if angle else {}


def path(d, fill=None, stroke=None, width=OUTLINE, **attributes):
    """A filled and outlined path."""
    return element("path", d=d, **_paint(fill, stroke, width), **attributes)


def line(d, stroke, width=OUTLINE, **attributes):
    """A path that is only stroked."""
    return path(d, None, stroke, width, **attributes)


def circle(x, y, radius, fill=None, stroke=None, width=OUTLINE, **attributes):
    """A circle about (x, y)."""
    return element("circle", cx=x, cy=y, r=radius, **_paint(fill, stroke, width), **attributes)


def ellipse(x, y, rx, ry, fill=None, stroke=None, width=OUTLINE, angle=0, **attributes):
    """An ellipse about (x, y), turned by `angle`."""
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, **_paint(fill, stroke, width),
                   **_turn(angle, x, y), **attributes)


def rect(x, y, w, h, radius=0, fill=None, stroke=None, width=OUTLINE, **attributes):
    """A rounded rectangle whose top left corner is (x, y)."""
    return element("rect", x=x, y=y, width=w, height=h, rx=radius, **_paint(fill, stroke, width),
                   **attributes)


def text(x, y, words, size, fill, stroke=None, width=0, font=DOSIS, anchor="middle", **attributes):
    """A line of text on the baseline y, with its outline behind the letters."""
    family, weight = font
    return element("text", escape(words), x=x, y=y, font_family=family, font_weight=weight,
                   font_size=size, text_anchor=anchor, paint_order="stroke",
                   **_paint(fill, stroke, width), **attributes)


def group(*children, **attributes):
    """Several drawings as one, for instance to give them a common opacity."""
    return element("g", *children, **attributes)


def place(x, y, *children, scale=1, angle=0, **attributes):
    """Puts the children's origin at (x, y). `scale` is a number or a pair."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({number(x)} {number(y)})"
    if angle:
        transform += f" rotate({number(angle)})"
    if (sx, sy) != (1, 1):
        transform += f" scale({sx:.5g} {sy:.5g})"
    return group(*children, transform=transform, **attributes)


def flipped(*children, about=0):
    """The mirror image in the vertical line x = `about`."""
    return place(2 * about, 0, *children, scale=(-1, 1))


def shared(*children):
    """The same drawing, written once per file however often it is placed."""
    return element("use", href="#" + _define("g", *children))


def clipped(outline, *children, **attributes):
    """Cuts the children to `outline`: path data, or plain shapes (not groups)."""
    shapes = join(outline)
    if not shapes.startswith("<"):
        shapes = path(shapes, "#000")
    return group(*children, clip_path=f"url(#{_define('clipPath', shapes)})", **attributes)


def masked(mask, *children, **attributes):
    """Shows the children where the drawing `mask` is white."""
    name = _define("mask", mask, maskUnits="userSpaceOnUse", **_EVERYWHERE)
    return group(*children, mask=f"url(#{name})", **attributes)


def blurred(deviation, *children, **attributes):
    """Softens the children. Slow on large areas: prefer a gradient where one will do."""
    name = _define("filter", element("feGaussianBlur", stdDeviation=deviation),
                   x="-60%", y="-150%", width="220%", height="400%",
                   color_interpolation_filters="sRGB")
    return group(*children, filter=f"url(#{name})", **attributes)


def whitened(*children):
    """The children's silhouette in white."""
    to_white = element("feColorMatrix", values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0")
    name = _define("filter", to_white, x="-30%", y="-30%", width="160%", height="160%")
    return group(*children, filter=f"url(#{name})")


def _stops(stops):
    for index, stop in enumerate(stops):
        if isinstance(stop, str):
            stop = (index / (len(stops) - 1), stop)
        yield element("stop", offset=stop[0], stop_color=stop[1],
                      stop_opacity=stop[2] if len(stop) > 2 else None)


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A linear gradient, top to bottom unless told otherwise.

    A stop is a colour (evenly spaced), (offset, colour) or (offset, colour, opacity). Points are
    fractions of the shape's bounds, or units when `absolute`, which straight strokes need.
    """
    name = _define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                   gradientUnits="userSpaceOnUse" if absolute else None)
    return f"url(#{name})"


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    """A radial gradient, with stops and units as in `linear`."""
    name = _define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius,
                   gradientUnits="userSpaceOnUse" if absolute else None)
    return f"url(#{name})"
