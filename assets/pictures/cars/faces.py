"""Eyes, eyelids, brows and mouths."""

from typing import Callable, NamedTuple

from pictures.kit import *

FOLDER = "images/cars/"
THROAT = linear("#7a0f48", "#c21f5c")
TONGUE = linear("#ffa0c0", "#ff5c8f")


class EyeShape(NamedTuple):
    """An eye picture's size, and the eyeball's centre and radii about the picture's centre.

    The game reads the eyelids' colour from the paint at (-10, 15), so no eyeball covers that spot.
    """

    size: tuple
    centre: tuple
    radii: tuple


WIDE_EYE = EyeShape((45, 60), (1.2, -7.5), (20, 21))
SMALL_EYE = EyeShape((40, 55), (0.6, -7), (18.2, 19.2))
TALL_EYE = EyeShape((40, 65), (0.6, -9), (18.2, 22))


def in_socket(shape, *children):
    """Fits a drawing of an eyeball of radius 20 about the origin into an eye picture."""
    (width, height), (x, y), (rx, ry) = shape
    return place(width / 2 + x, height / 2 + y, *children, scale=(rx / 20, ry / 20))


def open_eye(shape, iris, lashes):
    """An eye that looks ahead."""
    colours = radial((0, iris.light), (0.45, iris.base), (1, iris.line), centre=(0.5, 0.88),
                     radius=0.85)
    return in_socket(
        shape, lashes and path("M-8-17Q-14-17-16-21Q-16-17-14-14Q-18-14-21-17Q-20-12-17-9"
                               "Q-20-8-22-10Q-21-5-18-4Z", FACE_INK, FACE_INK, 1.4),
        circle(0, 0, 20, linear((0, "#cfd8fa"), (0.32, WHITE), (1, WHITE)), FACE_INK, 1.8),
        circle(3.6, 0.6, 14, colours, "#1d3078", 1.2), circle(4, -0.4, 9.6, "#24155c"),
        circle(-0.8, -5.4, 4.6, WHITE), circle(9.6, 4, 2.1, WHITE), circle(5.6, 7, 1, WHITE),
        path("M-20 0A20 20 0 0 1 20 0A20 17.6 0 0 0-20 0Z", FACE_INK, FACE_INK, 1.4))


# Each eyelid's outline, and the line of its lashes. The closed eye is a smiling arch.
EYELIDS = {
    "closed": ("M-20 0A20 20 0 0 1 20 0A20 20 0 0 1-20 0Z", "M-14 6C-9-7 10-7 15 6"),
    "halfclosed": ("M-20 0A20 20 0 0 1 20 0Q0-15-20 0Z", "M-19 0Q0-15 19 0"),
}


def eyelid_paint(shape, state):
    """The part of an eyelid that takes the car's colour."""
    return in_socket(shape, path(EYELIDS[state][0], WHITE, WHITE, 1))


def eyelid_lines(shape, state):
    """An eyelid's shading and lashes."""
    outline, lashes = EYELIDS[state]
    return in_socket(
        shape, clipped(outline, circle(0, 0, 20, FORM)), path(outline, None, FACE_INK, 1.8),
        line(lashes, WHITE, 5.6, opacity=0.45), line(lashes, FACE_INK, 3.4),
        streak(arc(0, 0, 15.5, -52, -18), 2.4, polar(15.5, -2), 0.7))


def brow(d):
    """A stroke of ink with a pale rim, so that it shows on dark paint and against the sky."""
    return [path(d, WHITE, WHITE, 4.6, opacity=0.6), path(d, FACE_INK, FACE_INK, 3)]


@picture(FOLDER + "brow_casual.png", 27, 15)
def casual_brow():
    """A raised brow."""
    return brow("M3 12C7 4 17 3 24 9C17 6 9 7 3 12Z")


@picture(FOLDER + "brow_angry.png", 35, 20)
def angry_brow():
    """A determined brow, low over the front of the eye."""
    return brow("M4 7C14 6 24 10 31 17C22 13 14 10 4 7Z")


# Mouths are drawn about 100 wide and scaled to each car.
SMILE = "M-46-16C-22-2 14 0 42-8Q50-9 48-1C42 19 26 29 3 29C-22 29-41 10-46-16Z"
LAUGH = "M-46-26C-22-12 14-12 42-20Q51-21 50-11C48 22 30 44 3 44C-28 44-45 10-46-26Z"
GASP = "M6-24C26-24 35-8 35 8C35 28 24 41 6 41C-12 41-23 28-23 8C-23-8-14-24 6-24Z"


def even_teeth(top):
    """A white band under the upper lip."""
    return path(f"M-50 {top - 10}H54V{top + 17}C22 {top + 28}-16 {top + 26}-50 {top + 9}Z", WHITE)


def buck_teeth(top):
    """Two cheeky front teeth."""
    return [rect(x, top, 19, 30, 6, WHITE, FACE_INK, 2.5) for x in (-10, 9)]


def monster_teeth(top):
    """A row of blunt fangs."""
    return [path(f"M{x - 10} {top - 4}V{top + 10}Q{x} {top + 44 - abs(x) * 0.3} {x + 10} {top + 10}"
                 f"V{top - 4}Z", WHITE) for x in (-28, -7, 14, 35)]


class MouthStyle(NamedTuple):
    """A car's mouth: the picture's size, where the mouth lies in it, and its character."""

    size: tuple
    centre: tuple
    scale: tuple
    teeth: Callable
    lips: bool = False


def mouth(style, outline, top, bottom):
    """An open mouth. `top` is the height of its corner, or None for a mouth without one."""
    tongue = place(0, bottom - 44, path("M-28 48C-30 20-6 14 5 22C18 14 40 18 36 48Z", TONGUE))
    smiling = top is not None
    return place(
        *style.centre,
        style.lips and [line(outline, PINK.line, 17), line(outline, PINK.base, 12)],
        path(outline, THROAT), clipped(outline, tongue, smiling and style.teeth(top)),
        line(outline, PINK.line if style.lips else FACE_INK, 3 if style.lips else 5.5),
        smiling and not style.lips and line(f"M-54 {top + 5}q4-10 15-12", FACE_INK, 5),
        scale=style.scale)


EYES = {
    1: (WIDE_EYE, GREEN, False), 2: (WIDE_EYE, VIOLET, True),
    3: (SMALL_EYE, ORANGE, False), 4: (TALL_EYE, TEAL, False),
}
MOUTHS = {
    1: MouthStyle((40, 45), (21.2, 25), (0.35, 0.4), buck_teeth),
    2: MouthStyle((60, 40), (29, 17), (0.44, 0.41), even_teeth, lips=True),
    3: MouthStyle((75, 45), (38, 21), (0.57, 0.5), monster_teeth),
    4: MouthStyle((60, 70), (29, 31), (0.43, 0.45), even_teeth),
}
# By file number: surprised, resting, happy.
EXPRESSIONS = {1: (GASP, None, 44), 2: (SMILE, -16, 34), 3: (LAUGH, -26, 44)}

for car, (shape, iris, lashes) in EYES.items():
    register(f"{FOLDER}car{car}_eye.png", *shape.size, open_eye, shape, iris, lashes)

# The coupé borrows the hot rod's eyelids.
for car in (1, 3, 4):
    shape = EYES[car][0]
    for state in EYELIDS:
        stem = f"{FOLDER}car{car}_eye_{state}"
        register(f"{stem}_tint.png", *shape.size, eyelid_paint, shape, state)
        register(f"{stem}_normal.png", *shape.size, eyelid_lines, shape, state)

for car, style in MOUTHS.items():
    for index, expression in EXPRESSIONS.items():
        register(f"{FOLDER}car{car}_mouth{index}.png", *style.size, mouth, style, *expression)
