#!/usr/bin/env python3
"""Writes the frame that win32_probe.exe shows as an 8-bit RGB PNG, each
RGB565 channel widened as the screenshots widen it (the top bits repeated
below), so that tests/desktop/same_picture.py can compare the probe's
window with it.

usage: probe_pattern.py OUT.png
"""
import struct
import sys
import zlib

W, H = 640, 480


def pattern(x, y):
    r, g, b = x * 31 // 639, y * 63 // 479, (x ^ y) & 31
    return (r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    raw = b"".join(b"\0" + bytes(c for x in range(W) for c in pattern(x, y)) for y in range(H))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")
    with open(sys.argv[1], "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
