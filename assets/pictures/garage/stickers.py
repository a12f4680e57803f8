"""The twenty stickers. Each is cut out with a white border, so that it shows on any paint."""

from pictures.kit import *

from . import FOLDER
from .common import NIGHT, RAINBOW, bead, bolt_path, centred, flame, smiling_face, white_border

BORDER = 2.2
FIT = 0.96  # Leaves room for the border.
CLOUD = Ramp(WHITE, "#f6f9ff", "#d0defc", "#7f8fd8")


def die_cut(*drawing):
    """Lays a drawing on a white copy of itself that is a little larger all round."""
    art = shared(*drawing)
    return [white_border(art, BORDER), art]


def sticker(index, width, height):
    """Decorates the function that draws a sticker about its centre."""
    def decorate(draw):
        name = f"{FOLDER}sticker_studio/stickers/sticker_{index}.png"
        centred(name, width, height)(lambda: die_cut(place(0, 0, draw(), scale=FIT)))
        return draw
    return decorate


def shape(d, ramp, width=1.5):
    """A shape in one material."""
    return path(d, ramp.fill, ramp.line, width)


def eye(x, y, radius):
    """An animal's eye that looks ahead."""
    return [circle(x, y, radius, WHITE, FACE_INK, 1), circle(x + radius * 0.2, y, radius * 0.66,
                                                             FACE_INK),
            circle(x, y - radius * 0.3, radius * 0.26, WHITE)]


def blossom(x, y, radius, ramp):
    """A flower of six petals."""
    petals = [ellipse(*polar(radius * 0.58, angle), radius * 0.33, radius * 0.42, ramp.fill,
                      ramp.line, 1.2, angle=angle) for angle in range(0, 360, 60)]
    return place(x, y, petals, bead(0, 0, radius * 0.32, GOLD))


def cloud(x, y, size):
    """A small cloud."""
    d = "M-12 9C-22 9-22-4-13-4C-13-14 2-16 5-7C12-11 17-5 15-1C23 0 21 9 14 9Z"
    return place(x, y, shape(d, CLOUD), scale=size)


@sticker(1, 94.5, 76.5)
def dragon():
    """A baby dragon with a puff of fire."""
    spikes = [place(x, y, shape("M-5 2Q-3-7 0-8Q3-7 5 2Z", ORANGE), angle=angle)
              for x, y, angle in ((-30, 17, -10), (-20, 11, -45), (-3, -20, -55), (4, -26, -25))]
    body = "M-42 6C-36 20-26 18-19 9C-15 3-8 0-3-3C-10-16-2-28 10-28C17-28 22-24 24-19" \
           "C36-19 36-1 22-1H16C24 12 20 28 4 29C-14 32-42 32-42 6Z"
    return [
        shape("M-8 6C-8-12-18-26-36-26Q-32-20-34-14Q-27-14-27-7Q-20-7-19 1Z", VIOLET),
        line("M-10 2Q-18-12-32-15M-11 3Q-18-5-26-7", VIOLET.line, 1), spikes,
        shape("M9-26Q9-33 5-35Q15-35 16-26Z", GOLD), shape(body, GREEN, 1.8),
        clipped(body, ellipse(15, 16, 11, 16, GOLD.light),
                line("M5 10H20M4 16H20M5 22H18", GOLD.shade, 1)), line(body, GREEN.line, 1.8),
        shape("M-15 22C-15 12 1 12 1 23V27Q8 28 6 33H-8Q-15 32-15 22Z", GREEN),
        shape("M3 7Q12 5 13 10Q10 15 2 13", GREEN), eye(12, -17, 6), circle(28, -14, 1, GREEN.line),
        ellipse(6, -7, 3.6, 2.4, "#ff8cc6"), line("M14-7Q20-3 28-6", FACE_INK, 1.4),
        place(30, 1, path(flame(17, 6.5), ORANGE.base, RED.shade, 1),
              path(flame(10, 3.4), GOLD.light), angle=225),
    ]


@sticker(2, 50, 50)
def lion():
    """A lion cub's face."""
    return [
        path(scallops(17, 4.8, 11), ORANGE.ball, ORANGE.line),
        [[circle(x, -11, 4.6, GOLD.base, GOLD.line, 1.2), circle(x, -11, 2.2, PINK.light)]
         for x in (-10.5, 10.5)],
        ellipse(0, 1, 14.5, 13.5, GOLD.ball, GOLD.line, 1.2), ellipse(0, 7, 7, 5.4, CREAM.light),
        [[ellipse(x, -2, 2.2, 2.9, FACE_INK), circle(x - 0.6, -3, 0.9, WHITE),
          ellipse(x * 1.7, 4, 2.4, 1.7, "#ff8cc6")] for x in (-6, 6)],
        path("M-2.2 3H2.2L0 5.4Z", RED.line, RED.line),
        line("M-4 7.5Q-2 10 0 6.5Q2 10 4 7.5", RED.line, 1.1),
    ]


@sticker(3, 152, 68)
def shooting_star():
    """A star with a rainbow tail."""
    tail = [line(f"M44 {-14 + i * 5}C10 {-26 + i * 6} -20 {-4 + i * 6} {-68 + abs(i - 2) * 6} "
                 f"{-14 + i * 7}", ramp.base, 7.4) for i, ramp in enumerate(RAINBOW)]
    return [tail, star(43, 1, 31, angle=12), smiling_face(43, 3, 1.1),
            star(-30, -22, 7, PINK, -10, 1), star(4, 24, 6, BLUE, 20, 1), sparkle(-20, 4, 6),
            sparkle(-48, 8, 4)]


@sticker(4, 51, 51)
def gold_star():
    """A gold star."""
    return star(0, 1.5, 24)


@sticker(5, 51, 51)
def flower():
    """A pink flower."""
    return blossom(0, 0, 22, PINK)


@sticker(6, 166.5, 47.7)
def flames():
    """Racing flames that stream backwards."""
    d = "M79 2C79-16 58-22 40-18C26-15 16-14 2-20C8-12 16-9 24-8C4-4-18-16-48-13" \
        "C-32-10-26-3-12-1C-34 4-56-2-79 4C-54 5-38 14-10 9C-14 13-22 16-32 17C-8 22 8 12 26 12" \
        "C22 15 18 18 12 20C36 21 79 24 79 2Z"
    return [path(d, linear(RED.shade, RED.base, ORANGE.base, end=(1, 0)), RED.line),
            place(19, 1, path(d, linear(ORANGE.base, GOLD.base, end=(1, 0))), scale=(0.7, 0.64)),
            place(42, 1.5, path(d, GOLD.light), scale=(0.36, 0.32)),
            streak("M50-15Q62-15 69-10", 2)]


@sticker(7, 50, 36)
def fish():
    """A little fish."""
    body = "M-12 0C-6-14 16-16 22 0C16 15-6 14-12 0Z"
    return [shape("M-9 0Q-15-10-22-10Q-18 0-22 10Q-15 10-9 0Z", GOLD),
            shape("M-3-8Q0-17 11-14L10-8Z", GOLD), shape(body, TEAL),
            line("M-4-4q-2 2 0 4q-2 2 0 4", TEAL.light, 1.2),
            shape("M6 2Q0 0-1 7Q4 8 6 2Z", GOLD, 1), eye(12, -3, 4),
            line("M14 4Q17 6 19 3.5", FACE_INK, 1.1)]


@sticker(8, 135, 20)
def chequered_stripe():
    """A band of racing checks."""
    d = rounded_polygon([(-59, -7), (65, -7), (59, 7), (-65, 7)], 3)
    checks = [path(f"M{-66 + column * 8.4 - row * 3} {-7 + row * 7}h8.4l-3 7h-8.4Z", NIGHT.shade)
              for column in range(17) for row in range(2) if (row + column) % 2]
    return [path(d, CLOUD.fill), clipped(d, checks), line(d, NIGHT.line)]


@sticker(9, 126, 51)
def shark():
    """A cheerful shark."""
    body = "M-44 0C-20-14 34-22 59-2C54 18 0 24-44 6Z"
    return [
        shape("M-40 3Q-46-14-59-17Q-56-4-52 3Q-56 10-57 18Q-46 15-40 3Z", BLUE),
        shape("M14-11Q6-22-8-22Q-5-15-8-8Z", BLUE), path(body, BLUE.fill),
        clipped(body, path("M-44 8Q10 2 60 1V30H-44Z", CLOUD.fill)), line(body, BLUE.line),
        shape("M8 8Q4 20-10 22Q-6 14-6 7", BLUE),
        line("M15-4q-2 4 0 7M20-4q-2 4 0 7", BLUE.line, 1),
        path("M28 4Q40 5 52 3Q42 17 28 4Z", RED.shade, FACE_INK, 1.1),
        path("M31 4.6l2.6 4l2.6-3.6l2.8 4l2.8-4l2.6 3.4l2.6-4Z", WHITE), eye(37, -5, 5),
        streak("M-24-3Q-12-8 2-9", 2),
    ]


@sticker(10, 51, 51)
def smiley():
    """A laughing face."""
    mouth = "M-11 3Q0 6 11 3C10 18-10 18-11 3Z"
    return [circle(0, 0, 22, GOLD.ball, GOLD.line), shine(0, 0, 18),
            [[ellipse(x, -5, 3, 4.4, FACE_INK), circle(x - 0.8, -6.6, 1.3, WHITE),
              ellipse(x * 2.2, 2, 3.4, 2.4, "#ff8cc6")] for x in (-7, 7)],
            path(mouth, PINK.line), clipped(mouth, ellipse(0, 15, 7, 5, PINK.base)),
            line(mouth, FACE_INK, 1.4)]


@sticker(11, 70, 45)
def whale():
    """A spouting whale."""
    body = "M31 5C31-14 2-15-8 0C-12 5-18 5-20-2Q-13-5-13-12Q-20-11-22-7Q-26-11-32-9Q-31-3-25-1" \
           "C-24 14-10 19 8 19C24 19 31 14 31 5Z"
    return [tube("M14-9Q13-18 7-16M14-9Q15-18 21-16", Ramp(WHITE, *BLUE[:2], BLUE.shade), 2.6, 1),
            path(body, VIOLET.fill), clipped(body, ellipse(16, 20, 24, 9, PINK.light)),
            line(body, VIOLET.line), eye(17, 1, 4), ellipse(11, 7, 3, 2, "#ff8cc6"),
            line("M20 8Q25 10 29 6", FACE_INK, 1.2), shape("M3 9Q2 17-6 16Q-4 13-4 9", VIOLET, 1.2),
            streak("M-1-1Q3-6 9-7", 1.8)]


@sticker(12, 105, 60)
def rainbow():
    """A rainbow between two clouds."""
    bands = [line(arc(0, 15, 39 - i * 4.4, -90, 90), ramp.base, 4.8)
             for i, ramp in enumerate(RAINBOW)]
    return [line(arc(0, 15, 28, -90, 90), VIOLET.line, 29, stroke_linecap="butt"), bands,
            streak(arc(0, 15, 37, -52, -22), 2), cloud(-29, 17, 1), flipped(cloud(-29, 17, 1)),
            smiling_face(-30, 18, 0.66), smiling_face(30, 18, 0.66)]


@sticker(13, 70, 70)
def sun():
    """A smiling sun."""
    rays = [place(0, 0, shape("M-6-18Q-4-30 0-31.5Q4-30 6-18Z", GOLD if i % 2 else ORANGE, 1.2),
                  angle=i * 30) for i in range(12)]
    return [rays, circle(0, 0, 20.5, GOLD.ball, GOLD.line), shine(0, 0, 16.5),
            smiling_face(0, 2, 1.2)]


@sticker(14, 55, 55)
def heart():
    """A heart."""
    return [path(heart_path(24), RED.ball, RED.line),
            streak("M-19-5Q-19-14-12-15.5", 3, (-18, 1.5))]


@sticker(15, 85, 70)
def butterfly():
    """A butterfly."""
    side = [shape("M-2 3C-14 0-34 6-30 21C-25 37-4 31-2 3Z", VIOLET),
            shape("M-2 2C-6-22-28-36-37-26C-44-14-32 8-2 2Z", PINK),
            circle(-25, -15, 7, GOLD.fill, WHITE), circle(-13, -5, 3, WHITE),
            circle(-18, 17, 5.4, BLUE.light, WHITE), line("M-2-16Q-4-26-9-27", NIGHT.line),
            bead(-9, -27, 2.6, GOLD)]
    return [side, flipped(side), ellipse(0, 7, 4.6, 16, TEAL.across, TEAL.line),
            circle(0, -11, 8, TEAL.ball, TEAL.line), smiling_face(0, -11, 0.52)]


@sticker(16, 145, 25)
def star_trail():
    """A trail of stars, each larger than the last."""
    trail = path("M-69 0L58-6V6Z", linear(BLUE.base, VIOLET.base, PINK.base, end=(1, 0)))
    return [trail, [star(-54 + i * 14.5 + i * i * 1.6, 0.6, 5.5 + i * 1.05, ramp, i * 11, 1)
                    for i, ramp in enumerate((VIOLET, BLUE, GREEN, RED, ORANGE, GOLD))]]


@sticker(17, 51, 51)
def lightning():
    """Lightning on a blue disc."""
    return [circle(0, 0, 21, BLUE.ball, BLUE.line), circle(0, 0, 17, None, WHITE, 1.4),
            plump(bolt_path(19.5), GOLD.base, GOLD.line, 1.2, 1.4), streak("M-1.5-16L-6.5-1", 1.8)]


@sticker(18, 103, 65)
def dinosaur():
    """A long-necked dinosaur."""
    body = "M-48 2C-38 12-30 6-22-1C-12-9 4-8 12-4C18-4 18-12 19-19C21-32 47-32 48-20" \
           "C48-13 40-11 34-11C34 4 28 14 18 18V25Q18 29 12 29Q6 29 6 25V21H-8V25Q-8 29-14 29" \
           "Q-20 29-20 25V19C-34 20-46 16-48 2Z"
    plates = [circle(x, y, 5.4, GOLD.fill, GOLD.line, 1.2)
              for x, y in ((-28, 3), (-18, -4), (-6, -8), (6, -7))]
    return [plates, shape(body, TEAL, 1.8),
            [circle(x, y, r, TEAL.light) for x, y, r in ((-12, 5, 3.6), (-2, 2, 2.6), (3, 10, 3))],
            eye(32, -22, 4.4), ellipse(27, -14, 3, 2, "#ff8cc6"),
            line("M36-16Q41-14 45-17", FACE_INK, 1.2)]


@sticker(19, 51, 51)
def number_one():
    """A winner's number."""
    return [path(scallops(19.5, 2.8, 14), RED.ball, RED.line),
            circle(0, 0, 15, CREAM.fill, GOLD.base, 2.4),
            line("M-5.5-4L1.5-8.5V8.5", RED.shade, 5.6)]


@sticker(20, 130, 51)
def garland():
    """Flowers on a vine."""
    leaves = [place(x, y, shape("M0 0Q-8-8 0-17Q8-8 0 0Z", GREEN, 1.2), angle=angle)
              for x, y, angle in ((-46, 2, -70), (-46, 2, -130), (-24, 0, -20), (-22, 2, -165))]
    side = [tube("M0 0Q-24-2-48 3", GREEN, 2, 1), leaves]
    return [side, flipped(side), blossom(-36, 2, 13, BLUE), blossom(36, 2, 13, ORANGE),
            blossom(0, 0, 21.5, VIOLET)]
