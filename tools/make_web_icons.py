#!/usr/bin/env python3
"""Draws the page's icons in web/icons/: a turned wooden spindle on the workshop's green, full bleed
so a phone may cut it to any mask (the spindle keeps inside the middle four fifths)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_textures import write_png  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "web", "icons")
SIZES = (32, 192, 512)
BACKGROUND = (46, 110, 64)
WOOD_LIGHT = (236, 190, 120)
WOOD_DARK = (176, 116, 58)


def spindle_radius(v):
    """The turned profile's half width at height v (0 to 1 inside the spindle's length)."""
    foot = 0.16 * math.exp(-((v - 0.08) / 0.07) ** 2)
    belly = 0.2 * math.exp(-((v - 0.42) / 0.16) ** 2)
    bead = 0.11 * math.exp(-((v - 0.8) / 0.05) ** 2)
    return 0.05 + max(foot, belly, bead)


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def icon(size):
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        top, bottom = 0.88, 0.12
        along = (v - bottom) / (top - bottom)
        if 0 <= along <= 1:
            r = spindle_radius(along) * 0.9
            edge = (r - abs(u - 0.5)) * size  # pixels inside the outline
            if edge > -0.5:
                cover = min(1.0, edge + 0.5)
                shade = 0.5 + 0.5 * math.cos(math.pi * (u - 0.5) / max(r, 1e-3))  # round in the light
                grain = 0.5 + 0.5 * math.sin(along * 90 + math.sin(u * 40) * 0.6)
                wood = mix(WOOD_DARK, WOOD_LIGHT, min(1.0, 0.25 + 0.65 * shade + 0.1 * grain))
                return (*mix(BACKGROUND, wood, cover), 255)
        glow = max(0.0, 1 - math.hypot(u - 0.5, v - 0.55) * 1.6)
        return (*mix(BACKGROUND, (80, 150, 92), glow * 0.6), 255)

    return pixel


def main():
    os.makedirs(OUT, exist_ok=True)
    for size in SIZES:
        write_png(os.path.join(OUT, f"whittle-{size}.png"), size, size, icon(size))


if __name__ == "__main__":
    main()
