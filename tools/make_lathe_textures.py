#!/usr/bin/env python3
"""Draws the lathe's pictures in assets/textures/: the wood of the blank, the target silhouette that the
brush slows down on (one per variant), and the four tool icons. The silhouettes follow the target
profiles of tools/level/stations/lathe.py, so run this again when a profile changes."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_textures import write_png, OUT  # noqa: E402
from level.stations.lathe import target_radius, FOODS, LENGTH, RADIUS, SILHOUETTE_SIZE  # noqa: E402


def wood(x, y):
    """Grain running along the blank (v), rings across it (u), warm and a little uneven."""
    u, v = x / 128, y / 128
    grain = 0.5 + 0.5 * math.sin(u * 60 + 3 * math.sin(v * 7 + u * 5))
    knot = math.exp(-((u - 0.3) ** 2 + (v - 0.6) ** 2) * 90)
    shade = 0.86 + 0.1 * grain - 0.25 * knot
    return (int(175 * shade), int(118 * shade), int(70 * shade), 255)


def silhouette(profile):
    """Column 0 at the blank's -x end; row 0 at +z (LeftTop), the last row at -z. A soft fill inside the
    target with a dark rim on its outline."""
    def pixel(col, row):
        w, h = SILHOUETTE_SIZE
        x = (col + 0.5) / w * LENGTH
        z = RADIUS - (row + 0.5) / h * 2 * RADIUS
        edge = target_radius(x / LENGTH, profile) - abs(z)
        if edge < 0:
            return (0, 0, 0, 0)
        if edge < 2 * RADIUS / h * 1.5:
            return (90, 45, 20, 255)
        return (255, 245, 220, 120)
    return pixel


def icon(kind):
    """A blade seen from above with its cutting edge at the top: flat, pointed, round or a wide scraper."""
    def pixel(x, y):
        c = 32
        back = (225, 225, 230, 255) if (x - c) ** 2 + (y - c) ** 2 <= 30 ** 2 else (0, 0, 0, 0)
        steel, handle = (95, 105, 120, 255), (150, 85, 40, 255)
        if 26 <= x <= 38 and 6 <= y <= 22:
            return handle
        top = {"flat": lambda dx: 48,
               "pointed": lambda dx: 54 - 1.6 * abs(dx),
               "round": lambda dx: 40 + math.sqrt(max(0.0, 14 ** 2 - dx ** 2)),
               "smooth": lambda dx: 46 + 2 * math.sin(dx / 2.5)}[kind]
        half = 16 if kind == "smooth" else 10
        dx = x - c
        if abs(dx) <= half and 22 < y <= top(dx):
            return steel
        return back
    return pixel


if __name__ == "__main__":
    write_png(os.path.join(OUT, "lathe_wood.png"), 128, 128, wood)
    for food in FOODS:
        write_png(os.path.join(OUT, os.path.basename(food.silhouette)), *SILHOUETTE_SIZE, silhouette(food.profile))
    for k, kind in enumerate(["flat", "pointed", "round", "smooth"]):
        write_png(os.path.join(OUT, f"lathe_brush{k}.png"), 64, 64, icon(kind))
