"""Flat-shaded, vertex-coloured models, put together from a few solids and written as OBJ files.

Y is up, the water is at y = 0 and a model faces along +X. An outline is a list of (x, z) points.
"""

import math

import numpy as np


def rgb(code):
    return np.array([int(code[i:i + 2], 16) / 255 for i in (1, 3, 5)])


def grey(value):
    """For the faces that the game tints."""
    return np.full(3, value)


def rectangle(length, width, x=0.0, z=0.0):
    return [(x + i * length / 2, z + j * width / 2) for i, j in [(-1, -1), (1, -1), (1, 1), (-1, 1)]]


def polar(radius, degrees, x=0.0, z=0.0):
    return x + radius * math.cos(math.radians(degrees)), z + radius * math.sin(math.radians(degrees))


def circle(radius, sides, x=0.0, z=0.0, turn=0.0):
    return [polar(radius, turn + 360 * i / sides, x, z) for i in range(sides)]


def at(y, outline):
    """The outline as a ring of points at a height."""
    return [(x, y, z) for x, z in outline]


class Model:
    def __init__(self):
        self.triangles = []  # (corners, normal, one colour or one for each corner)

    def face(self, points, colour, towards=(0, 1, 0)):
        """A convex polygon, whose normal is the one on the side of `towards`."""
        points = np.array(points, dtype=float)
        normal = sum(np.cross(a, b) for a, b in zip(points, np.roll(points, -1, axis=0)))
        if np.linalg.norm(normal) < 1e-6:
            return self
        normal /= np.linalg.norm(normal) * (1 if np.dot(normal, towards) >= 0 else -1)
        for i in range(1, len(points) - 1):
            corners = points[[0, i, i + 1]]
            if np.linalg.norm(np.cross(corners[1] - corners[0], corners[2] - corners[0])) > 1e-6:
                self.triangles.append((corners, normal, colour))
        return self

    def cloth(self, points, colour):
        """A polygon that shows from both sides."""
        return self.face(points, colour, (1, 2, 3)).face(points, colour, (-1, -2, -3))

    def loft(self, rings, colours, cap=None):
        """Joins rings of as many points each, with one colour for all or one for each step; `cap` closes the last."""
        rings = np.array(rings, dtype=float)
        axis = rings[-1].mean(axis=0) - rings[0].mean(axis=0)
        for step, (low, high) in enumerate(zip(rings, rings[1:])):
            colour = colours[step] if isinstance(colours, list) else colours
            middle = (low.mean(axis=0) + high.mean(axis=0)) / 2
            is_level = np.allclose(low.mean(axis=0) @ axis, high.mean(axis=0) @ axis)
            for i in range(len(low)):
                quad = np.array([low[i - 1], low[i], high[i], high[i - 1]])
                self.face(quad, colour, axis if is_level else quad.mean(axis=0) - middle)
        return self if cap is None else self.face(rings[-1], cap, axis)

    def prism(self, outline, bottom, top, colour, cap=None):
        return self.loft([at(bottom, outline), at(top, outline)], colour, colour if cap is None else cap)

    def box(self, length, width, bottom, top, colour, x=0.0, z=0.0, cap=None):
        return self.prism(rectangle(length, width, x, z), bottom, top, colour, cap)

    def lathe(self, profile, sides, colours, x=0.0, z=0.0, cap=None, turn=0.0):
        """A round solid from (radius, height) pairs."""
        return self.loft([at(y, circle(radius, sides, x, z, turn)) for radius, y in profile], colours, cap)

    def tube(self, stations, sides, colours, cap=None):
        """A bent solid from (centre, radius) pairs."""
        centres = np.array([centre for centre, _ in stations], dtype=float)
        rings = []
        for centre, along, (_, radius) in zip(centres, np.gradient(centres, axis=0), stations):
            across = np.cross(along, (0, 0, 1) if abs(along[2]) < 0.9 * np.linalg.norm(along) else (1, 0, 0))
            over = np.cross(along, across)
            rings.append([centre + a * across / np.linalg.norm(across) + b * over / np.linalg.norm(over)
                          for a, b in circle(radius, sides, turn=180 / sides)])
        return self.loft(rings, colours, cap)

    def beam(self, start, end, thickness, colour):
        return self.tube([(start, thickness * 0.7), (end, thickness * 0.7)], 4, colour, colour)

    def flat(self, outline, y, colour):
        return self.face(at(y, outline), colour)

    def band(self, one, other, y, colour):
        """A flat strip between two lines of as many points."""
        for i in range(1, len(one)):
            self.flat([one[i - 1], one[i], other[i], other[i - 1]], y, colour)
        return self

    def add(self, other, offset=(0, 0, 0), turn=0.0, scale=1.0):
        """Adds another model, turned from +X towards +Z."""
        cos, sin = polar(1, turn)
        rotation = np.array([[cos, 0, sin], [0, 1, 0], [-sin, 0, cos]])
        self.triangles += [(corners * scale @ rotation + offset, normal @ rotation, colour)
                           for corners, normal, colour in other.triangles]
        return self

    def write(self, path):
        def text(values):
            return " ".join(f"{round(value, 3) + 0:g}" for value in values)

        vertices, normals, faces = {}, {}, []
        for corners, normal, colour in self.triangles:
            n = normals.setdefault(text(normal), len(normals) + 1)
            coloured = np.hstack([corners, np.broadcast_to(colour, (3, 3))])
            indices = [vertices.setdefault(text(corner), len(vertices) + 1) for corner in coloured]
            faces.append("f " + " ".join(f"{v}//{n}" for v in indices))
        lines = ["# Written by tools/assets/make_models.py", *(f"v {v}" for v in vertices),
                 *(f"vn {n}" for n in normals)]
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text("\n".join(lines + faces) + "\n")
