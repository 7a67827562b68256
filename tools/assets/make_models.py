#!/usr/bin/python3
"""Writes content/resources/Models. Needs python3-numpy."""

from pathlib import Path

import markers
import scenery
import vessels

FOLDER = Path(__file__).resolve().parents[2] / "content/resources/Models"

if __name__ == "__main__":
    for name, model in (vessels.MODELS | markers.MODELS | scenery.MODELS).items():
        model.write(FOLDER / f"{name}.obj")
        print(f"{len(model.triangles):5} triangles  {name}")
