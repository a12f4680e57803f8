"""Turns a car's shape into the layers that let any paint show through.

The game stacks the paint (cut by the mask), the stickers (cut by the sticker mask), the shading
(multiplied), the gloss (added at a quarter of its strength) and the details. Everything here is
drawn about the centre of the body.
"""

from dataclasses import dataclass
from typing import Callable

from pictures.kit import *

SHADE = "#d4a6d4"
EDGE = "#84549a"
EDGE_WIDTH = 3.4
WHEEL_WELL = "#5a4084"
TRIM = CHROME._replace(line="#454a9c")
GLASS = linear("#b4f0ff", "#86dcff", "#5cc6fa")


@dataclass(frozen=True)
class Body:
    """The shape of one car."""

    size: tuple
    shell: str  # The painted hull.
    panels: tuple  # Painted parts that stand proud of the hull, such as the mudguards.
    wheels: tuple  # (x, y, radius)
    windows: tuple
    seams: str
    sheen: tuple  # Broad highlights, as (x, y, rx, ry, angle).
    eye: tuple  # The centre of the eye pictures.
    details: Callable
    undercarriage: Callable  # Details that lie behind the painted parts.


def silhouette(body, fill, edge):
    """All painted parts, with their outer outline in the colour `edge`."""
    parts = (body.shell, *body.panels)
    return [[line(d, edge, EDGE_WIDTH) for d in parts], [path(d, fill) for d in parts]]


def inside_edges(body):
    """White on the painted parts, short of their outlines."""
    return [path(d, WHITE, "#000", EDGE_WIDTH) for d in (body.shell, *body.panels)]


def bare_spot(body, colour):
    """Clears the spot under the eye from which the game reads the colour for the eyelids."""
    x, y = body.eye
    return circle(x - 10, y + 15, 16, radial((0.2, colour), (1, colour, 0)))


def everything(body, colour):
    """A sheet over the whole picture."""
    width, height = body.size
    return rect(-width, -height, 2 * width, 2 * height, 0, colour)


def rounded_shading(d, depth):
    """Darkens a part towards its lower right edge."""
    return clipped(d, path(d, SHADE, SHADE, 2),
                   blurred(depth * 0.45, place(-depth * 0.55, -depth, path(d, WHITE, WHITE, 3))))


def paint_layer(body):
    """White, for the game to colour."""
    return silhouette(body, WHITE, WHITE)


def paint_mask(body):
    """Where paint stays."""
    return [everything(body, "#000"), paint_layer(body)]


def sticker_mask(body):
    """Where stickers stay: on the paint, but not on the glass."""
    return [paint_mask(body), [path(d, "#000") for d in body.windows]]


def shading_layer(body):
    """Form and outlines. They are plum, because grey would muddy yellow paint."""
    panel_shadows = [place(1.5, 0, path(d, SHADE, SHADE, 6)) for d in body.panels]
    wells = [circle(x, y, radius + 3, WHEEL_WELL) for x, y, radius in body.wheels]
    return [
        rounded_shading(body.shell, 15),
        clipped(body.shell, blurred(2, panel_shadows, opacity=0.8)),
        line(body.seams, "#b07cbc", 1.8), bare_spot(body, WHITE),
        line(body.shell, EDGE, EDGE_WIDTH),
        [path(d, linear((0.35, WHITE), (1, "#e0b8e0")), EDGE, EDGE_WIDTH) for d in body.panels],
        masked(paint_layer(body), wells),
    ]


def gloss_layer(body):
    """Light on the paint, which also gives the darkest colours their form."""
    glow = radial((0, "#c8f0f0"), (0.4, "#b0e0e0", 0.75), (0.8, "#b0e0e0", 0.14),
                  (1, "#b0e0e0", 0), centre=(0, 0), radius=100, absolute=True)
    wells = [circle(x, y, radius + 3, "#000") for x, y, radius in body.wheels]
    return masked(
        [inside_edges(body), wells, bare_spot(body, "#000")],
        [place(x, y, circle(0, 0, 100, glow), scale=(rx / 85, ry / 85), angle=angle)
         for x, y, rx, ry, angle in body.sheen],
        place(1.6, 1, line(body.seams, "#a0c8c8", 1.2)),
        [path(d, linear((0, "#d8f4f4"), (0.55, "#b0e0e0", 0))) for d in body.panels])


def window(d):
    """A pane of glass in a white frame."""
    reflections = [[line(f"M{x} 0l90-90", WHITE, 9), line(f"M{x + 15} 0l90-90", WHITE, 3)]
                   for x in (-106, -44)]
    return [
        path(d, GLASS),
        clipped(d, place(1.5, 3, line(d, "#2a94e6", 7, opacity=0.3)),
                group(reflections, opacity=0.55)),
        line(d, "#2b2f86", 6, opacity=0.65), line(d, "#f8fbff", 3),
    ]


def hub(x, y):
    """The end of an axle, seen while its wheel is off."""
    return [circle(x, y, 8, TRIM.fill, TRIM.line, 2), circle(x, y, 3, TRIM.line)]


def detail_layer(body):
    """Everything that keeps its own colour."""
    return [
        masked([everything(body, WHITE), silhouette(body, "#000", "#000")], body.undercarriage()),
        map(window, body.windows), [hub(x, y) for x, y, _ in body.wheels], body.details(),
    ]


LAYERS = {
    "tint": paint_layer, "mask": paint_mask, "mask_stickers": sticker_mask,
    "multiply": shading_layer, "add": gloss_layer, "normal": detail_layer,
}


def register_body(car, body):
    """Registers every layer of the car with the number `car`."""
    width, height = body.size

    def centred(layer):
        return place(width / 2, height / 2, layer(body))

    for name, layer in LAYERS.items():
        register(f"images/cars/car{car}_{name}.png", width, height, centred, layer)


@picture("images/cars/car_shadow.png", 320, 45)
def ground_shadow():
    """The shadow under any car; the game stretches it to the car's length."""
    fade = radial((0, "#3a1f80", 0.5), (0.7, "#3a1f80", 0.36), (1, "#3a1f80", 0))
    return ellipse(160, 22.5, 160, 22.5, fade)
