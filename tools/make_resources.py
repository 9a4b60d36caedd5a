#!/usr/bin/env python3
"""make_resources.py: draws the program's icon and synthesises its squeak.

Writes resources/vextari.ico (one 32 x 32 image, 32 bits with an AND mask)
and resources/squeak.wav (PCM, mono, 22050 Hz, 8-bit unsigned, 685 samples).
Both files are committed; run this again only to change them.
"""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "resources")


def inside_piece(x, y):
    """A jigsaw piece: a square body with a knob on the right and the top,
    and a socket cut into the left side."""
    cx, cy = x + 0.5, y + 0.5
    in_body = 5 <= cx <= 23 and 9 <= cy <= 27
    knob_right = (cx - 26) ** 2 + (cy - 18) ** 2 <= 16
    knob_top = (cx - 14) ** 2 + (cy - 6) ** 2 <= 16
    socket_left = (cx - 6) ** 2 + (cy - 18) ** 2 <= 9
    return (in_body or knob_right or knob_top) and not socket_left


def icon_pixel(x, y):
    """Colour (b, g, r, a) of icon pixel x, y counted from the top left."""
    if not inside_piece(x, y):
        return (0, 0, 0, 0)
    edge = any(not inside_piece(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
    if edge:
        return (24, 24, 24, 255)
    # A picture on the piece: sky above, hills below, a warm sun.
    if (x - 17) ** 2 + (y - 13) ** 2 <= 6:
        return (40, 200, 250, 255)
    if y > 20 - 3 * math.sin(x / 5.0):
        return (60, 150, 70, 255)
    return (230, 170, 90, 255)


def write_icon(path):
    size = 32
    rows = []
    for y in range(size - 1, -1, -1):  # bottom-up
        rows.append(b"".join(bytes(icon_pixel(x, y)) for x in range(size)))
    xor = b"".join(rows)
    mask_rows = []
    for y in range(size - 1, -1, -1):
        bits = 0
        for x in range(size):
            if icon_pixel(x, y)[3] == 0:
                bits |= 1 << (31 - x)
        mask_rows.append(struct.pack(">I", bits))
    and_mask = b"".join(mask_rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
    image = header + xor + and_mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), 22)
    with open(path, "wb") as f:
        f.write(directory + image)


def write_squeak(path):
    count = 685
    rate = 22050
    samples = bytearray()
    phase = 0.0
    for i in range(count):
        t = i / count
        frequency = 2200 + 1800 * t  # a short rising chirp
        phase += 2 * math.pi * frequency / rate
        envelope = math.sin(math.pi * t) ** 0.6
        samples.append(128 + round(30 * envelope * math.sin(phase)))
    assert min(samples) >= 98 and max(samples) <= 169
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate, 1, 8)
    data = bytes(samples) + b"\x00"  # an odd chunk gets its pad byte
    body = b"WAVE" + b"fmt " + struct.pack("<I", 16) + fmt + b"data" + struct.pack("<I", count) + data
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)


if __name__ == "__main__":
    write_icon(os.path.join(RESOURCES, "vextari.ico"))
    write_squeak(os.path.join(RESOURCES, "squeak.wav"))
