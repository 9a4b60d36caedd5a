#!/usr/bin/env python3
# zkv_file.py: reads a data file for the end-to-end tests: its record's fields (through the host zkvtool), a tray's slots, a piece's place
#
#   zkv_file.py fields FILE        the record as shell assignments (NAME=value)
#   zkv_file.py slots FILE TRAY    one line per used slot of tray 0..3: "slot piece orientation" (piece -1: a hole)
#   zkv_file.py placed FILE PIECE  1 when the piece is on the board, else 0
#   zkv_file.py game FILE          the game's fields, without the view's, then each piece's place and turn and
#                                  each tray's pieces: what two ways of playing the same game must leave alike
#   zkv_file.py pixel FILE X Y     "r,g,b" of the saved picture at (X, Y) from its top left
#   zkv_file.py bmp W H FILE       writes a W x H 24-bit BMP of colour bands, so that every piece shows something
#   zkv_file.py png W H FILE       writes the same picture as an RGB PNG
#   zkv_file.py flat-png W H FILE  writes a W x H RGB PNG of one colour, compressed row by row, so that even a
#                                  picture far past the game's limits stays a small file made in little memory
#   zkv_file.py expected X Y W H   "r,g,b" of that picture at (X, Y)
import os
import struct
import subprocess
import sys
import zlib



def read_record(name):
    """The record's fields as the host zkvtool's info prints them, in file order."""
    build = os.environ.get('VEXTARI_HOST_BUILD', '')
    tool = os.path.join(build, 'zkvtool')
    if not build or not os.access(tool, os.X_OK):
        sys.exit("zkv_file.py: no host zkvtool: VEXTARI_HOST_BUILD must name the host build directory (got '%s')"
                 % build)
    run = subprocess.run([tool, 'info', name], stdout=subprocess.PIPE)
    if run.returncode != 0:
        sys.exit(1)  # zkvtool has said why
    info = run.stdout.decode('latin-1')
    record = {}
    for line in info.splitlines():
        field, _, value = line.partition(': ')
        if field == 'title':
            record[field] = value
        elif field == 'reserved':
            record[field] = bytes.fromhex(value)
        elif field.endswith(']'):
            record.setdefault(field[:field.index('[')], []).append(int(value))
        else:
            record[field] = int(value)
    return record


def pieces_and_slots(data, record):
    length = 8 + 2 * record['pointsPerPiece']
    table = data[324:324 + record['pieceTableSize']]
    orientation = [struct.unpack_from('<b', table, p * length + 6)[0] for p in range(record['pieceCount'])]
    placed = [table[p * length + 4] for p in range(record['pieceCount'])]
    at = 324 + record['pieceTableSize']
    slots = struct.unpack_from('<%dH' % (record['trayTableSize'] // 2), data, at)
    return orientation, slots, placed


def tray_slots(data, record, tray):
    orientation, slots, _ = pieces_and_slots(data, record)
    start = 0 if tray == 0 else record['firstTrayCapacity'] + (tray - 1) * record['otherTrayCapacity']
    for i in range(record['slotsUsed'][tray]):
        piece = (slots[start + i] & 0x7FFF) - 1
        yield i, piece, orientation[piece] if piece >= 0 else 0


def test_pixel(x, y, w, h):
    """The test picture's (blue, green, red) at (x, y) from its top left."""
    return ((x * 255) // w, (y * 255) // h, ((x // 20 + y // 20) % 2) * 200 + 40)


def write_bmp(w, h, name):
    stride = (3 * w + 3) // 4 * 4
    rows = []
    for y in range(h - 1, -1, -1):
        row = bytearray()
        for x in range(w):
            row += bytes(test_pixel(x, y, w, h))
        rows.append(bytes(row) + b'\0' * (stride - 3 * w))
    pixels = b''.join(rows)
    header = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(name, 'wb') as f:
        f.write(b'BM' + struct.pack('<IHHI', 54 + len(pixels), 0, 0, 54) + header + pixels)


def write_rgb_png(w, h, compressed, name):
    """An opaque 8-bit RGB PNG of w x h whose compressed rows are given."""
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    with open(name, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
                + chunk(b'IDAT', compressed) + chunk(b'IEND', b''))


def write_png(w, h, name):
    """The same picture as write_bmp, as an opaque 8-bit RGB PNG."""
    rows = b''.join(b'\0' + b''.join(bytes(reversed(test_pixel(x, y, w, h))) for x in range(w)) for y in range(h))
    write_rgb_png(w, h, zlib.compress(rows), name)


def write_flat_png(w, h, name):
    """A w x h PNG of one red, compressed a row at a time."""
    z = zlib.compressobj(9)
    row = b'\0' + bytes((200, 40, 40)) * w
    write_rgb_png(w, h, b''.join(z.compress(row) for _ in range(h)) + z.flush(), name)


def picture_pixel(data, record, x, y):
    """(red, green, blue) of the saved picture at (x, y) from its top left."""
    at = 324 + record['pieceTableSize'] + record['trayTableSize'] + 108
    stride = (3 * record['pictureWidth'] + 3) // 4 * 4
    p = at + (record['pictureHeight'] - 1 - y) * stride + 3 * x
    return data[p + 2], data[p + 1], data[p]


def main(args):
    if args[0] == 'bmp':
        write_bmp(int(args[1]), int(args[2]), args[3])
        return 0
    if args[0] == 'png':
        write_png(int(args[1]), int(args[2]), args[3])
        return 0
    if args[0] == 'flat-png':
        write_flat_png(int(args[1]), int(args[2]), args[3])
        return 0
    if args[0] == 'expected':
        print('%d,%d,%d' % tuple(reversed(test_pixel(*map(int, args[1:5])))))
        return 0
    record = read_record(args[1])
    with open(args[1], 'rb') as f:
        data = f.read()
    if args[0] == 'fields':
        for name, value in record.items():
            if name in ('reserved', 'title'):
                continue
            if isinstance(value, list):
                for i, v in enumerate(value):
                    print('%s%d=%d' % (name, i, v))
            else:
                print('%s=%d' % (name, value))
        print("title='%s'" % record['title'].replace("'", ''))
        return 0
    if args[0] == 'slots':
        for slot, piece, orientation in tray_slots(data, record, int(args[2])):
            print(slot, piece, orientation)
        return 0
    if args[0] == 'game':
        view = ('boardScrollX', 'boardScrollY', 'boardClientWidth', 'boardClientHeight', 'trayColumns',
                'trayRowsUsed', 'trayMargin', 'topRow', 'trayRowsVisible', 'selectedSlot')
        for name, value in record.items():
            if name not in view:
                print('%s=%s' % (name, value))
        orientation, _, placed = pieces_and_slots(data, record)
        for p in range(record['pieceCount']):
            print('piece %d placed %d orientation %d' % (p, placed[p], orientation[p]))
        for t in range(4):
            print('tray %d:' % t, ' '.join(str(piece) for _, piece, _ in tray_slots(data, record, t)))
        return 0
    if args[0] == 'pixel':
        print('%d,%d,%d' % picture_pixel(data, record, int(args[2]), int(args[3])))
        return 0
    if args[0] == 'placed':
        print(1 if pieces_and_slots(data, record)[2][int(args[2])] else 0)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
