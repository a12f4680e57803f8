"""Buttons, popups, the shop and the title screen."""
