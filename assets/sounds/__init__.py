"""The sources of every sound in the game.

Each family is a module that ends in a table, RECIPES, with one row for each file. A family imports
only from the kit, never from another family: that lets the bake redo just the one that was edited.
"""

from . import ambience, engines, fireworks, garage, interface, jingles, music, race, voices

# Slowest first, which keeps all cores busy to the end of a bake.
FAMILIES = (music, ambience, jingles, interface, race, garage, engines, voices, fireworks)
