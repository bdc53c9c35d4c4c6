#!/usr/bin/env python3
"""Where a window at 1x (640x480, no bars) differs from the program's own PNG
screenshot of the frame: prints the box of the differing pixels and their
count. With --notice it exits 0 only when some differ and all of them lie in
the notices' band at the lower left (the 64 rows above the bottom edge);
with --same only when none differ.

usage: notice_region.py --notice|--same SHOT.png WINDOW.xwd
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from same_picture import read_png, read_xwd  # noqa: E402

BAND_TOP = 480 - 4 - 3 * 20


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("--notice", "--same"):
        sys.exit(__doc__)
    _, _, shot = read_png(sys.argv[2])
    width, height, pixel = read_xwd(sys.argv[3])
    if (width, height) != (640, 480):
        sys.exit(f"the window is {width}x{height}, not 640x480")
    count, box = 0, [640, 480, -1, -1]
    for y in range(480):
        row = shot[y]
        for x in range(640):
            if pixel(x, y) != row[x]:
                count += 1
                box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
    print(f"{count} pixels differ" + (f" in x {box[0]}..{box[2]}, y {box[1]}..{box[3]}" if count else ""))
    if sys.argv[1] == "--same":
        sys.exit(0 if count == 0 else 1)
    sys.exit(0 if count > 0 and box[1] >= BAND_TOP else 1)


main()
