#!/bin/bash
# screen_bench.sh: what the screen shows of the game's answers, against a floor program doing the same visible work, run by hand
#
#   bench/screen_bench.sh path/to/vextari.exe [path/to/zkvtool] [path/to/screen_floor_bench.exe]
# zkvtool is the host build's (build/host/zkvtool), the floor the Windows
# build's (build/win32/screen_floor_bench.exe), so that a game built
# elsewhere is measured against the same floor. Starts a virtual display of
# two screens (the game on the first, the floor on the second, each in a Wine
# prefix and wineserver of its own under build/screen-bench), cuts two
# jigsaws of 25-pixel pieces (1500 x 1950 and the largest, 3750 x 3750) with
# zkvtool, and runs bench/screen_bench.py, which prints the table.
# SCREEN_BENCH_TRIALS (30) sets the trials of each kind; VEXTARI_DISPLAY_FIRST
# the first display number tried (90).
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
GAME=$(absolute "${1:?usage: bench/screen_bench.sh path/to/vextari.exe [zkvtool] [screen_floor_bench.exe]}")
ZKVTOOL=$(absolute "${2:-$ROOT/build/host/zkvtool}")
FLOOR=$(absolute "${3:-$ROOT/build/win32/screen_floor_bench.exe}")
for program in "$GAME" "$ZKVTOOL" "$FLOOR"; do
    [ -f "$program" ] || { echo "screen_bench.sh: no $program" >&2; exit 1; }
done
WORK=$ROOT/build/screen-bench
mkdir -p "$WORK"

first=${VEXTARI_DISPLAY_FIRST:-90}
for display in $(seq "$first" $((first + 50))); do
    [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ] || break
done
Xvfb ":$display" -screen 0 1280x1024x24 -screen 1 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
cleanup() {
    for side in game floor; do WINEPREFIX=$WORK/$side-prefix timeout 30 wineserver -k 2>/dev/null || true; done
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=:$display.0
for _ in $(seq 1 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done

export VEXTARI_TEST_PREFIX=1
screen=0
for side in game floor; do
    (
        # each side's desktop on the screen of its windows, in a wineserver of its own started anew
        export WINEPREFIX=$WORK/$side-prefix DISPLAY=:$display.$screen
        source "$ROOT/tools/wine-env.sh"
        timeout 30 wineserver -k 2>/dev/null || true
        wine_prefix_ready
        wineserver -p </dev/null >/dev/null 2>&1
        timeout 300 wineboot </dev/null >/dev/null 2>&1
    )
    screen=$((screen + 1))
done
source "$ROOT/tools/wine-env.sh" # the debug and DLL settings; each side names its own prefix

# make_jigsaw WIDTH HEIGHT FILE: a jigsaw of 25-pixel unturned pieces cut from a picture of colour bands.
make_jigsaw() {
    python3 - "$1" "$2" "$WORK/picture.bmp" <<'PY'
import struct, sys
w, h, name = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
stride = (3 * w + 3) // 4 * 4
rows = []
for band in range(0, h, 16):
    row = bytearray()
    for x in range(0, w, 16):
        row += bytes(((x * 7 + band * 3) % 256, (x * 3) % 256, (band * 5) % 256)) * min(16, w - x)
    rows.append(bytes(row) + b'\0' * (stride - len(row)))
pixels = b''.join(rows[y // 16] for y in range(h))
header = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
with open(name, 'wb') as f:
    f.write(b'BM' + struct.pack('<IHHI', 54 + len(pixels), 0, 0, 54) + header + pixels)
PY
    "$ZKVTOOL" new "$WORK/picture.bmp" "$3" --size 25 --seed 7 --title Bench --fixed-orientation >/dev/null
    rm -f "$WORK/picture.bmp"
}
make_jigsaw 1500 1950 "$WORK/medium.zkv"
make_jigsaw 3750 3750 "$WORK/large.zkv"

python3 "$ROOT/bench/screen_bench.py" --display ":$display" --game "$GAME" --zkvtool "$ZKVTOOL" --floor "$FLOOR" \
    --medium "$WORK/medium.zkv" --large "$WORK/large.zkv" --game-prefix "$WORK/game-prefix" \
    --floor-prefix "$WORK/floor-prefix" --trials "${SCREEN_BENCH_TRIALS:-30}"
