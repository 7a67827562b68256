"""Flat signs that lie on the water and are drawn unlit."""

from palette import NAVY, RED, WHITE, YELLOW
from shapes import Model, circle, polar


def chevrons(places, size, y, colour):
    """Arrowheads that point along -X."""
    model = Model()
    for x in places:
        front = [(x + 0.3 * size, -size), (x - 0.7 * size, 0), (x + 0.3 * size, size)]
        model.band(front, [(a + 0.55 * size, b) for a, b in front], y, colour)
    return model


def spawn_alert():
    """Points along -X, the way that the newcomer will sail."""
    sign = Model().flat([(-7.4, 0), (-3.4, -3), (-3.4, 3)], 0, WHITE)
    sign.flat(circle(4.8, 24), 0.05, WHITE).flat(circle(4, 24), 0.1, YELLOW)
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
    "Ring": Model().ring(0.92, 1, 36, 0, WHITE),
    "Disc": Model().flat(circle(1, 36), 0, WHITE),
    "Chevrons": chevrons([-1.5, 1.5], 2.2, 0, WHITE),
    "SpawnAlert": spawn_alert(),
    "Burst": burst(),
}
