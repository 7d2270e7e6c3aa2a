#!/usr/bin/env python3
"""Draws the gesture hint's pictures into assets/textures/: a pointing hand, its fingertip at the top
(gesture_hand.png, the fingertip at 48 % across and 94 % up), and the ring it leaves where it presses
(gesture_ring.png)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_textures import OUT, write_png  # noqa: E402

SIZE = 128
SKIN = (255, 222, 190)
NAIL = (255, 238, 228)
CUFF = (70, 120, 200)
LINE = (70, 45, 35)
OUTLINE = 3.0


def capsule(px, py, ax, ay, bx, by, r):
    """Distance from the point to a capsule round the segment a-b, negative inside."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy) - r


def box(px, py, x0, y0, x1, y1, r):
    """Distance to a rounded rectangle, negative inside."""
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def hand(px, py):
    finger = capsule(px, py, 62, 62, 62, 110, 11)
    knuckles = min(capsule(px, py, 80, 56, 80, 66, 10), capsule(px, py, 96, 52, 96, 60, 9),
                   capsule(px, py, 108, 44, 108, 50, 8))
    palm = box(px, py, 46, 14, 112, 66, 16)
    thumb = capsule(px, py, 52, 34, 32, 58, 9)
    return min(finger, knuckles, palm, thumb)


def cuff(px, py):
    return box(px, py, 50, -10, 108, 20, 6)


def hand_pixel(x, y):
    px, py = x + 0.5, y + 0.5
    body, sleeve = hand(px, py), cuff(px, py)
    shape = min(body, sleeve)
    if shape <= 0:
        if sleeve <= 0 and sleeve < body + 2:
            return (*CUFF, 255)
        if math.hypot(px - 62, py - 112) <= 6:
            return (*NAIL, 255)
        crease = abs(px - 70) < 1 and 42 < py < 60 or abs(py - 66) < 1 and 68 < px < 104
        return (*LINE, 255) if crease else (*SKIN, 255)
    if shape <= OUTLINE:
        return (*LINE, 255)
    if min(hand(px - 3, py + 4), cuff(px - 3, py + 4)) <= OUTLINE:  # a soft shadow, down and right
        return (0, 0, 0, 70)
    return (0, 0, 0, 0)


def ring_pixel(x, y):
    d = abs(math.hypot(x + 0.5 - 48, y + 0.5 - 48) - 38)
    alpha = max(0.0, 1 - d / 5)
    return (255, 255, 255, int(230 * alpha))


if __name__ == "__main__":
    write_png(os.path.join(OUT, "gesture_hand.png"), SIZE, SIZE, hand_pixel)
    write_png(os.path.join(OUT, "gesture_ring.png"), 96, 96, ring_pixel)
