#!/usr/bin/env python3
"""Draws the buttons' pictures in assets/textures/: the rounded face every button is tinted from, and the
white icons of start, done, next day, next and retry. Shapes are distance fields, so edges are smooth."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_textures import write_png, OUT  # noqa: E402

FACE = (480, 180)  # twice the buttons' 240 x 90, so the face is sharp on large screens
ICON = 96


def coverage(distance):
    """Distance in pixels to a shape's edge, negative inside, to how much of the pixel it covers."""
    return max(0.0, min(1.0, 0.5 - distance))


def rounded_box(x, y, cx, cy, hw, hh, r):
    qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def segment(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def face(x, y):
    """White so the button's colour tints it; a darker lip along the bottom and a soft gloss on top."""
    w, h = FACE
    px, py = x + 0.5, y + 0.5
    outer = rounded_box(px, py, w / 2, h / 2, w / 2 - 2, h / 2 - 2, 40)
    alpha = coverage(outer)
    if alpha == 0:
        return (0, 0, 0, 0)
    top = rounded_box(px, py, w / 2, h / 2 + 7, w / 2 - 8, h / 2 - 15, 34)
    if top > 0:
        shade = 0.66  # the lip, the button's edge seen from the front
    else:
        rim = min(1.0, -top / 6)
        shade = 0.9 + 0.1 * rim
        shade += 0.08 * max(0.0, (py - h * 0.62) / (h * 0.38))  # gloss towards the top
    if outer > -3:
        shade *= 0.8  # a thin outline, so a light button still shows on a light wall
    v = int(255 * min(1.0, shade))
    return (v, v, v, int(255 * alpha))


def icon(shape):
    """White on clear, with a thin dark edge so it reads on any button colour."""
    def pixel(x, y):
        d = shape(x + 0.5, y + 0.5)
        body, edge = coverage(d), coverage(d - 3)
        if edge == 0:
            return (0, 0, 0, 0)
        v = int(255 * body + 60 * (1 - body))
        return (v, v, v, int(255 * max(body, 0.35 * edge)))
    return pixel


def play(x, y):
    """A triangle pointing right, its corners rounded."""
    corners = [(30, 18), (30, 78), (80, 48)]
    inside = all((bx - ax) * (y - ay) - (by - ay) * (x - ax) <= 0
                 for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]))
    edge = min(segment(x, y, *a, *b) for a, b in zip(corners, corners[1:] + corners[:1]))
    return (-edge if inside else edge) - 4


def check(x, y):
    return min(segment(x, y, 18, 50, 40, 26), segment(x, y, 40, 26, 80, 70)) - 8


def arrow(x, y):
    shaft = segment(x, y, 16, 48, 70, 48)
    head = min(segment(x, y, 80, 48, 56, 72), segment(x, y, 80, 48, 56, 24))
    return min(shaft, head) - 7


def sun(x, y):
    """The next day: a sun with its rays."""
    c = 48
    body = math.hypot(x - c, y - c) - 17
    rays = min(segment(x, y, c + 26 * math.cos(a), c + 26 * math.sin(a), c + 40 * math.cos(a), c + 40 * math.sin(a))
               for a in (k * math.pi / 4 for k in range(8))) - 4
    return min(body, rays)


def retry(x, y):
    """Three quarters of a ring, an arrow head at its open end."""
    c, r = 48, 28
    angle = math.atan2(y - c, x - c)
    on_arc = not (0 < angle < math.pi / 2)  # the gap is the upper right quarter
    ring = abs(math.hypot(x - c, y - c) - r) - 7 if on_arc else min(
        math.hypot(x - c - r, y - c), math.hypot(x - c, y - c - r)) - 7
    tip = (c + r, c + 22)
    head = min(segment(x, y, *tip, c + r - 18, c + 2), segment(x, y, *tip, c + r + 18, c + 2)) - 7
    return min(ring, head)


ICONS = {"start": play, "done": check, "next_day": sun, "next": arrow, "retry": retry}

if __name__ == "__main__":
    write_png(os.path.join(OUT, "button.png"), *FACE, face)
    for name, shape in ICONS.items():
        write_png(os.path.join(OUT, f"icon_{name}.png"), ICON, ICON, icon(shape))
