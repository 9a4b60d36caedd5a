#!/usr/bin/env python3
"""make_resources.py: draws the program's icon and its turn cursors and synthesises its squeak.

Writes resources/vextari.ico (one 32 x 32 image, 32 bits with an AND mask),
the three cursors that show what a right click on a tray piece turns,
resources/turn_clockwise.cur, turn_anticlockwise.cur and turn_round.cur (each
one 32 x 32 monochrome image: a black arrow with a white rim, its hot spot at
the arrow's point), and resources/squeak.wav (PCM, mono, 22050 Hz, 8-bit
unsigned, 685 samples). All are committed; run this again only to change them.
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


CURSOR_SIZE = 32


def arc(cx, cy, r, start, end, steps=64):
    """Points of a circular arc; angles in degrees, growing clockwise on the
    screen (y grows downwards)."""
    return [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + r * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


def turn_arrow(kind):
    """The shaft (a polyline) and the head (tip, left and right corner) of a
    turn cursor's arrow: a quarter turn clockwise, anticlockwise, or a half
    turn (a U-turn)."""
    if kind == "round":
        shaft = [(9.5, 27.5), (9.5, 14.5)] + arc(15.5, 14.5, 6, 180, 360) + [(21.5, 19.5)]
        direction = (0.0, 1.0)
    else:
        shaft = arc(15.5, 17.5, 9, 150, 350)
        angle = math.radians(350)
        direction = (-math.sin(angle), math.cos(angle))
    end = shaft[-1]
    normal = (-direction[1], direction[0])
    tip = (end[0] + 7 * direction[0], end[1] + 7 * direction[1])
    left = (end[0] + 5 * normal[0], end[1] + 5 * normal[1])
    right = (end[0] - 5 * normal[0], end[1] - 5 * normal[1])
    if kind == "anticlockwise":
        mirror = lambda p: (CURSOR_SIZE - p[0], p[1])
        shaft = [mirror(p) for p in shaft]
        tip, left, right = mirror(tip), mirror(right), mirror(left)
        direction = (-direction[0], direction[1])
    return shaft, (tip, left, right), direction


def segment_distance(p, a, b):
    ax, ay = b[0] - a[0], b[1] - a[1]
    length = ax * ax + ay * ay
    t = 0 if length == 0 else max(0, min(1, ((p[0] - a[0]) * ax + (p[1] - a[1]) * ay) / length))
    return math.hypot(p[0] - a[0] - t * ax, p[1] - a[1] - t * ay)


def in_triangle(p, a, b, c):
    def side(u, v, w):
        return (v[0] - u[0]) * (w[1] - u[1]) - (v[1] - u[1]) * (w[0] - u[0])
    s1, s2, s3 = side(a, b, p), side(b, c, p), side(c, a, p)
    return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)


def turn_cursor(kind):
    """The cursor's pixels, rows from the top: 'k' black arrow, 'w' its white
    rim, '.' transparent; and its hot spot, the arrow's point."""
    shaft, head, direction = turn_arrow(kind)
    size = CURSOR_SIZE
    core, point = set(), set()
    for y in range(size):
        for x in range(size):
            p = (x + 0.5, y + 0.5)
            if in_triangle(p, *head):
                point.add((x, y))
            if (x, y) in point or min(segment_distance(p, a, b) for a, b in zip(shaft, shaft[1:])) <= 1.3:
                core.add((x, y))
    rows = []
    for y in range(size):
        row = ""
        for x in range(size):
            if (x, y) in core:
                row += "k"
            elif any((x + dx, y + dy) in core for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                row += "w"
            else:
                row += "."
        rows.append(row)
    # The point: the head's pixel furthest along its direction.
    hot = max(point, key=lambda q: (q[0] + 0.5) * direction[0] + (q[1] + 0.5) * direction[1])
    return rows, hot


def write_cursor(path, kind):
    rows, (hot_x, hot_y) = turn_cursor(kind)
    size = CURSOR_SIZE
    assert all(0 < v < size - 1 for v in (hot_x, hot_y)), "the whole rim fits the image"

    def bits(pick):
        out = b""
        for y in range(size - 1, -1, -1):  # bottom-up
            word = 0
            for x in range(size):
                if pick(rows[y][x]):
                    word |= 1 << (31 - x)
            out += struct.pack(">I", word)
        return out

    # Where the AND mask is 0 the XOR bits choose black (0) or white (1);
    # where it is 1 the screen shows through.
    xor = bits(lambda c: c == "w")
    and_mask = bits(lambda c: c == ".")
    palette = struct.pack("<BBBBBBBB", 0, 0, 0, 0, 255, 255, 255, 0)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 1, 0, len(xor) + len(and_mask), 0, 0, 2, 0)
    image = header + palette + xor + and_mask
    directory = struct.pack("<HHH", 0, 2, 1) + struct.pack("<BBBBHHII", size, size, 2, 0, hot_x, hot_y, len(image), 22)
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
    for kind in ("clockwise", "anticlockwise", "round"):
        write_cursor(os.path.join(RESOURCES, "turn_%s.cur" % kind), kind)
    write_squeak(os.path.join(RESOURCES, "squeak.wav"))
