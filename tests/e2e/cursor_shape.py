#!/usr/bin/env python3
"""cursor_shape.py CURSOR_FILE...: which of the cursor files the X screen's cursor shows now

Reads the cursor image with XFixes, as the X server shows it, and compares it,
aligned at the hot spots, with each file's image (a monochrome .cur: black,
white and transparent pixels). Prints the name of the file that matches, or
"none" with the closest one's number of differing pixels.
"""
import ctypes
import ctypes.util
import os
import struct
import sys


class XFixesCursorImage(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_short), ("y", ctypes.c_short),
        ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
        ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
        ("cursor_serial", ctypes.c_ulong),
        ("pixels", ctypes.POINTER(ctypes.c_ulong)),
        ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p),
    ]


def screen_cursor():
    """The cursor as {(x, y): 'k' or 'w'} around its hot spot at (0, 0)."""
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    fixes = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xfixes") or "libXfixes.so.3")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    fixes.XFixesGetCursorImage.restype = ctypes.POINTER(XFixesCursorImage)
    fixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cursor_shape.py: cannot open the display")
    image = fixes.XFixesGetCursorImage(display)
    if not image:
        sys.exit("cursor_shape.py: no cursor image")
    im = image.contents
    shape = {}
    for y in range(im.height):
        for x in range(im.width):
            argb = im.pixels[y * im.width + x] & 0xFFFFFFFF
            if (argb >> 24) < 128:
                continue
            level = ((argb >> 16) & 255) + ((argb >> 8) & 255) + (argb & 255)
            shape[(x - im.xhot, y - im.yhot)] = "w" if level > 384 else "k"
    return shape


def file_cursor(path):
    """A .cur file's first image as {(x, y): 'k' or 'w'} around its hot spot."""
    with open(path, "rb") as f:
        data = f.read()
    width, height, _, _, xhot, yhot, _, offset = struct.unpack_from("<BBBBHHII", data, 6)
    size, _, _, _, bits = struct.unpack_from("<IiiHH", data, offset)
    if bits != 1:
        sys.exit("cursor_shape.py: %s is not monochrome" % path)
    stride = (width + 31) // 32 * 4
    xor_at = offset + size + 8
    and_at = xor_at + stride * height
    shape = {}
    for y in range(height):
        row = height - 1 - y  # bottom-up
        for x in range(width):
            bit = 0x80 >> (x % 8)
            if data[and_at + row * stride + x // 8] & bit:
                continue
            shape[(x - xhot, y - yhot)] = "w" if data[xor_at + row * stride + x // 8] & bit else "k"
    return shape


def main(paths):
    shown = screen_cursor()
    best = None
    for path in paths:
        wanted = file_cursor(path)
        differ = sum(1 for p in set(shown) | set(wanted) if shown.get(p) != wanted.get(p))
        if best is None or differ < best[0]:
            best = (differ, path)
    if best and best[0] <= 6:
        print(os.path.basename(best[1]))
    else:
        print("none %d" % (best[0] if best else -1))


if __name__ == "__main__":
    main(sys.argv[1:])
