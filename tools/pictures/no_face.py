#!/usr/bin/env python3
"""Draws the no-face picture (64 x 80): a grey silhouette of head and shoulders.

    tools/pictures/no_face.py resources/pictures/no_face.png
"""
import struct
import sys
import zlib

WIDTH, HEIGHT = 64, 80
BACKGROUND = (0xD8, 0xD4, 0xCC)
FIGURE = (0x9A, 0x96, 0x90)
EDGE = (0x80, 0x7C, 0x76)


def inside(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def colour(x, y):
    if x in (0, WIDTH - 1) or y in (0, HEIGHT - 1):
        return EDGE
    head = inside(x + 0.5, y + 0.5, 32, 31, 12, 15)
    shoulders = inside(x + 0.5, y + 0.5, 32, 82, 27, 26)
    return FIGURE if head or shoulders else BACKGROUND


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png():
    rows = b"".join(
        b"\0" + bytes(c for x in range(WIDTH) for c in colour(x, y)) for y in range(HEIGHT))
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(png())
