"""The drawing kit shared by all pictures.

A drawing is a string of SVG in game units, with the origin at the top left and y pointing down.
Every function that takes children accepts strings and nested lists or generators of them.
Angles are in degrees, clockwise. Extra keyword arguments become SVG attributes, with `_` for `-`.

    @picture("images/ui/ball.png", 40, 40)
    def ball():
        return [circle(20, 20, 18, RED.ball, RED.line), shine(20, 20, 14)]
"""

from .geometry import *
from .motifs import *
from .palette import *
from .registry import *
from .svg import *
