"""Colours. A material is a ramp of four: light, base, shade and outline."""

from typing import NamedTuple

from .svg import linear, radial

__all__ = [
    "BLUE", "BROWN", "CHROME", "CREAM", "FACE_INK", "FORM", "GLOSS", "GLOW", "GOLD", "GREEN", "INK",
    "ORANGE", "PINK", "RAMP", "RED", "Ramp", "TEAL", "TITLE", "VIOLET", "WHITE", "mix",
]


class Ramp(NamedTuple):
    """The four colours of a material, and the fills made of them."""

    light: str
    base: str
    shade: str
    line: str

    @property
    def fill(self):
        """Lit from above."""
        return linear(self.light, self.base, self.shade)

    @property
    def across(self):
        """Lit from the left, for posts and pipes."""
        return linear(self.light, self.base, self.shade, end=(1, 0))

    @property
    def ball(self):
        """Lit like a sphere."""
        return radial((0, self.light), (0.55, self.base), (1, self.shade),
                      centre=(0.36, 0.28), radius=0.8)


RED = Ramp("#ff8c86", "#ff4257", "#dc1f4b", "#96123f")
ORANGE = Ramp("#ffcb5c", "#ff9a1f", "#f26d10", "#ab440c")
GOLD = Ramp("#fff38a", "#ffd226", "#ffa412", "#b8620a")
GREEN = Ramp("#b4f866", "#5fd930", "#27ae33", "#13722f")
TEAL = Ramp("#7df2c4", "#1fcb95", "#0b9c83", "#08655f")
BLUE = Ramp("#7fd8ff", "#2ba3ff", "#1470ec", "#0f42a3")
VIOLET = Ramp("#d9a2ff", "#ab5cf7", "#8133dc", "#511a9e")
PINK = Ramp("#ffb3d9", "#ff6cb3", "#ea3a95", "#a31a6c")
CREAM = Ramp("#fffdf6", "#fff0d4", "#f6d3a6", "#bf8552")
CHROME = Ramp("#ffffff", "#e6ecfb", "#aab4e0", "#5b5fa6")
BROWN = Ramp("#efb679", "#d08a50", "#a15a34", "#733a26")

RAMP = {
    "red": RED, "orange": ORANGE, "gold": GOLD, "green": GREEN, "teal": TEAL, "blue": BLUE,
    "violet": VIOLET, "pink": PINK, "cream": CREAM, "chrome": CHROME, "brown": BROWN,
}

WHITE = "#ffffff"
INK = "#3c00a0"
TITLE = "#9600c8"
FACE_INK = "#2a1c66"

# Overlays: the sheen on a button's top, a warm halo, and roundness for a patterned ball.
GLOSS = linear((0, WHITE, 0.8), (1, WHITE, 0.08))
GLOW = radial((0, "#fffbd0", 0.95), (0.5, "#fff6b0", 0.5), (1, "#fff6b0", 0))
FORM = radial((0, WHITE, 0.35), (0.45, WHITE, 0), (0.7, "#7a1470", 0), (1, "#7a1470", 0.36),
              centre=(0.4, 0.34), radius=0.68)


def mix(first, second, amount):
    """The colour `amount` of the way from `first` to `second`, both written #rrggbb."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()
