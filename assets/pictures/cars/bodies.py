"""The hot rod, the coupé, the monster truck and the beetle. They face right.

The hulls follow the cars' collision shapes, and each filler cap lies where the pumps aim.
"""

from pictures.kit import *

from .layers import TRIM, Body, register_body

LAMP = radial("#fffef0", "#ffe75c", "#ffab14", centre=(0.4, 0.3), radius=0.8)
FRAME = Ramp("#8f84cf", "#675ba8", "#4a3f88", "#2c2260")


def headlamp(x, y, size, angle):
    """A round lamp in a chrome cup."""
    return place(x, y, ellipse(-2, 0, 11.5, 13, TRIM.fill, TRIM.line, 2),
                 ellipse(1, 0, 8.6, 10.2, LAMP, "#e08a10", 1.2), ellipse(0, -4.6, 2.8, 3.2, WHITE),
                 scale=size, angle=angle)


def tail_lamp(x, y, angle):
    """A red drop of a lamp."""
    return place(x, y, ellipse(0, 0, 6.5, 9.5, RED.ball, RED.line, 2),
                 ellipse(-1.8, -3.2, 1.8, 3.2, WHITE, opacity=0.9), angle=angle)


def door_handle(x, y, angle=0):
    """A chrome grip."""
    return place(x, y, rect(-9, -1, 20, 7, 3.5, "#2a1c66", opacity=0.2),
                 rect(-10, -3.5, 20, 7, 3.5, TRIM.fill, TRIM.line, 1.8), angle=angle)


def filler_cap(x, y):
    """The cap of the tank, marked with a drop."""
    return place(x, y, circle(0, 0, 7, TRIM.fill, TRIM.line, 1.8),
                 path("M0-4.4C1.4-2 3-.6 3 1.2A3 3 0 0 1-3 1.2C-3-.6-1.4-2 0-4.4Z", ORANGE.base))


def cheek(x, y, size=1):
    """A blush."""
    blush = radial((0, "#ff9ccc"), (0.68, "#ff8cc6", 0.95), (1, "#ff8cc6", 0))
    return place(x, y, ellipse(0, 0, 13, 9, blush, angle=8),
                 line("M-4.4-1.8l-1.3 3M.4-1.4l-1.3 3M5.2-1l-1.3 3", "#ffe3f1", 1.4), scale=size)


def chrome(d, thickness):
    """A bumper or a pipe."""
    return tube(d, TRIM, thickness, 2)


def pipe_mouth(x, y, radius, angle=0):
    """The open end of an exhaust pipe that points backwards."""
    return [ellipse(x, y, radius * 0.6, radius, TRIM.base, TRIM.line, 1.8, angle=angle),
            ellipse(x, y, radius * 0.3, radius * 0.6, FRAME.line, angle=angle)]


def spring(x, y, length, angle):
    """A coil over a shock absorber, hanging from (x, y)."""
    coils = [tube(f"M-7 {top + 2}L7 {top - 1}", GOLD, 3.6) for top in range(6, length - 4, 7)]
    return place(x, y, chrome(f"M0 0V{length}", 5), coils, angle=angle)


def hot_rod_details():
    """Side pipes and cooling slots."""
    headers = [chrome(f"M{x} {y}C{x} {y + 14} {x - 6} 45 {x - 20} 45", 5.5)
               for x, y in ((58, 17), (46, 15), (34, 13))]
    return [
        streak("M-62-18Q-58-34-51-46", 3.4), streak("M-42-72Q-26-78-6-79", 3, (2, -79.5)),
        streak("M-104 13Q-90 1-72 0", 2.6, (-65, 0), 0.7),
        streak("M60 51Q68 42 80 40.5", 2.2, None, 0.7),
        headers, chrome("M32 47L2 43", 10), pipe_mouth(-1, 42.6, 7.5, 8),
        door_handle(-10, -8, -4), filler_cap(-40, -9), tail_lamp(-92, -7, 58),
        cheek(67, -6, 0.9), headlamp(107, -19, 0.9, -25),
    ]


def hot_rod_undercarriage():
    """The supercharger, which stands through the bonnet."""
    return [
        rect(71, -34, 24, 14, 3, FRAME.fill, FRAME.line, 2),
        line("M77-31v8M83-31v8M89-31v8", FRAME.light, 1.6),
        path("M68-37Q68-46 80-47L97-49V-33H72Q68-33 68-37Z", TRIM.fill, TRIM.line, 2),
        ellipse(97, -41, 4.5, 8, GOLD.ball, TRIM.line, 2), streak("M73-41Q76-44 86-44.5", 1.8),
        tube("M87 60V76M-70 36V56L-24 50", FRAME, 8),
    ]


HOT_ROD = Body(
    size=(245, 175),
    shell="M-108 20C-102 2-88-7-73-11C-67-34-58-52-46-67L48-75C58-62 63-42 63-21"
          "C74-23 84-24 94-23C109-21 116-10 115 4C114 20 110 32 102 44L96 65H48L-14 56L-71 40Z",
    panels=("M-55-65C-56-77-30-83 8-85H46Q58-85 57-78Q56-73 46-72L-47-60Q-54-59-55-65Z",
            "M-119 20C-106-3-72-11-44 0C-20 10-8 32-8 52Q-8 58-16 57L-72 42L-114 27"
            "Q-121 25-119 20Z",
            "M46 62C52 44 68 35 88 35C102 35 113 41 118 49Q120 56 112 57L86 68H51Q44 68 46 62Z"),
    wheels=((-69.5, 56.1, 50), (87.4, 76.3, 30)),
    windows=("M-12-54L40-62Q50-60 52-32Q52-24 45-24H-13Q-19-24-19-30V-47Q-19-53-12-54Z",
             "M-36-51Q-30-52-30-46V-30Q-30-24-36-24H-49Q-56-24-53-31Q-46-49-36-51Z"),
    seams="M-25-20V4M22-8V24Q22 32 14 32H-8",
    sheen=((-25, -25, 60, 34, -20), (86, -8, 36, 20, 5), (15, 10, 50, 22, 0)),
    eye=(40, -32), details=hot_rod_details, undercarriage=hot_rod_undercarriage)


def coupe_details():
    """A chrome spear, portholes and a rocket of a tail lamp."""
    spear = "M-160 3C-110 6-40 12 40 10C-30 17-110 14-158 9Q-163 6-160 3Z"
    return [
        streak("M-158-8Q-130-1-96 1", 2.8, (-88, 1.4)), streak("M-46-28Q-42-50-30-63", 3),
        streak("M96-17Q116-20.5 130-19.5", 3.4),
        streak("M-131 44Q-120 32-104 30", 2.4, (-98, 29.8), 0.7),
        streak("M38 43Q48 31 63 30", 2.4, (69, 29.8), 0.7),
        path(spear, TRIM.fill, TRIM.line, 1.6),
        [[circle(x, 11, 4, TRIM.fill, TRIM.line, 1.5), circle(x, 11, 1.6, TRIM.line)]
         for x in (56, 69, 82)],
        door_handle(-4, -6), filler_cap(-135, 22), tail_lamp(-171, 3, -8),
        cheek(103, -3), headlamp(156, -16, 1, -28),
        chrome("M124 55Q152 56 169 42", 11), chrome("M-171 46Q-164 53-150 54", 11),
    ]


def coupe_undercarriage():
    """The mascot on the bonnet, the aerial and the exhaust."""
    return [
        line("M-112-6L-124-40", TRIM.line, 3.6), line("M-112-6L-124-40", TRIM.base, 1.4),
        circle(-125, -43, 5, PINK.ball, PINK.line, 1.6), circle(-126.5, -44.6, 1.4, WHITE),
        path("M139-24C141-34 132-38 119-41Q120-36 125-35Q123-31 129-30L127-24Z", GOLD.fill,
             GOLD.line, 1.6),
        chrome("M-140 64L-162 67", 7), pipe_mouth(-164, 67, 5.5),
    ]


COUPE = Body(
    size=(360, 155),
    shell="M-148 61C-162 57-166 40-167 22C-174 14-177 0-174-11Q-172-17-164-15C-134-7-98-5-68-5"
          "C-50-6-52-42-38-63C-32-73-22-75-8-75C20-75 44-73 57-66C70-58 74-40 75-21"
          "C96-25 120-27 138-26C158-24 168-8 168 16C168 44 150 60 112 62Z",
    panels=("M-150 60C-142 38-122 25-97 25C-72 25-56 41-54 60Q-54 66-60 66H-145Q-152 66-150 60Z",
            "M10 60C30 52 34 25 70 25C94 25 109 41 111 60Q111 66 105 66H12Q4 65 10 60Z"),
    wheels=((-96.3, 67.3, 30), (68.4, 67.3, 30)),
    windows=("M-3-64C18-64 38-63 49-58C59-52 63-42 63-30Q63-23 56-23H-3Q-9-23-9-29V-58Q-9-64-3-64Z",
             "M-25-59Q-20-62-20-55V-29Q-20-23-26-23H-34Q-40-23-38-30Q-34-50-25-59Z"),
    seams="M-22-16C-26 10-26 30-22 44Q-20 50-12 50H12M30 0Q31 20 28 34",
    sheen=((-14, -36, 60, 42, -15), (120, -8, 54, 24, 0), (-112, 6, 70, 20, 5), (0, 20, 56, 26, 0)),
    eye=(48, -31), details=coupe_details, undercarriage=coupe_undercarriage)


def truck_details():
    """Rivets, a step and a heavy bumper."""
    rivets = [circle(*polar(61.5, angle, x, 77), 1.9, TRIM.base, TRIM.line, 0.9)
              for x in (-78.6, 91.6) for angle in (-36, -18, 0, 18, 36)]
    return [
        streak("M-46-58Q-44-68-30-73", 2.8), streak("M84-52L112-54.5", 3, (119, -54)),
        streak("M-143-10V-14", 2.8), chrome("M-146-27L-62-36", 6), rivets,
        chrome("M-18 25H30", 7), door_handle(-2, -36, -4), filler_cap(-100, -10),
        tail_lamp(-146.5, 3, 0), cheek(68, -30), headlamp(139, -49, 1, -35),
        rect(131, 4, 22, 21, 8, TRIM.fill, TRIM.line, 2), streak("M137 9.5H146", 2.4),
    ]


def truck_undercarriage():
    """The roll bar with its lamp, and the lifted chassis."""
    return [
        chrome("M-104-28L-82-62Q-79-67-72-67H-50", 6.5), chrome("M-74-66L-68-32", 5),
        headlamp(-72, -78, 0.72, -6),
        tube("M-78 30V77L-14 72H28L92 77V30", FRAME, 7),
        spring(-10, 26, 46, 8), spring(23, 26, 46, -8),
        rect(-112, 20, 236, 14, 5, FRAME.fill, FRAME.line, 2),
        circle(6.5, 73, 11, FRAME.ball, FRAME.line, 2), circle(6.5, 73, 5, RED.ball, RED.line),
        chrome("M-112 30L-140 36", 8), pipe_mouth(-142, 36.5, 6.5, -10),
    ]


def wheel_arch(x):
    """The truck's flared arch over the wheel at x."""
    outer, inner = ([polar(radius, angle, x, 77) for angle in range(-48, 49, 12)]
                    for radius in (68, 54))
    return smooth(outer + inner[::-1])


TRUCK = Body(
    size=(310, 185),
    shell="M-138 25Q-150 24-150 12V-18Q-150-26-141-27L-62-36Q-55-37-54-44L-53-60"
          "C-51-77-10-88 34-90C56-91 65-78 70-56L116-61C139-62 151-44 151-18V8Q151 22 138 22"
          "L48 20H-36Z",
    panels=(wheel_arch(-78.6), wheel_arch(91.6)),
    wheels=((-78.6, 77, 50), (91.6, 76.8, 50)),
    windows=("M-4-75Q18-80 38-80Q54-80 57-59Q58-52 51-52H-4Q-10-52-10-58V-68Q-10-74-4-75Z",
             "M-27-68Q-21-70-21-64V-55Q-21-50-26-50H-37Q-43-50-41-56Q-38-64-27-68Z"),
    seams="M-54-34V6M-18-44V0Q-18 9-9 9H36Q45 9 46 0L48-34M-132-16H-114M-86-20H-66",
    sheen=((-8, -44, 60, 38, -12), (108, -40, 48, 24, -4), (-104, -14, 54, 22, -6)),
    eye=(46, -60), details=truck_details, undercarriage=truck_undercarriage)


def beetle_details():
    """Round lamps, round bumpers and a running board."""
    return [
        streak("M-112-8C-102-36-78-56-52-63", 4, (-42, -66)),
        streak("M72-16Q84-17.5 96-15.5", 3.6),
        [streak(arc(x, 68, 38.5, -56, -14), 2.6, polar(38.5, -4, x, 68), 0.7)
         for x in (-78, 57.7)],
        chrome("M-32 66H12", 6), door_handle(-9, -8), filler_cap(-75, 0), tail_lamp(-124, 14, 12),
        cheek(72, 4), headlamp(120, -11, 1, -32),
        chrome("M104 53Q122 54 134 44", 11), chrome("M-134 47Q-129 51-121 51", 11),
    ]


def beetle_undercarriage():
    """The exhaust."""
    return [chrome("M-116 60L-131 65", 7), pipe_mouth(-133, 65.5, 5.5, -12)]


def round_mudguard(x):
    """The beetle's mudguard over the wheel at x."""
    return f"M{x - 44} 64A44 41 0 0 1 {x + 44} 64q0 6-6 6h-76q-6 0-6-6Z"


BEETLE = Body(
    size=(285, 155),
    shell="M-112 58C-126 56-131 42-129 24C-126-34-76-74.5-8-74.5C32-74.5 55-60 59-22"
          "C72-24 84-24 96-23C121-21 135-4 135 16C135 40 120 55 98 57L30 66H-48Z",
    panels=(round_mudguard(-78), round_mudguard(57.7)),
    wheels=((-78, 68.2, 30), (57.7, 68.1, 30)),
    windows=("M-22-56Q-22-63-14-63.5C20-65 43-56 47-31Q48-24 41-24H-15Q-22-24-22-31Z",
             "M-42-57Q-34-59-34-51V-31Q-34-24-41-24H-80Q-89-24-83-32C-73-44-58-53-42-57Z"),
    seams="M-28-18V42Q-28 52-18 52H12M42-6Q43 10 41 24",
    sheen=((-46, -34, 84, 44, -22), (96, -4, 44, 26, 12), (0, 14, 60, 28, 0)),
    eye=(30, -32), details=beetle_details, undercarriage=beetle_undercarriage)

for car, body in enumerate((HOT_ROD, COUPE, TRUCK, BEETLE), start=1):
    register_body(car, body)
