#!/usr/bin/env python3
"""Draws the shop's room in assets/textures/: the striped wallpaper above a panelled dado, the floor tiles and
the window with the sky behind it. Sizes follow the room of tools/level/scene.py (one picture per face)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_textures import write_png, OUT  # noqa: E402

WALL = (1920, 256)   # the back wall, 60 x 8 units: 32 texels a unit
FLOOR = (1536, 512)  # the floor, 60 x 20 units, in tiles of half a unit
WINDOW = (192, 160)
DADO = 1.1 / 8       # the panelling's top, as a share of the wall's height


def wall(x, y):
    v = y / WALL[1]
    if v < DADO:
        panel = (x % 48) < 3 or y < 4 or y > DADO * WALL[1] - 5  # boards between grooves, a rail on top
        shade = 0.78 if panel else 0.92 + 0.04 * math.sin(x * 0.7)
        return (int(150 * shade), int(104 * shade), int(70 * shade), 255)
    stripe = 0.5 + 0.5 * math.cos(x / 16 * math.pi)
    sprig = (x % 32 - 16) ** 2 + (y % 40 - 20) ** 2 < 5 and (x // 32 + y // 40) % 2 == 0
    r, g, b = 250 - 10 * stripe, 232 - 14 * stripe, 204 - 16 * stripe
    if sprig:
        r, g, b = 200, 190, 150
    return (int(r), int(g), int(b), 255)


def floor(x, y):
    tile = 12.8
    tx, ty = int(x // tile), int(y // tile)
    fx, fy = x - tx * tile, y - ty * tile
    if fx < 1 or fy < 1:
        return (120, 92, 72, 255)  # the grout
    light = (tx + ty) % 2 == 0
    grain = 0.03 * math.sin(tx * 12.9898 + ty * 78.233)  # a little unevenness from tile to tile
    base = (206, 150, 108) if light else (182, 122, 88)
    return tuple(int(c * (1 + grain)) for c in base) + (255,)


def window(x, y):
    w, h = WINDOW
    frame = x < 10 or x >= w - 10 or y < 12 or y >= h - 10 or abs(x - w / 2) < 4 or abs(y - h * 0.55) < 3
    if frame:
        return (245, 245, 240, 255)
    v = y / h
    sky = (int(150 + 80 * v), int(200 + 40 * v), 245)
    hill = y < 48 + 14 * math.sin(x / 30) + 6 * math.sin(x / 11)
    if hill:
        return (110, 170, 95, 255)
    cloud = min(math.hypot((x - 60) / 26, (y - 118) / 10), math.hypot((x - 140) / 20, (y - 100) / 8))
    if cloud < 1:
        return (255, 255, 255, 255)
    return sky + (255,)


if __name__ == "__main__":
    write_png(os.path.join(OUT, "room_wall.png"), *WALL, wall)
    write_png(os.path.join(OUT, "room_floor.png"), *FLOOR, floor)
    write_png(os.path.join(OUT, "room_window.png"), *WINDOW, window)
