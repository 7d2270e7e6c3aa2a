#!/usr/bin/env python3
"""Draws the grater's metal face, assets/textures/grater.png: brushed steel with rows of raised cutting holes."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_textures import OUT, write_png  # noqa: E402

WIDTH, HEIGHT = 64, 192
ROWS, COLUMNS = 12, 4


def steel(x, y):
    # Each hole is a dark crescent with a bright lip above it, staggered row by row.
    brushed = 205 + int(10 * math.sin(y * 0.9 + x * 0.13))
    cell_w, cell_h = WIDTH / COLUMNS, HEIGHT / ROWS
    row = int(y // cell_h)
    u = (x + (cell_w / 2 if row % 2 else 0)) % cell_w - cell_w / 2
    v = y % cell_h - cell_h / 2
    d = math.hypot(u / 5.5, v / 3.5)
    if d < 1 and v < 1:
        return [60, 62, 70, 255]
    if d < 1.35 and v >= 1:
        return [250, 250, 255, 255]
    return [brushed, brushed + 4, brushed + 10, 255]


if __name__ == "__main__":
    write_png(os.path.join(OUT, "grater.png"), WIDTH, HEIGHT, steel)
