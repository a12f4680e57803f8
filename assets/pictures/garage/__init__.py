"""The factory, the garage and everything that is sold there."""

FOLDER = "images/cars_costumization/"
