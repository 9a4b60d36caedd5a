#!/bin/bash
# test_zkvtool_killed_save.sh: a save of zkvtool.exe killed at any moment leaves a whole data file and its backup
#
# Run as `bash test_zkvtool_killed_save.sh path/to/vextari.exe`: zkvtool.exe
# lies beside the game, the host build's zkvtool in $VEXTARI_HOST_BUILD. The
# save under Wine goes through the Win32 file layer (hard link, replace,
# rename over the backup); it is killed with SIGKILL after delays spread over
# the length of a whole run, and the host zkvtool reads what is left.
source "$(dirname "$0")/lib.sh" "$@"

WINDOWS_TOOL=$(dirname "$GAME")/zkvtool.exe
if [ ! -f "$WINDOWS_TOOL" ]; then
    fail "no zkvtool.exe beside $GAME"
    finish
fi
need_host_zkvtool
cd "$E2E_DIR" || exit 1
python3 - <<'PY'
import struct
w = h = 2000
stride = w * 3
rows = bytes((i * 7 + i // 4096) & 255 for i in range(stride)) * h
header = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
with open('large.bmp', 'wb') as f:
    f.write(b'BM' + struct.pack('<IHHI', 54 + len(rows), 0, 0, 54) + header + rows)
PY

# title FILE: the title of the jigsaw in FILE, or "none" when it does not load.
title() {
    "$HOST_TOOL" info "$1" 2>/dev/null | sed -n 's/^title: //p' | grep . || echo none
}
# prepare: the data file holds "previous", its backup "older".
prepare() {
    rm -f OUT.ZKV OUT.ZKV.BAK OUT.ZKV.TMP OUT.ZKV.OLD
    "$HOST_TOOL" new --seed 1 --title older large.bmp OUT.ZKV >/dev/null &&
        "$HOST_TOOL" new --seed 2 --title previous large.bmp OUT.ZKV >/dev/null
}

# The length of a whole save under Wine, in milliseconds.
prepare || { fail "the host zkvtool cannot make the starting files"; finish; }
start=$(date +%s%N)
wine "$WINDOWS_TOOL" new --seed 3 --title new large.bmp OUT.ZKV >/dev/null 2>&1
whole=$((($(date +%s%N) - start) / 1000000))
check "an unbroken save under Wine writes the new jigsaw ($whole ms)" test "$(title OUT.ZKV)" = new

for step in $(seq 4 20); do
    delay=$((whole * step / 20))
    prepare || { fail "the host zkvtool cannot make the starting files"; break; }
    wine "$WINDOWS_TOOL" new --seed 3 --title new large.bmp OUT.ZKV >/dev/null 2>&1 &
    pid=$!
    E2E_PIDS+=("$pid")
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    data=$(title OUT.ZKV)
    backup=$(title OUT.ZKV.BAK)
    case "$data/$backup" in
    previous/older | new/older | new/previous) log "ok: killed after $delay ms: data file $data, backup $backup" ;;
    *) fail "killed after $delay ms: data file $data, backup $backup" ;;
    esac
    # The next save, under Wine again, removes what the killed one left.
    wine "$WINDOWS_TOOL" new --seed 4 --title next large.bmp OUT.ZKV >/dev/null 2>&1
    if [ "$(title OUT.ZKV)" != next ] || [ "$(title OUT.ZKV.BAK)" != "$data" ] || [ -e OUT.ZKV.TMP ] ||
        [ -e OUT.ZKV.OLD ]; then
        fail "the save after a kill at $delay ms: data file $(title OUT.ZKV), backup $(title OUT.ZKV.BAK), $(ls)"
    fi
done
finish
