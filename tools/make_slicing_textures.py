#!/usr/bin/env python3
"""Draws the guided-slicing station's pictures into assets/textures/: the skin of each variant's root
(carrot, parsnip, purple carrot) and the swipe-down hint."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_textures import OUT, write_png  # noqa: E402


SKINS = {"carrot_skin.png": (235, 125, 35), "parsnip_skin.png": (238, 222, 178),
         "purple_carrot_skin.png": (120, 40, 95)}


def root_skin(color):
    """The faint rings and flecks of a root's skin over its colour."""
    def pixel(x, y):
        ring = 0.5 + 0.5 * math.sin(y * 0.9 + 2 * math.sin(x * 0.21))
        fleck = (x * 37 + y * 91) % 53 == 0
        shade = 0.86 + 0.14 * ring - (0.18 if fleck else 0)
        return (int(color[0] * shade), int(color[1] * shade), int(color[2] * shade), 255)
    return pixel


def hint_hand(x, y):
    """A finger pressing down, with an arrow beneath it: drag downwards."""
    size = 96
    cx = size / 2
    # arrow: a shaft and a head pointing down
    if abs(x - cx) <= 4 and 22 <= y <= 40:
        return (255, 255, 255, 230)
    if 6 <= y <= 22 and abs(x - cx) <= (y - 6) * 0.9:
        return (255, 255, 255, 230)
    # the finger and the hand behind it
    finger = abs(x - cx) <= 9 and 44 <= y <= 80 or math.hypot(x - cx, y - 80) <= 9
    palm = abs(x - cx - 6) <= 20 and 44 <= y <= 64 and math.hypot(x - cx - 6, y - 54) <= 24
    if finger or palm:
        edge = abs(x - cx) > 7 and finger and not palm
        return (90, 60, 50, 255) if edge else (255, 224, 196, 255)
    return (0, 0, 0, 0)


if __name__ == "__main__":
    for name, color in SKINS.items():
        write_png(os.path.join(OUT, name), 64, 64, root_skin(color))
    write_png(os.path.join(OUT, "hint_hand.png"), 96, 96, hint_hand)
