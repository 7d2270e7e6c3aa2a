#!/usr/bin/env python3
"""Draws docs/stations.png, every station of level 1 in each of its three variants, from the pictures
that an autoplayed run takes:

    whittle --headless --autoplay --levels 3 --shots shots
    python3 tools/make_stations_picture.py shots docs/stations.png

One row per level (variant), one column per station, each shot at a third of its size. Reads and
writes PNG itself (8-bit RGB or RGBA, as the game writes them), so it needs no libraries."""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(__file__))
from make_textures import write_png  # noqa: E402

# Per station, the shot that shows its work best.
STATIONS = [("part0-arrival", "end"), ("part1-lathe", "end"), ("part2-knife", "end"), ("part3-slicing", "end"),
            ("part4-grater", "start"), ("part5-table", "end"), ("part6-finishing", "end"), ("part7-farewell", "start")]
LEVELS = 3
SHRINK = 3
GAP = 6


def read_png(path):
    """The pixels of a PNG as rows of (r, g, b) and its size."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6) or body[12] != 0:
                sys.exit(f"{path}: only 8-bit RGB or RGBA without interlacing is read")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride = zlib.decompress(idat), width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(row[x * channels:x * channels + 3]) for x in range(width)])
        previous = row
    return rows, width, height


def main(shots, out):
    tiles = []
    for level in range(1, LEVELS + 1):
        for station, moment in STATIONS:
            path = os.path.join(shots, f"level{level}-{station}-{moment}.png")
            if not os.path.exists(path):
                sys.exit(f"{path}: missing; run whittle --headless --autoplay --levels {LEVELS} --shots {shots}")
            tiles.append(read_png(path))
    tw, th = tiles[0][1] // SHRINK, tiles[0][2] // SHRINK
    cols = len(STATIONS)
    width, height = cols * tw + (cols + 1) * GAP, LEVELS * th + (LEVELS + 1) * GAP

    def pixel(x, y):
        y = height - 1 - y  # write_png counts rows from the bottom
        col, row = (x - GAP) // (tw + GAP), (y - GAP) // (th + GAP)
        tx, ty = x - GAP - col * (tw + GAP), y - GAP - row * (th + GAP)
        if x < GAP or y < GAP or tx >= tw or ty >= th or col >= cols or row >= LEVELS:
            return (40, 32, 28, 255)
        rows = tiles[row * cols + col][0]
        return rows[ty * SHRINK + SHRINK // 2][tx * SHRINK + SHRINK // 2] + (255,)

    write_png(out, width, height, pixel)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: make_stations_picture.py SHOTS_DIR OUT.png")
    main(sys.argv[1], sys.argv[2])
