#!/usr/bin/env python3
"""screen_colour.py X Y [WIDTH HEIGHT]: the mean colour "r,g,b" of a rectangle of the X screen

One GetImage of the root window, as the X server holds the screen. xwd is no
use for this: with windows of more than one colour map on the screen (Wine
gives every process its own) it puts the image together window by window,
and draws some windows (Wine's owned popups among them) black.
"""
import ctypes
import ctypes.util
import sys


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
        ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
    ]


def channel(pixel, mask):
    shift = (mask & -mask).bit_length() - 1
    return ((pixel & mask) >> shift) * 255 // (mask >> shift)


def main(argv):
    if len(argv) not in (3, 5):
        sys.exit("usage: screen_colour.py X Y [WIDTH HEIGHT]")
    x, y = int(argv[1]), int(argv[2])
    width, height = (int(argv[3]), int(argv[4])) if len(argv) == 5 else (1, 1)
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XGetImage.restype = ctypes.POINTER(XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("screen_colour.py: cannot open the display")
    z_pixmap, all_planes = 2, 0xFFFFFFFF
    image = x11.XGetImage(display, x11.XDefaultRootWindow(display), x, y, width, height,
                          all_planes, z_pixmap)
    if not image:
        sys.exit("screen_colour.py: the rectangle is not on the screen")
    im = image.contents
    step = im.bits_per_pixel // 8
    if im.bits_per_pixel not in (24, 32):
        sys.exit("screen_colour.py: %d bits per pixel are not handled" % im.bits_per_pixel)
    data = ctypes.string_at(im.data, im.bytes_per_line * height)
    order = "little" if im.byte_order == 0 else "big"
    total = [0, 0, 0]
    for row in range(height):
        line = data[row * im.bytes_per_line:row * im.bytes_per_line + width * step]
        for at in range(0, len(line), step):
            pixel = int.from_bytes(line[at:at + step], order)
            total[0] += channel(pixel, im.red_mask)
            total[1] += channel(pixel, im.green_mask)
            total[2] += channel(pixel, im.blue_mask)
    count = width * height
    print("%d,%d,%d" % tuple((t + count // 2) // count for t in total))


if __name__ == "__main__":
    main(sys.argv)
