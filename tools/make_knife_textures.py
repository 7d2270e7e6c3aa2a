#!/usr/bin/env python3
"""Draws the knife station's pictures in assets/textures/: the cut face of each variant's food (cucumber,
banana, salami), laid out for the station's six pieces (each cuts into its own column of the left half,
see UvConfig)."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_textures import OUT, write_png  # noqa: E402

COLUMNS = 6
SIZE = 384
# picture -> skin, rim, flesh, core, seeds (the salami's are its specks of fat)
FACES = {
    "cucumber_infill.png": [(62, 120, 45), (150, 195, 95), (200, 228, 150), (222, 238, 185), (246, 240, 205)],
    "banana_infill.png": [(235, 200, 70), (250, 235, 170), (252, 243, 205), (245, 230, 180), (120, 95, 60)],
    "salami_infill.png": [(110, 50, 40), (150, 55, 50), (200, 65, 70), (185, 55, 60), (255, 238, 228)],
}


def seeds(rng):
    spots = []
    for column in range(COLUMNS):
        for _ in range(5):
            u = (column + rng.uniform(0.25, 0.75)) / COLUMNS * 0.5
            v = rng.uniform(0.2, 0.3)
            spots.append((u, v, rng.uniform(0, math.pi)))
    return spots


def infill(spots, colors):
    SKIN, RIM, FLESH, CORE, SEED = colors

    def pixel(x, y):
        u, v = (x + 0.5) / SIZE, (y + 0.5) / SIZE
        if u >= 0.5 or v >= 0.5:
            return (*FLESH, 255)
        cell = (u * 2 * COLUMNS) % 1.0  # across one column, 0 to 1
        edge = min(v / 0.5, 1 - v / 0.5, cell, 1 - cell)
        if edge < 0.05:
            return (*SKIN, 255)
        if edge < 0.12:
            return (*RIM, 255)
        for su, sv, turn in spots:
            du, dv = (u - su) * COLUMNS * 2, (v - sv) * 2
            a = du * math.cos(turn) + dv * math.sin(turn)
            b = -du * math.sin(turn) + dv * math.cos(turn)
            if (a / 0.16) ** 2 + (b / 0.06) ** 2 <= 1:
                return (*SEED, 255)
        return (*CORE, 255) if abs(v - 0.25) < 0.07 else (*FLESH, 255)
    return pixel


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, colors in FACES.items():
        write_png(os.path.join(OUT, name), SIZE, SIZE, infill(seeds(random.Random(7)), colors))


if __name__ == "__main__":
    main()
