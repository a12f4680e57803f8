"""The game's pictures, as functions that return SVG. `bake_pictures.py` renders them."""
