"""The list of all pictures, filled as the modules that draw them are imported."""

import importlib
from functools import partial
from pathlib import Path
from typing import Callable, NamedTuple

from .svg import document, rect

__all__ = ["family", "mask_picture", "picture", "register"]


class Picture(NamedTuple):
    """A file of the resource directory, its size in units and the function that draws it."""

    name: str
    width: float
    height: float
    draw: Callable

    def svg(self):
        """The picture as an SVG file."""
        return document(self.width, self.height, self.draw())


_pictures = {}


def register(name, width, height, draw, *arguments):
    """Adds the picture that `draw(*arguments)` returns."""
    if name in _pictures:
        raise ValueError(f"{name} is drawn twice")
    _pictures[name] = Picture(name, width, height, partial(draw, *arguments))


def picture(name, width, height):
    """Decorates the function that draws one picture."""
    def decorate(draw):
        register(name, width, height, draw)
        return draw
    return decorate


def family(pattern, width, height, members):
    """Decorates a function that draws several pictures of one size.

    Each of `members` fills the "{}" of `pattern` and is passed to the function. If `members` is a
    dictionary, its keys fill the pattern and its values are passed.
    """
    def decorate(draw):
        for key in members:
            argument = members[key] if isinstance(members, dict) else key
            register(pattern.format(key), width, height, draw, argument)
        return draw
    return decorate


def mask_picture(name, width, height):
    """Decorates the function that draws a mask: white where its object shows, on opaque black."""
    def decorate(draw):
        register(name, width, height, lambda: [rect(0, 0, width, height, 0, "#000"), draw()])
        return draw
    return decorate


def all_pictures():
    """Imports every module of the `pictures` package and returns their pictures by name."""
    root = Path(__file__).resolve().parents[1]
    for source in sorted(root.rglob("*.py")):
        if source.stem != "__init__":
            importlib.import_module(".".join(source.relative_to(root.parent).with_suffix("").parts))
    return [_pictures[name] for name in sorted(_pictures)]
