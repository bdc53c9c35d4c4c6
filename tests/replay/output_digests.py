#!/usr/bin/env python3
"""The digest of each replay output, one `sha256  path` line per file, in
the order given: the file's bytes, except for PNG pictures, whose digest is
that of their decoded pixels. A headless shot is the same picture on every
machine, but each machine's PNG encoder may compress it differently.

usage: output_digests.py FILE...
"""
import hashlib
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


class NotAPicture(Exception):
    pass


def chunks(data):
    at = len(SIGNATURE)
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if len(body) != length:
            raise NotAPicture("a chunk is cut short")
        yield kind, body
        at += 12 + length
        if kind == b"IEND":
            return
    raise NotAPicture("no IEND chunk")


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfilter(raw, height, stride, step):
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        if len(line) != stride:
            raise NotAPicture("pixel data cut short")
        at += 1 + stride
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up = previous[i]
            upper_left = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                line[i] = (line[i] + paeth(left, up, upper_left)) & 0xFF
            elif kind != 0:
                raise NotAPicture("unknown row filter %d" % kind)
        rows.append(line)
        previous = line
    return rows


def samples(line, depth, count):
    """`count` samples of `depth` bits from a row, as 8-bit values."""
    if depth == 8:
        return list(line[:count])
    if depth == 16:
        return [line[2 * i] for i in range(count)]
    per_byte, mask = 8 // depth, (1 << depth) - 1
    return [(line[i // per_byte] >> (8 - depth * (i % per_byte + 1))) & mask for i in range(count)]


def rgba_pixels(data):
    """The picture as width, height and 8-bit red, green, blue, alpha rows."""
    if not data.startswith(SIGNATURE):
        raise NotAPicture("no PNG signature")
    header, palette, alpha, compressed = None, None, None, bytearray()
    for kind, body in chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"tRNS":
            alpha = body
        elif kind == b"IDAT":
            compressed += body
    if header is None:
        raise NotAPicture("no IHDR chunk")
    width, height, depth, colour, _, _, interlace = header
    if colour not in CHANNELS or interlace != 0:
        raise NotAPicture("colour type %d, interlace %d" % (colour, interlace))
    channels = CHANNELS[colour]
    stride = (width * channels * depth + 7) // 8
    step = max(1, channels * depth // 8)
    rows = unfilter(zlib.decompress(bytes(compressed)), height, stride, step)
    out = bytearray()
    for line in rows:
        values = samples(line, depth, width * channels)
        for x in range(width):
            v = values[x * channels:(x + 1) * channels]
            if colour == 3:
                index = v[0]
                r, g, b = palette[index]
                a = alpha[index] if alpha is not None and index < len(alpha) else 255
            elif colour in (0, 4):
                grey = v[0] * 255 // ((1 << depth) - 1) if depth < 8 else v[0]
                r = g = b = grey
                a = v[1] if colour == 4 else 255
            else:
                r, g, b = v[0], v[1], v[2]
                a = v[3] if colour == 6 else 255
            out += bytes((r, g, b, a))
    return width, height, bytes(out)


def digest(path):
    with open(path, "rb") as f:
        data = f.read()
    if path.endswith(".png"):
        try:
            width, height, pixels = rgba_pixels(data)
            data = b"RGBA8 %d %d\n" % (width, height) + pixels
        except (NotAPicture, zlib.error, struct.error, IndexError, TypeError) as error:
            print("output_digests: %s: %s" % (path, error), file=sys.stderr)
    return hashlib.sha256(data).hexdigest()


def main():
    for path in sys.argv[1:]:
        print("%s  %s" % (digest(path), path))


if __name__ == "__main__":
    main()
