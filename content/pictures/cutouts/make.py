#!/usr/bin/env python3
"""Cuts two backdrops into the parts of the jigsaw and the tiles of the sliding picture. Needs ffmpeg."""

import re
import subprocess
import tempfile
from pathlib import Path

FOLDER = Path(__file__).resolve().parent
COLUMNS, ROWS = 3, 2
# In the backdrop's own pixels: a cell's side, and the room around a part for its knobs.
CELL, MARGIN = 460, 115
LEFT, TOP = 110, 20
PIXELS_PER_CELL = 208
# Half a knob, from the side's end to its tip, as cubic curves in (along, outwards).
KNOB = [(0.2, 0), (0.3, -0.02), (0.4, 0), (0.47, 0.03), (0.3, 0.22), (0.5, 0.22)]


def side(start, direction, bulge):
    """From `start` along `direction`. A knob points outwards with a bulge of 1, and inwards with -1."""
    (x, y), (dx, dy) = start, direction
    points = KNOB + [(1 - along, out) for along, out in KNOB[-2::-1]] + [(1, 0)]
    return "C" + " ".join(f"{x + CELL * (dx * along + dy * out * bulge):.1f},{y + CELL * (dy * along - dx * out * bulge):.1f}"
                          for along, out in points)


def jigsaw_outline(column, row, x, y):
    knob = 1 if (column + row) % 2 else -1
    return (f"M{x},{y}" + side((x, y), (1, 0), knob * (row > 0)) + side((x + CELL, y), (0, 1), -knob * (column < COLUMNS - 1))
            + side((x + CELL, y + CELL), (-1, 0), knob * (row < ROWS - 1)) + side((x, y + CELL), (0, -1), -knob * (column > 0)) + "Z")


def tile_outline(column, row, x, y):
    return f"M{x},{y}h{CELL}v{CELL}h-{CELL}Z"


def cut(place, name, outline, margin):
    painting = re.sub(r"</?svg[^>]*>", "", (FOLDER.parent / f"places/{place}.svg").read_text())
    span = CELL + 2 * margin
    pixels = span * PIXELS_PER_CELL // CELL
    for index in range(COLUMNS * ROWS):
        row, column = divmod(index, COLUMNS)
        x, y = LEFT + column * CELL, TOP + row * CELL
        path = outline(column, row, x, y)
        with tempfile.NamedTemporaryFile("w", suffix=".svg") as svg:
            svg.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{pixels}" height="{pixels}" '
                      f'viewBox="{x - margin} {y - margin} {span} {span}"><clipPath id="cut"><path d="{path}"/></clipPath>'
                      f'<g clip-path="url(#cut)">{painting}<path d="{path}" fill="none" stroke="#4a2f22" stroke-width="9"/></g></svg>')
            svg.flush()
            subprocess.run(["ffmpeg", "-v", "error", "-y", "-i", svg.name, "-vf", "unpremultiply=inplace=1", "-pred", "mixed",
                            "-fflags", "+bitexact", FOLDER / f"{name}{index}.png"], check=True)


cut("village", "part", jigsaw_outline, MARGIN)
cut("garden", "tile", tile_outline, 0)
