"""What stands ashore. Walls and trunks reach below y = 0, so that nothing hovers on a slope."""

import numpy as np

from palette import BLACK, BLUE, CREAM, DARK_STONE, DARK_WOOD, GLASS, NAVY, RED, STEEL, STONE, WHITE, WOOD, YELLOW
from shapes import Model, at, circle, grey, polar, rectangle, rgb

FOOTING = -2.5
SNOW = rgb("#f7fbff")
SLATE = rgb("#56789c")
TILE = rgb("#d9604a")


def dock_piers():
    """The tinted half of a dock. The berth starts at x = 0 and is 12 wide between piers 17 long."""
    piers = Model().box(2.4, 17.6, 0.6, 2.3, grey(0.8), -1.2, cap=grey(1))
    for z in (-7.4, 7.4):
        piers.box(17, 2.8, 0.9, 2.2, grey(0.72), 8.5, z, cap=grey(1))
        for x in np.arange(2.1, 17, 2.1):
            piers.flat(rectangle(0.22, 2.8, x, z), 2.23, grey(0.86))
    for x, z, top in [(-5.6, -6.6, 5.6), (-5.4, -2.9, 5), (-8.8, -6.2, 5)]:
        piers.box(2.9, 3.2, 2.5, top, grey(0.82), x, z, cap=grey(1))
    piers.beam((-6.4, 8, 5.8), (1.6, 10.6, 1.4), 0.9, grey(1))
    return piers.box(3.2, 3.2, 5.6, 8.2, grey(0.85), -6.4, 5.8, cap=grey(1))


def dock_quay():
    quay = Model().box(9.4, 21, -0.3, 2.9, DARK_STONE, -6.9, cap=STONE)
    quay.lathe([(1.7, 2.9), (1.1, 5.6)], 6, NAVY, -6.4, 5.8).beam((1.3, 10.3, 1.6), (1.3, 7, 1.6), 0.25, BLACK)
    for z in (-7.4, 7.4):
        for x in (4.2, 10.5, 16):
            quay.lathe([(0.55, 2.2), (0.55, 3)], 5, STEEL, x, z, cap=WHITE)
            quay.loft([at(y, rectangle(0.9, 2.4, x, z)) for y in (-0.2, 0.9)], DARK_WOOD)
    return quay


def trunk(height, radius=0.5):
    return Model().lathe([(radius, FOOTING), (radius, height)], 3, DARK_WOOD)


def pine(low, high):
    return trunk(2).lathe([(3.2, 1.8), (0.9, 8.5)], 6, low).lathe([(2.3, 7), (0, 15)], 6, high, turn=30)


def faceted(profile, sides, colours, seed, roughness):
    """A lumpy solid of triangles, each ring turned half a step from the last."""
    random = np.random.default_rng(seed)
    rings = [np.array(at(y, circle(radius, sides, turn=i * 180 / sides)))
             + random.uniform(-1, 1, (sides, 3)) * roughness * (radius > 0) for i, (radius, y) in enumerate(profile)]
    middle = np.array([0, (profile[0][1] + profile[-1][1]) / 2, 0])
    model = Model()
    for low, high, colour in zip(rings, rings[1:], colours):
        for i in range(sides):
            for corners in ([low[i - 1], low[i], high[i - 1]], [high[i - 1], high[i], low[i]]):
                model.face(corners, colour, np.mean(corners, axis=0) - middle)
    return model


def leafy(colour, seed):
    crown = faceted([(2.2, 2.2), (3.6, 4.4), (2.5, 7), (0, 8.2)], 6, [0.85 * colour, 0.95 * colour, colour], seed, 0.3)
    return trunk(2.6, 0.6).add(crown)


def bush(colour):
    return faceted([(2, -0.4), (1.5, 1.5), (0, 2.3)], 5, [0.92 * colour, colour], 3, 0.25)


def rock(colour, top):
    return faceted([(3, -0.8), (2.1, 2), (0, 3.1)], 5, [colour, top], 5, 0.55)


def peak(colour, top):
    return faceted([(12, FOOTING), (8.5, 7), (5, 15), (0, 28)], 7, [colour, 1.15 * colour, top], 8, 1.3)


def volcano():
    slopes = [rgb(code) for code in ("#6fb356", "#a08b72", "#8c7868")]
    cone = faceted([(12, FOOTING), (8.6, 3), (5.6, 8), (3.6, 13)], 9, slopes, 8, 0.4)
    return cone.lathe([(4, 12.6), (3.3, 13.8), (2.3, 13.8)], 9, rgb("#6d5c52"), cap=rgb("#ff8a3d"))


def mesa():
    profile = [(8.5, FOOTING), (6.2, 3.5), (5.6, 6), (5.2, 9.5), (0, 10)]
    return faceted(profile, 7, [rgb(code) for code in ("#c47848", "#e0a86e", "#b8623e", "#e3a169")], 4, 0.6)


def palm():
    tree = Model().tube([((0, -1, 0), 0.65), ((0.3, 4, 0), 0.5), ((1.6, 8, 0), 0.4)], 3, WOOD)
    for i in range(7):
        green = rgb("#1f9152" if i % 2 else "#3cb054")
        frond = Model()
        for side in (-1, 1):
            frond.face([(0, 0, 0), (2.6, 1.2, 0), (2.5, 0.4, 1.15 * side)], green)
            frond.face([(2.6, 1.2, 0), (5.3, -0.9, 0), (2.5, 0.4, 1.15 * side)], green)
        tree.add(frond, (1.6, 8, 0), turn=i * 360 / 7)
    return tree


def cactus():
    green = rgb("#5b9a5a")
    plant = Model().lathe([(0.9, -1), (0.9, 6), (0, 6.8)], 5, green)
    for side, y in [(-1, 2), (1, 3)]:
        arm = [((0, y, 0), 0.55), ((1.9 * side, y + 0.3, 0), 0.6), ((2.1 * side, y + 2.8, 0), 0.5)]
        plant.tube(arm, 4, green, green)
    return plant


def walls(length, width, height, colour, storeys=1):
    """With windows all round and a door in the long wall that faces -Z, towards the camera."""
    model = Model().box(length, width, FOOTING, height, colour)
    for turn, span, depth in [(0, length, width), (90, width, length), (270, width, length)]:
        count = int(span / 2.4)
        for storey in range(storeys):
            for i in range(count):
                x, sill = (i + 0.5) * span / count - span / 2, (storey + 0.32) * height / storeys
                is_door = turn == 0 and storey == 0 and i == count // 2
                low, high = 0 if is_door else sill, sill + 0.4 * height / storeys
                corners = [(-0.55, low), (0.55, low), (0.55, high), (-0.55, high)]
                pane = [(x + dx, y, -depth / 2 - 0.05) for dx, y in corners]
                model.add(Model().face(pane, DARK_WOOD if is_door else GLASS, (0, 0, -1)), turn=turn)
    return model


def house(length, width, height, wall, roof, storeys=1):
    model = walls(length, width, height, wall, storeys)
    ridge, reach = height + 0.42 * width, length / 2 + 0.4
    for side in (-1, 1):
        end, eaves = side * length / 2, side * (width / 2 + 0.3)
        model.face([(end, height, -width / 2), (end, height, width / 2), (end, ridge, 0)], wall, (side, 0, 0))
        model.face([(-reach, height, eaves), (reach, height, eaves), (reach, ridge, 0), (-reach, ridge, 0)], roof)
    return model.box(1.1, 1.1, height, ridge + 1, STONE, length / 4, width / 5, cap=DARK_STONE)


def church():
    tower = walls(4, 4, 12, WHITE, 2).lathe([(3.3, 12), (0, 19)], 4, SLATE, turn=45)
    return house(10, 6.5, 5.5, WHITE, SLATE).add(tower, (-6.2, 0, -0.4))


def hut():
    thatch = rgb("#e2b866")
    return walls(4.6, 4.6, 3.6, WOOD).lathe([(4.3, 3.4), (1.7, 6), (0, 8.4)], 8, [thatch, 0.88 * thatch])


def adobe():
    home = walls(8, 6, 5, WHITE).flat(rectangle(7, 5), 5.05, rgb("#e9d6b8"))
    return home.lathe([(2.1, 5), (1.9, 6.3), (1.1, 7.3), (0, 7.7)], 8, rgb("#2f9fb0"), 1.2)


def fort():
    sandstone = rgb("#f6efe2")
    keep = walls(13, 9, 6, sandstone).flat(rectangle(11.4, 7.4), 6.05, DARK_STONE)
    for x, z in rectangle(13, 9):
        keep.lathe([(2.4, FOOTING), (2, 7.5), (2.6, 7.6), (0, 11.5)], 6, [sandstone, TILE, TILE], x, z)
    return keep


def lighthouse():
    profile = [(3.1, FOOTING), (2.8, 3.5), (2.5, 7), (2.2, 10.5), (1.9, 14), (2.7, 14.4), (1.4, 14.4), (1.4, 17.4),
               (1.9, 17.4), (0, 19.8)]
    return Model().lathe(profile, 10, [WHITE, RED, WHITE, RED, NAVY, WHITE, YELLOW, RED, RED])


def windmill():
    return Model().lathe([(3.8, FOOTING), (2.5, 9), (3, 9), (1.9, 11.5), (0, 12.6)], 8, [WHITE, TILE, TILE, TILE])


def mill_sails():
    """Lying flat; their template stands them up."""
    blade = Model().flat(rectangle(7.6, 0.5, 3.8), 0.1, DARK_WOOD).flat(rectangle(5.6, 2, 4.8, 1.2), 0, CREAM)
    sails = Model()
    for turn in range(0, 360, 90):
        sails.add(blade, turn=turn)
    return sails


def lorry(colour):
    return Model().box(4.6, 2.2, 0, 2.6, 0.9 * colour, -0.9, cap=colour).box(1.5, 2, 0, 2, GLASS, 2.4, cap=WHITE)


def warehouse():
    shed = house(16, 8, 5, rgb("#b9705a"), rgb("#8ea2b2"))
    for x in (-5, 0, 5):
        shed.face([(x - 1.2, 6, -3.2), (x + 1.2, 6, -3.2), (x + 1.2, 7.6, -1.2), (x - 1.2, 7.6, -1.2)], rgb("#dff1f8"))
    return shed


def containers():
    stack = Model()
    for i, (code, top) in enumerate([("#4f86b8", 5), ("#e9e4d8", 2.6), ("#4aa3a8", 5), ("#8797a6", 2.6)]):
        stack.box(2.7, 7, -1, top, 0.85 * rgb(code), 3 * i - 4.5, 0.4 * (i % 2), cap=rgb(code))
    return stack


def tank():
    return Model().lathe([(4, FOOTING), (4, 3.5), (4, 4.6), (4, 6), (0, 7)], 12, [WHITE, BLUE, WHITE, STEEL])


def field(crop):
    plot = Model().box(13, 9, -1, 1.2, rgb("#a98352"))
    for z in (-3.3, -1.1, 1.1, 3.3):
        plot.loft([[(x, 1.2, z - 0.9), (x, 2.1, z), (x, 1.2, z + 0.9)] for x in (-6, 6)], crop)
    return plot


def rowing_boat():
    outline = [(-2.6, 0.8), (0.6, 1.15), (3, 0), (0.6, -1.15), (-2.6, -0.8)]
    rings = [at(-0.3, outline), at(0.9, outline), at(0.95, [(0.82 * x, 0.68 * z) for x, z in outline])]
    return Model().loft(rings, [BLUE, WHITE], cap=WOOD).flat(rectangle(0.6, 1.6), 1, CREAM)


def parasol():
    model = Model().beam((0, -1, 0), (0, 3, 0), 0.25, WHITE)
    for i in range(8):
        model.face([(0, 3.8, 0), *at(2.8, [polar(2.3, 45 * i), polar(2.3, 45 * i + 45)])], WHITE if i % 2 else RED)
    return model


def gulls():
    """Three that circle the origin."""
    gull = Model().flat([(1.1, 0), (0, 0.35), (-1.1, 0), (0, -0.35)], 0, WHITE)
    for side in (-1, 1):
        gull.face([(0.4, 0, 0), (0.8, 0.5, 1.2 * side), (-0.1, 0.5, 1.2 * side), (-0.4, 0, 0)], WHITE)
        gull.face([(0.8, 0.5, 1.2 * side), (-0.5, 0.2, 2.6 * side), (-0.1, 0.5, 1.2 * side)], STEEL)
    flock = Model()
    for radius, angle, height in [(13, 0, 24), (17, 24, 22), (10, 170, 26)]:
        x, z = polar(radius, angle)
        flock.add(gull, (x, height, z), turn=angle - 90)
    return flock


MODELS = {
    "Gulls": gulls(),
    "MillSails": mill_sails(),
    "DockPiers": dock_piers(),
    "DockQuay": dock_quay(),
    "Scenery/Pine": pine(rgb("#2f7d5a"), rgb("#429a66")),
    "Scenery/SnowPine": pine(rgb("#2c6a60"), rgb("#8fc7bc")),
    "Scenery/Oak": leafy(rgb("#5fb04f"), 1),
    "Scenery/Maple": leafy(rgb("#e08a45"), 2),
    "Scenery/Birch": leafy(rgb("#e6c14f"), 6),
    "Scenery/Palm": palm(),
    "Scenery/Cactus": cactus(),
    "Scenery/Bush": bush(rgb("#4f9f4c")),
    "Scenery/Blossom": bush(rgb("#f49ab4")),
    "Scenery/Rock": rock(rgb("#97999b"), rgb("#b9bab6")),
    "Scenery/RedRock": rock(rgb("#b4653f"), rgb("#d48a58")),
    "Scenery/SnowRock": rock(rgb("#76869b"), SNOW),
    "Scenery/Peak": peak(rgb("#7d8ea6"), SNOW),
    "Scenery/Volcano": volcano(),
    "Scenery/Mesa": mesa(),
    "Scenery/Cottage": house(9, 6, 5, WHITE, TILE),
    "Scenery/BlueCottage": house(7.4, 5.6, 5, CREAM, SLATE),
    "Scenery/Cabin": house(8, 5.6, 4.6, rgb("#b8423a"), rgb("#4b5a70")),
    "Scenery/TownHouse": house(7.4, 6.4, 9, rgb("#f4dca8"), SLATE, 2),
    "Scenery/BrickHouse": house(9.8, 6.4, 8, rgb("#f3e9df"), rgb("#b9684f"), 2),
    "Scenery/Church": church(),
    "Scenery/Hut": hut(),
    "Scenery/Adobe": adobe(),
    "Scenery/Fort": fort(),
    "Scenery/Lighthouse": lighthouse(),
    "Scenery/Windmill": windmill(),
    "Scenery/Lorry": lorry(rgb("#5fa8d8")),
    "Scenery/Van": lorry(CREAM),
    "Scenery/Warehouse": warehouse(),
    "Scenery/Containers": containers(),
    "Scenery/Tank": tank(),
    "Scenery/Field": field(rgb("#ecd06a")),
    "Scenery/RowingBoat": rowing_boat(),
    "Scenery/Parasol": parasol(),
}
