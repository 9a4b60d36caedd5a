#!/bin/bash
# test_zkvtool_same_file.sh: one seed gives byte-identical data files from the host zkvtool and zkvtool.exe
#
# Run as `bash test_zkvtool_same_file.sh path/to/vextari.exe`: zkvtool.exe lies
# beside the game, the host build's zkvtool in $VEXTARI_HOST_BUILD.
source "$(dirname "$0")/lib.sh" "$@"

WINDOWS_TOOL=$(dirname "$GAME")/zkvtool.exe
if [ ! -f "$WINDOWS_TOOL" ]; then
    fail "no zkvtool.exe beside $GAME"
    finish
fi
need_host_zkvtool

# make_bmp WIDTH HEIGHT BITS NAME: a BMP of a fixed pattern, 24 bits or 8 bits with a colour table.
make_bmp() {
    python3 - "$@" <<'PY'
import struct, sys
w, h, bits, name = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
stride = (w * bits + 31) // 32 * 4
table = b''
if bits == 8:
    table = b''.join(bytes((i, 255 - i, (i * 7) & 255, 0)) for i in range(256))
rows = bytearray()
for y in range(h - 1, -1, -1):
    if bits == 24:
        row = bytearray(3 * w)
        row[0::3] = bytes((x * 7 + y * 3) & 255 for x in range(w))
        row[1::3] = bytes((x * x // 7 + y) & 255 for x in range(w))
        row[2::3] = bytes(((y * 5) ^ x) & 255 for x in range(w))
    else:
        row = bytearray(((x + 3 * y) & 255) for x in range(w))
    rows += row + b'\0' * (stride - len(row))
offset = 14 + 40 + len(table)
header = struct.pack('<IiiHHIIiiII', 40, w, h, 1, bits, 0, len(rows), 2835, 2835, 256 if bits == 8 else 0, 0)
with open(name, 'wb') as f:
    f.write(b'BM' + struct.pack('<IHHI', offset + len(rows), 0, 0, offset) + header + table + rows)
PY
}

cd "$E2E_DIR" || exit 1
make_bmp 640 480 24 harbour.bmp
make_bmp 333 257 8 gulls.bmp
make_bmp 50 50 24 smallest.bmp
make_bmp 3750 3750 24 largest.bmp
make_bmp 49 1000 24 narrow.bmp
make_bmp 3751 100 24 wide.bmp

# same_file NAME ARGUMENTS...: both tools write NAME from the same arguments.
same_file() {
    local name=$1
    shift
    rm -f "host-$name" "windows-$name"
    "$HOST_TOOL" new "$@" "host-$name" >host.out 2>&1 || { fail "host zkvtool new $*: $(cat host.out)"; return; }
    wine "$WINDOWS_TOOL" new "$@" "windows-$name" >windows.out 2>&1 || { fail "zkvtool.exe new $*: $(cat windows.out)"; return; }
    check "zkvtool new $* writes the same file on both ($(stat -c %s "host-$name") bytes)" cmp -s "host-$name" "windows-$name"
}

same_file SQUARE.ZKV --seed 1 --shape square harbour.bmp
same_file ZIGZAG.ZKV --seed 2 --shape zigzag --size 25 --fixed-orientation harbour.bmp
same_file TRAD1.ZKV --seed 3 --shape traditional1 --size 31 --title "Gulls over the bay" gulls.bmp
same_file TRAD2.ZKV --seed 4294967295 --no-help-picture --no-reset harbour.bmp
same_file SMALLEST.ZKV --seed 5 --shape zigzag --size 75 smallest.bmp
same_file LARGEST.ZKV --seed 6 --size 25 largest.bmp

# Each side loads what the other wrote, with the game's checks.
check "host zkvtool loads the file of zkvtool.exe" "$HOST_TOOL" check windows-TRAD1.ZKV
check "zkvtool.exe loads the file of the host zkvtool" wine "$WINDOWS_TOOL" check host-LARGEST.ZKV

# The create dialog's refusals, the same text on both.
for picture in narrow.bmp wide.bmp; do
    "$HOST_TOOL" new --seed 1 "$picture" refused.zkv >host.out 2>&1
    host_code=$?
    wine "$WINDOWS_TOOL" new --seed 1 "$picture" refused.zkv >windows.out 2>&1
    windows_code=$?
    check "$picture is refused by both (codes $host_code and $windows_code)" test "$host_code" -eq 1 -a "$windows_code" -eq 1
    check "$picture gets the same message: $(cat host.out)" diff <(tr -d '\r' <host.out) <(tr -d '\r' <windows.out)
done
check "a refused picture writes no file" test ! -e refused.zkv
finish
