#!/usr/bin/env python3
"""Draws the game's small interface pictures as PNG files in assets/textures/ (no libraries needed)."""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "textures")


def write_png(path, width, height, pixel):
    rows = b""
    for y in range(height):
        rows += b"\x00" + b"".join(bytes(pixel(x, height - 1 - y)) for x in range(width))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def disc(cx, cy, r, x, y):
    return math.hypot(x - cx, y - cy) <= r


def phone(x, y, crossed):
    """A phone with shake marks; crossed out when vibration is off."""
    size = 64
    c = size / 2
    if crossed and abs((x - c) - (y - c)) < 3 and 8 < x < 56:
        return (200, 40, 40, 255)
    body = 22 <= x <= 42 and 12 <= y <= 52
    screen = 25 <= x <= 39 and 17 <= y <= 45
    if body and not screen:
        return (60, 60, 70, 255)
    if screen:
        return (150, 200, 230, 255)
    for side in (-1, 1):
        for k in (0, 1):
            dx = c + side * (16 + 5 * k)
            if abs(x - dx) < 1.5 and 22 + 4 * k <= y <= 42 - 4 * k:
                return (60, 60, 70, 255) if not crossed else (140, 140, 150, 255)
    return (0, 0, 0, 0)


def speaker(x, y, crossed):
    """A loudspeaker with two sound waves; crossed out, without its waves, when sound is off."""
    c = 32
    if crossed and abs((x - c) - (y - c)) < 3 and 8 < x < 56:
        return (200, 40, 40, 255)
    box = 12 <= x <= 22 and 24 <= y <= 40
    cone = 22 <= x <= 34 and abs(y - c) <= 8 + (x - 22)
    if box or cone:
        return (60, 60, 70, 255)
    if not crossed and x > 36:
        d = math.hypot(x - 30, y - c)
        if abs(y - c) < (x - 30) * 1.1 and (abs(d - 12) < 1.8 or abs(d - 20) < 1.8):
            return (60, 60, 70, 255)
    return (0, 0, 0, 0)


def cross(x, y):
    """The close button's mark: a bold x on a round face."""
    c = 32
    if math.hypot(x - c + 0.5, y - c + 0.5) > 30:
        return (0, 0, 0, 0)
    u, v = x - c + 0.5, y - c + 0.5
    if (abs(u - v) < 5 or abs(u + v) < 5) and abs(u) < 15 and abs(v) < 15:
        return (255, 255, 255, 255)
    return (200, 80, 70, 255)


def gear(x, y):
    c = 32
    d = math.hypot(x - c, y - c)
    a = math.atan2(y - c, x - c)
    outer = 24 + (4 if math.cos(8 * a) > 0.2 else 0)
    if d <= outer and d >= 9:
        return (70, 70, 80, 255)
    return (0, 0, 0, 0)


def bubble(x, y):
    """A thought bubble with a plate of food, the customer's order."""
    if disc(64, 72, 50, x, y) or disc(30, 18, 9, x, y) or disc(16, 6, 5, x, y):
        if disc(64, 66, 30, x, y) and not disc(64, 66, 22, x, y):
            return (220, 220, 230, 255)
        if disc(64, 70, 14, x, y):
            return (200, 130, 60, 255)
        if disc(50, 62, 8, x, y):
            return (120, 180, 60, 255)
        return (255, 255, 255, 240)
    return (0, 0, 0, 0)


def dot(x, y):
    """A round marker with a soft rim."""
    d = math.hypot(x - 31.5, y - 31.5)
    if d > 30:
        return (0, 0, 0, 0)
    shade = 255 if d < 24 else 215
    return (shade, shade, shade, 255)


def rings(x, y):
    """The inside of a cut piece: pale wood with growth rings round its middle."""
    r = math.hypot(x - 63.5, y - 63.5) / 64
    if r > 0.15 and math.fmod(r, 0.2) < 0.035:
        return (190, 140, 80, 255)
    return (250, 236, 190, 255)


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, "vibration_on.png"), 64, 64, lambda x, y: phone(x, y, False))
    write_png(os.path.join(OUT, "vibration_off.png"), 64, 64, lambda x, y: phone(x, y, True))
    write_png(os.path.join(OUT, "sound_on.png"), 64, 64, lambda x, y: speaker(x, y, False))
    write_png(os.path.join(OUT, "sound_off.png"), 64, 64, lambda x, y: speaker(x, y, True))
    write_png(os.path.join(OUT, "close.png"), 64, 64, cross)
    write_png(os.path.join(OUT, "settings.png"), 64, 64, gear)
    write_png(os.path.join(OUT, "order_bubble.png"), 128, 128, bubble)
    write_png(os.path.join(OUT, "dot.png"), 64, 64, dot)
    write_png(os.path.join(OUT, "rings.png"), 128, 128, rings)


if __name__ == "__main__":
    main()
