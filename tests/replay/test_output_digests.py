#!/usr/bin/env python3
"""output_digests.py gives one digest to one picture however its PNG is
encoded: every row filter, every colour type and depth a picture can be
written in, zlib's levels; and a picture that differs by one pixel gets
another digest. The encoder here is the test's own.

usage: test_output_digests.py
"""
import os
import random
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def predictor(a, b, c):
    estimate = a + b - c
    da, db, dc = abs(estimate - a), abs(estimate - b), abs(estimate - c)
    return a if da <= db and da <= dc else (b if db <= dc else c)


def filtered(rows, step, choose):
    out, previous = bytearray(), bytearray(len(rows[0]))
    for y, row in enumerate(rows):
        kind = choose(y)
        line = bytearray()
        for i, value in enumerate(row):
            a = row[i - step] if i >= step else 0
            b = previous[i]
            c = previous[i - step] if i >= step else 0
            guess = [0, a, b, (a + b) // 2, predictor(a, b, c)][kind]
            line.append((value - guess) & 0xFF)
        out += bytes([kind]) + line
        previous = row
    return bytes(out)


def png(width, height, depth, colour, rows, step, choose, level=6, extra=b""):
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 0)
    data = zlib.compress(filtered(rows, step, choose), level)
    half = len(data) // 2  # the data split over two IDAT chunks
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra + chunk(b"IDAT", data[:half]) +
            chunk(b"IDAT", data[half:]) + chunk(b"IEND", b""))


def digest(data):
    with tempfile.NamedTemporaryFile(suffix=".png", delete=False) as f:
        f.write(data)
    try:
        out = subprocess.run([sys.executable, os.path.join(HERE, "output_digests.py"), f.name],
                             check=True, capture_output=True, text=True)
        # A picture the decoder cannot read is digested by its bytes: a miss.
        return out.stdout.split()[0] if out.stderr == "" else "unreadable: " + out.stderr
    finally:
        os.unlink(f.name)


def main():
    rng = random.Random(7)
    width, height = 13, 7
    # A picture of eight colours, so that it fits a palette too.
    colours = [(rng.randrange(256), rng.randrange(256), rng.randrange(256)) for _ in range(8)]
    indices = [[rng.randrange(8) for _ in range(width)] for _ in range(height)]
    rgb = [bytearray(b for i in row for b in colours[i]) for row in indices]
    rgba = [bytearray(b for i in row for b in colours[i] + (255,)) for row in indices]
    rgb16 = [bytearray(b for i in row for c in colours[i] for b in (c, rng.randrange(256))) for row in indices]
    packed4 = [bytearray((row[x] << 4 | (row[x + 1] if x + 1 < width else 0)) for x in range(0, width, 2))
               for row in indices]
    palette = chunk(b"PLTE", bytes(b for c in colours for b in c))
    reference = digest(png(width, height, 8, 2, rgb, 3, lambda y: 0))
    variants = {"filter %d" % k: png(width, height, 8, 2, rgb, 3, lambda y, k=k: k) for k in range(5)}
    variants["filters mixed"] = png(width, height, 8, 2, rgb, 3, lambda y: (y * 3) % 5)
    variants["zlib level 0"] = png(width, height, 8, 2, rgb, 3, lambda y: 4, level=0)
    variants["zlib level 9"] = png(width, height, 8, 2, rgb, 3, lambda y: 1, level=9)
    variants["RGBA, opaque"] = png(width, height, 8, 6, rgba, 4, lambda y: y % 5)
    variants["16-bit RGB"] = png(width, height, 16, 2, rgb16, 6, lambda y: y % 5)
    variants["8-bit palette"] = png(width, height, 8, 3, [bytearray(r) for r in indices], 1, lambda y: y % 5,
                                    extra=palette)
    variants["4-bit palette"] = png(width, height, 4, 3, packed4, 1, lambda y: 4, extra=palette)
    failures = [name for name, data in variants.items() if digest(data) != reference]
    changed = [bytearray(r) for r in rgb]
    changed[3][5] ^= 1
    if digest(png(width, height, 8, 2, changed, 3, lambda y: 0)) == reference:
        failures.append("a pixel changed, the digest did not")
    for name in failures:
        print("FAIL: %s" % name)
    print("%d encodings of one picture, %d digests differ" % (len(variants), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
