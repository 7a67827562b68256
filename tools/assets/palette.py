"""Colours that the models share. Cargo colours are left to cargo and docks, so that a hull never looks like one."""

from shapes import rgb

WHITE = rgb("#fffdf6")
CREAM = rgb("#f6ead0")
NAVY = rgb("#1b3752")
BLUE = rgb("#3c78b4")
SKY = rgb("#a9dcf0")
GLASS = rgb("#2f5878")
DECK = rgb("#e6d3a8")
STEEL = rgb("#c5d0d8")
STONE = rgb("#d3cec2")
DARK_STONE = rgb("#9d988f")
WOOD = rgb("#a9744a")
DARK_WOOD = rgb("#63412c")
BLACK = rgb("#26242b")
RED = rgb("#dc5142")
YELLOW = rgb("#ffd54f")
