"""Flat signs that lie on the water and are drawn unlit."""

from palette import NAVY, RED, WHITE, YELLOW
from shapes import Model, circle, grey, polar


def chevrons(places, size, y, colour):
    """Arrowheads that point along -X."""
    model = Model()
    for x in places:
        front = [(x + 0.3 * size, -size), (x - 0.7 * size, 0), (x + 0.3 * size, size)]
        model.band(front, [(a + 0.55 * size, b) for a, b in front], y, colour)
    return model


def halo():
    """A disc whose brightness is the distance from its middle, for the shader of the same name."""
    model, rim = Model(), circle(1, 32)
    for i, point in enumerate(rim):
        model.flat([(0, 0), rim[i - 1], point], 0, [grey(0), grey(1), grey(1)])
    return model


def spawn_alert():
    """Points along -X, the way that the newcomer will sail; its dots lead back to where it enters."""
    sign = Model().flat([(-7.4, 0), (-3.4, -3), (-3.4, 3)], 0, WHITE)
    sign.flat(circle(4.8, 24), 0.05, WHITE).flat(circle(4, 24), 0.1, YELLOW)
    for x, radius in [(7, 1.1), (10, 0.85), (12.6, 0.6)]:
        sign.flat(circle(radius, 8, x), 0, YELLOW)
    return sign.add(chevrons([-1.1, 1.1], 2, 0.15, NAVY))


def star(points, inner, outer, y, colour):
    model = Model()
    for i in range(points):
        angle, half = 360 * i / points, 180 / points
        reach = outer * (1 if i % 2 else 0.8)
        model.flat([(0, 0), polar(inner, angle - half), polar(reach, angle), polar(inner, angle + half)], y, colour)
    return model


def burst():
    return star(10, 0.55, 1, 0, RED).add(star(10, 0.42, 0.78, 0.02, YELLOW)).add(star(10, 0.22, 0.42, 0.04, WHITE))


MODELS = {
    "Halo": halo(),
    "Chevrons": chevrons([-1.5, 1.5], 2.2, 0, WHITE),
    "SpawnAlert": spawn_alert(),
    "Burst": burst(),
}
