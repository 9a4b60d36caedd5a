#!/bin/bash
# test_killed_autosave.sh: the game killed while its worker writes the automatic save of the 20th piece leaves a data file or backup that loads, with every piece placed before the previous save
#
# The largest jigsaw (3750 x 3750 pixels in 22500 pieces of 25), whose
# automatic save writes some 44 MB, so that the save lasts long enough to be
# caught. Its first tray is put in an order whose first pieces have their
# places in the board's first view. Each round starts the game on the data
# file, places 19 pieces with real clicks, then places the 20th while a
# watcher waits for the save's temporary file and kills the Wine process
# (SIGKILL) a while after it appears; the first round lets the save end and
# measures it, the others kill from its start to half as long again after it.
source "$(dirname "$0")/lib.sh" "$@"
source "$(dirname "$0")/board_lib.sh"

need_host_zkvtool
ZKV="python3 $E2E_ROOT/tests/e2e/zkv_file.py"
DATA=$E2E_DIR/JIGSAW.ZKV

$ZKV bmp 3750 3750 "$E2E_FILES/picture.bmp"
if ! "$HOST_TOOL" new "$E2E_FILES/picture.bmp" "$DATA" --size 25 --seed 7 --title Kill --fixed-orientation >/dev/null; then
    fail "the host zkvtool cannot make the largest jigsaw"
    finish
fi
# Tray 1's pieces whose places lie in the first 24 columns and 30 rows come first.
python3 - "$DATA" "$E2E_ROOT/tests/e2e" <<'PY'
import struct, sys
sys.path.insert(0, sys.argv[2])
import zkv_file
name = sys.argv[1]
record = zkv_file.read_record(name)
with open(name, 'rb') as f:
    data = bytearray(f.read())
at = 324 + record['pieceTableSize']
used = record['slotsUsed'][0]
slots = list(struct.unpack_from('<%dH' % used, data, at))
def near(slot):
    piece = (slot & 0x7FFF) - 1
    return 0 if piece % record['columns'] < 24 and piece // record['columns'] < 30 else 1
slots.sort(key=near)
struct.pack_into('<%dH' % used, data, at, *slots)
with open(name, 'wb') as f:
    f.write(data)
PY
check "the prepared jigsaw passes the game's checks" "$HOST_TOOL" check "$DATA"
fields
COUNT=$pieceCount
# The first slots of tray 1 as "slot piece orientation": placing leaves holes, so slots keep their numbers.
mapfile -t ORDER < <($ZKV slots "$DATA" 0 | awk 'NR <= 100')

# placed_list FILE: the pieces placed in the file, one per line.
placed_list() {
    python3 - "$1" "$E2E_ROOT/tests/e2e" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
import zkv_file
record = zkv_file.read_record(sys.argv[1])
with open(sys.argv[1], 'rb') as f:
    placed = zkv_file.pieces_and_slots(f.read(), record)[2]
print('\n'.join(str(p) for p, on in enumerate(placed) if on))
PY
}

# watch_save DELAY: waits for the save's temporary file; then, with a DELAY in
# milliseconds, kills the game that long after and says "during" or "after"
# (whether the file was still there), or with "none" lets the save end and
# prints its length in milliseconds. "missing" when no save began in 60 s.
watch_save() {
    python3 - "$DATA.TMP" "$GAME_PID" "$1" <<'PY'
import os, signal, sys, time
name, pid, delay = sys.argv[1], int(sys.argv[2]), sys.argv[3]
end = time.time() + 60
while not os.path.exists(name):
    if time.time() > end:
        print('missing')
        sys.exit(0)
    time.sleep(0.0005)
began = time.perf_counter()
if delay == 'none':
    while os.path.exists(name) and time.time() < end:
        time.sleep(0.0005)
    print(int((time.perf_counter() - began) * 1000))
    sys.exit(0)
time.sleep(int(delay) / 1000)
during = os.path.exists(name)
os.kill(pid, signal.SIGKILL)
print('during' if during else 'after')
PY
}

NEXT=0          # the next slot of tray 1 to place from
SAVED=$(mktemp "$E2E_FILES/saved.XXXXXX") # the pieces placed at the last save that ended
LENGTH=
CAUGHT=0
for round in 0 1 2 3 4; do
    placed_before=$(grep -c . "$SAVED")
    start_game
    [ "$round" = 0 ] || disown "$GAME_PID" # to be killed: no notice of it
    if ! find_windows Kill "$COUNT pieces, $placed_before placed"; then
        fail "round $round: the game did not open the jigsaw with $placed_before pieces placed"
        break
    fi
    trayColumns=$((TRAY_WIDTH / cellSize))
    trayMargin=$(((TRAY_WIDTH - cellSize * trayColumns) / 2))
    boardScrollX=0 boardScrollY=0
    # 19 pieces with one xdotool run: a press on the slot, then on the place.
    moves=()
    for _ in $(seq 19); do
        read -r slot piece _ <<<"${ORDER[$NEXT]}"
        tray_point "$slot" centre
        moves+=(mousemove "$PX" "$PY" click 1 sleep 0.05)
        board_point "$piece"
        moves+=(mousemove "$PX" "$PY" click 1 sleep 0.05)
        NEXT=$((NEXT + 1))
    done
    xdotool "${moves[@]}"
    if ! wait_window "ZKV: Kill   ($COUNT pieces, $((placed_before + 19)) placed)" 30; then
        fail "round $round: the 19 placements did not all show"
        break
    fi
    read -r slot piece _ <<<"${ORDER[$NEXT]}"
    NEXT=$((NEXT + 1))
    tray_point "$slot" centre
    click "$PX" "$PY" 1
    if [ "$round" = 0 ]; then
        delay=none
    else
        delay=$((LENGTH * (round - 1) / 2))
    fi
    watch_save "$delay" >"$E2E_FILES/watched" &
    watcher=$!
    E2E_PIDS+=("$watcher")
    sleep 0.2 # the watcher is looking before the press that saves
    board_point "$piece"
    click "$PX" "$PY" 1
    wait "$watcher"
    watched=$(cat "$E2E_FILES/watched")
    if [ "$round" = 0 ]; then
        LENGTH=$watched
        check "the 20th piece's automatic save writes its temporary file ($LENGTH ms)" test "$LENGTH" -ge 0 2>/dev/null
        [ "$LENGTH" -ge 0 ] 2>/dev/null || break
        press "$TRAY" ctrl+x
        wait_exit "$GAME_PID" 60
        placed_list "$DATA" >"$SAVED"
        check "quitting keeps the 20 pieces" test "$(grep -c . "$SAVED")" -eq 20
        continue
    fi
    wait_exit "$GAME_PID" 10
    [ "$watched" = during ] && CAUGHT=$((CAUGHT + 1))
    # What the kill left: the data file, or else its backup, loads and holds
    # every piece of the last save that ended.
    survivor=$DATA
    "$HOST_TOOL" check "$DATA" >/dev/null 2>&1 || survivor=$DATA.BAK
    if ! "$HOST_TOOL" check "$survivor" >/dev/null 2>&1; then
        fail "round $round, killed $delay ms into the save ($watched): neither the data file nor its backup loads"
        break
    fi
    placed_list "$survivor" >"$E2E_FILES/placed"
    lost=$(comm -23 <(sort "$SAVED") <(sort "$E2E_FILES/placed") | wc -l)
    now=$(grep -c . "$E2E_FILES/placed")
    check "round $round, killed $delay ms into the save ($watched): $(basename "$survivor") loads with $now pieces placed, none of the $placed_before saved before lost" \
        test "$lost" -eq 0 -a \( "$now" -eq "$placed_before" -o "$now" -eq $((placed_before + 20)) \)
    # The next round plays on from what survived.
    [ "$survivor" = "$DATA" ] || cp "$survivor" "$DATA"
    cp "$E2E_FILES/placed" "$SAVED"
done
check "at least one kill came while the save's temporary file was being written ($CAUGHT)" test "$CAUGHT" -ge 1
finish
