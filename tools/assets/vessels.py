"""What floats: the three boats, their cargo, the pirate and the hazards."""

import math

from palette import (BLACK, BLUE, CREAM, DARK_STONE, DARK_WOOD, DECK, GLASS, NAVY, RED, SKY, STONE, WHITE, WOOD,
                     YELLOW)
from shapes import Model, at, circle, grey, polar, rectangle, rgb

CRIMSON = rgb("#e8302f")


def hull_outline(length, beam, bow):
    """Seen from above; the last `bow` units narrow to the stem. The templates' collision regions follow it."""
    stem, half = length / 2, beam / 2
    side = [(-stem, 0.7 * half), (-stem + 1.4, half), (stem - bow, half), (stem - 0.55 * bow, 0.82 * half),
            (stem - 0.2 * bow, 0.45 * half)]
    return side + [(stem, 0)] + [(x, -z) for x, z in reversed(side)]


def hull(length, beam, bow, height, boot, side, rail, deck):
    def ring(y, inset):
        return at(y, hull_outline(length - 2.6 * inset, beam - 2 * inset, bow - inset))

    rings = [ring(-0.2, 0.3), ring(0.4 * height, 0.05), ring(height, 0), ring(height + 0.15, 0.65)]
    return Model().loft(rings, [boot, side, rail], cap=deck)


def wheelhouse(length, width, floor, height, x, roof):
    steps = [(0, 0), (0.45, 0), (0.85, 0.25), (0.86, -0.2), (1, 0.1)]
    rings = [at(floor + share * height, rectangle(length - 2 * inset, width - 2 * inset, x)) for share, inset in steps]
    return Model().loft(rings, [WHITE, GLASS, WHITE, WHITE], cap=roof)


def funnel(radius, floor, height, x, colour):
    profile = [(radius, floor), (radius, floor + 0.7 * height), (0.9 * radius, floor + height)]
    return Model().lathe(profile, 6, [colour, WHITE], x, cap=BLACK)


def small_boat():
    """A white launch."""
    boat = hull(13, 6.4, 5.5, 1.9, RED, WHITE, WHITE, DECK)
    boat.add(wheelhouse(3.0, 3.8, 2, 2.8, -3.5, WHITE))
    return boat.lathe([(0.75, 4.8), (0.6, 5.3)], 6, RED, -3.5, cap=RED).box(0.8, 0.8, 2, 2.7, DARK_WOOD, 4.3)


def medium_boat():
    """A sky-blue coaster with a wooden deck."""
    boat = hull(18, 7.4, 5.5, 2.2, NAVY, BLUE, SKY, CREAM)
    boat.add(wheelhouse(3.6, 5.0, 2.3, 3.2, -5.7, BLUE)).add(funnel(0.9, 5.4, 1.6, -6.1, WHITE))
    return boat.beam((6.6, 2.3, 0), (6.6, 5.4, 0), 0.5, WHITE).box(1.2, 1.6, 2.3, 2.9, BLUE, 6.6)


def large_boat():
    """A dark container ship."""
    boat = hull(25, 8.6, 5.2, 2.6, RED, NAVY, WHITE, rgb("#3d566e"))
    boat.add(wheelhouse(3.6, 6.2, 2.7, 4.2, -9.3, WHITE)).add(funnel(1.1, 6.8, 2, -9.7, NAVY))
    boat.box(1.1, 8.4, 5.4, 6.0, WHITE, -8.2)
    for slot in range(4):
        boat.flat(rectangle(3.1, 5.2, -5 + 3.85 * slot), 2.8, rgb("#7f95a8"))
    return boat.beam((10, 2.7, 0), (10, 6, 0), 0.5, WHITE)


def cargo():
    """A crate of unit size, standing on y = 0. Its sides are dark, so that a row of them can be counted."""
    rings = [at(0, rectangle(1, 1)), at(0.8, rectangle(1, 1)), at(1, rectangle(0.76, 0.82))]
    return Model().loft(rings, [grey(0.55), grey(0.88)], cap=grey(1))


def sail(x, foot, head, width):
    """A square sail, raked far back and bellied so that it shows from above."""
    def point(across, up):
        belly = 1.3 * (1 - across**2) + 0.9 * math.sin(math.pi * up)
        return x + 3.2 * (1 - up) + belly - 0.6, foot + (head - foot) * up, across * width / 2 * (1 - 0.15 * up)

    model = Model()
    for stripe in range(5):
        left, right = 0.4 * stripe - 1, 0.4 * stripe - 0.6
        for low, high in [(0, 0.5), (0.5, 1)]:
            corners = [point(left, low), point(right, low), point(right, high), point(left, high)]
            model.cloth(corners, 0.8 * CRIMSON if stripe % 2 else CRIMSON)
    model.beam((x, 2, 0), (x, head + 1.6, 0), 0.55, DARK_WOOD)
    return model.beam((x - 0.4, head, -0.47 * width), (x - 0.4, head, 0.47 * width), 0.45, WOOD)


def skull():
    model = Model().flat(circle(1.15, 8, 0.35), 0, WHITE).flat(rectangle(1, 1.2, -0.85), 0, WHITE)
    for z in (-0.47, 0.47):
        model.flat(circle(0.34, 4, 0.2, z), 0.05, BLACK)
    return model


def pirate():
    ship = hull(18, 7.6, 6, 2.4, BLACK, BLACK, DARK_WOOD, WOOD)
    ship.box(3.8, 6.2, 2.4, 4.2, rgb("#8f2b26"), -6.8, cap=BLACK)
    ship.add(skull(), (-6.9, 4.3, 0), scale=1.45)
    ship.beam((7.5, 2.6, 0), (11.5, 3.8, 0), 0.55, WOOD)
    for x in (-3.2, 0, 3):
        ship.beam((x, 2.2, -4.7), (x, 2.2, 4.7), 0.8, BLACK)
    ship.add(sail(-2.6, 4.6, 9, 12)).add(sail(3, 4.2, 7.4, 9))
    return ship.cloth([(-2.6, 10.6, 0), (-2.6, 9.4, 0.9), (-5, 10.2, 1.2)], BLACK)


def cannon():
    """Unlike the other models it points along +Z, which is the axis that the game aims."""
    gun = Model().lathe([(3.3, 0), (3.3, 0.4)], 10, DARK_WOOD, cap=WOOD).box(3.0, 4, 0.4, 1.6, RED, z=-0.3)
    iron = rgb("#33363f")
    stations = [((0, 2.0, -3), 0.1), ((0, 2.1, -2.2), 1.35), ((0, 2.4, 0.5), 1.3), ((0, 2.45, 1.1), 1.3),
                ((0, 2.8, 4.6), 0.95), ((0, 2.82, 4.8), 1.25), ((0, 2.9, 5.7), 1.25)]
    return gun.tube(stations, 8, [iron, iron, YELLOW, iron, iron, iron], cap=BLACK)


def bastion():
    tower = Model().lathe([(6.6, -0.5), (5.8, 3.2)], 10, DARK_STONE, cap=STONE)
    for angle in range(0, 360, 36):
        tower.add(Model().box(1.1, 2, 3.2, 4.1, STONE, 5, cap=CREAM), turn=angle + 18)
    return tower


def ball(colour):
    profile = [(math.sin(math.radians(angle)), -math.cos(math.radians(angle))) for angle in range(0, 181, 36)]
    return Model().lathe(profile, 8, colour)


def spiral(arms, inner, outer, sweep, width, y, colour):
    model = Model()
    steps = [i / 9 for i in range(10)]
    for arm in range(arms):
        def edge(side):
            return [polar(inner + (outer - inner) * t + side * width * math.sin(math.pi * t**1.3) / 2,
                          360 * arm / arms + sweep * t) for t in steps]

        model.band(edge(-1), edge(1), y, colour)
    return model


def cyclone():
    """Of radius 1: spray on the water under a funnel of cloud."""
    model = spiral(6, 0.2, 1, 130, 0.16, 0.02, WHITE)
    clouds = [(0.3, "#ffffff"), (0.46, "#3c4663"), (0.6, "#e6edf5"), (0.74, "#5b6788")]
    for level, (radius, colour) in enumerate(clouds):
        layer = spiral(3, 0.35 * radius, radius, 190, 0.15 + 0.015 * level, 0.25 + 0.2 * level, rgb(colour))
        model.add(layer, (0.03 * level, 0, 0), turn=50 * level)
    return model


def monster():
    skin, belly = rgb("#b0467e"), rgb("#e58bb0")
    beast = Model().lathe([(3.6, -0.3), (4.2, 2), (3.4, 4.6), (1.6, 6)], 8, skin, cap=skin)
    for z in (-1.6, 1.6):
        beast.add(ball(WHITE), (3, 3.8, z), scale=1.1).add(ball(BLACK), (3.7, 4.2, z), scale=0.55)
    arm = Model().tube([((6, -0.3, 0), 1.3), ((6.6, 2.6, 0), 1.1), ((8.2, 4.2, 0), 0.8), ((9.6, 3.4, 0), 0.1)], 5,
                       [skin, skin, belly])
    for angle in range(30, 360, 60):
        beast.add(arm, turn=angle)
    return beast


MODELS = {
    "BoatSmall": small_boat(),
    "BoatMedium": medium_boat(),
    "BoatLarge": large_boat(),
    "Cargo": cargo(),
    "Pirate": pirate(),
    "Cannon": cannon(),
    "Bastion": bastion(),
    "Cannonball": ball(BLACK),
    "Cyclone": cyclone(),
    "Monster": monster(),
}
