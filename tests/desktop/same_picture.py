#!/usr/bin/env python3
"""Checks that a window shows the frame of a screenshot: an XWD dump of the
window (24-bit, as Xvfb gives it) against the program's own PNG screenshot
of the frame (640x480, 8-bit RGB). The frame is letterboxed at 4:3 in the
window; each window pixel of the frame must show the frame pixel under its
centre (nearest neighbour), the bars must be black.

usage: same_picture.py SHOT.png WINDOW.xwd [TOLERANCE]
TOLERANCE is the share of the frame's window pixels that may show a
neighbouring frame pixel instead (a GPU's float arithmetic may round a
centre that lies right on an edge either way); 0 by default. Prints what
differs and exits 1 when the pictures differ.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from output_digests import NotAPicture, rgba_pixels  # noqa: E402 (found through the path above)

FRAME_W, FRAME_H = 640, 480


def read_png(path):
    """The PNG's rows as lists of (r, g, b)."""
    try:
        with open(path, "rb") as f:
            width, height, pixels = rgba_pixels(f.read())
    except (OSError, NotAPicture, ValueError) as e:
        sys.exit(f"{path}: not a picture this can read ({e})")
    rows = [[tuple(pixels[(y * width + x) * 4:(y * width + x) * 4 + 3]) for x in range(width)] for y in range(height)]
    return width, height, rows


def read_xwd(path):
    """The dump's size and a function giving the (r, g, b) of a pixel."""
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    depth, width, height = fields[3], fields[4], fields[5]
    byte_order, bits, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14], fields[15], fields[16]
    if depth != 24 or bits not in (24, 32):
        sys.exit(f"{path}: not a 24-bit dump")
    # The picture is the dump's last bytes (after the header, the window's
    # name and the colour map).
    pixels = data[len(data) - height * bytes_per_line:]
    step = bits // 8

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = [(m, shift(m)) for m in (red_mask, green_mask, blue_mask)]

    def pixel(x, y):
        at = y * bytes_per_line + x * step
        word = int.from_bytes(pixels[at:at + step], "little" if byte_order == 0 else "big")
        return tuple((word & m) >> s for m, s in shifts)

    return width, height, pixel


def frame_place(width, height):
    """The frame's rectangle in a window: the largest 4:3 box, centred."""
    if width * FRAME_H <= height * FRAME_W:
        w, h = width, width * FRAME_H // FRAME_W
    else:
        w, h = height * FRAME_W // FRAME_H, height
    return (width - w) // 2, (height - h) // 2, w, h


def under_centre(at, outputs, frame):
    return ((2 * at + 1) * frame - 1) // (2 * outputs)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    tolerance = float(sys.argv[3]) if len(sys.argv) == 4 else 0.0
    shot_w, shot_h, shot = read_png(sys.argv[1])
    if (shot_w, shot_h) != (FRAME_W, FRAME_H):
        sys.exit(f"{sys.argv[1]}: {shot_w}x{shot_h}, not {FRAME_W}x{FRAME_H}")
    width, height, pixel = read_xwd(sys.argv[2])
    left, top, w, h = frame_place(width, height)
    wrong, bars, first = 0, 0, None
    for y in range(height):
        for x in range(width):
            seen = pixel(x, y)
            if left <= x < left + w and top <= y < top + h:
                fx = under_centre(x - left, w, FRAME_W)
                fy = under_centre(y - top, h, FRAME_H)
                if seen != shot[fy][fx]:
                    wrong += 1
                    first = first or (x, y, seen, shot[fy][fx])
            elif seen != (0, 0, 0):
                bars += 1
    share = wrong / (w * h)
    print(f"{width}x{height} window, frame at {left},{top} {w}x{h}: "
          f"{wrong} frame pixels differ ({share:.4%}), {bars} bar pixels not black")
    if first:
        print(f"first difference at {first[0]},{first[1]}: window {first[2]}, frame {first[3]}")
    sys.exit(0 if share <= tolerance and bars == 0 else 1)


if __name__ == "__main__":
    main()
