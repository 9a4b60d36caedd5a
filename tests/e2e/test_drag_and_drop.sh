#!/bin/bash
# test_drag_and_drop.sh: a whole game played by drag and drop alone, with real presses, moves and releases: the progress in the picture window's title, a reason on screen for every kind of refusal, a plain click that still selects
source "$(dirname "$0")/lib.sh" "$@"
source "$(dirname "$0")/board_lib.sh"
need_host_zkvtool

ZKV="python3 $E2E_ROOT/tests/e2e/zkv_file.py"
DATA=$E2E_DIR/JIGSAW.ZKV
TITLE="Drag game"

# move X Y: the cursor to a screen point.
move() {
    timeout 5 xdotool mousemove --sync "$1" "$2" 2>/dev/null || xdotool mousemove "$1" "$2"
}

# drag FROM_X FROM_Y TO_X TO_Y: a left press, four moves with the button held, the release.
drag() {
    local i
    move "$1" "$2"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.1
    for i in 1 2 3 4; do
        move $(($1 + ($3 - $1) * i / 4)) $(($2 + ($4 - $2) * i / 4))
        sleep 0.05
    done
    xdotool mouseup 1
    sleep 0.3
}

# drag_piece SLOT PIECE: drags the piece in a slot of tray 1 to the cell of PIECE.
drag_piece() {
    tray_point "$1" centre
    local from_x=$PX from_y=$PY
    board_point "$2"
    drag "$from_x" "$from_y" "$PX" "$PY"
}

# has_text WINDOW: the window's own pixels are mostly a light ground, with dark
# text on it (and, for a balloon, the dark corners outside its shape).
has_text() {
    xwd -id "$1" -silent 2>/dev/null | python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
f = struct.unpack(">25I", data[:100])
header, width, height, bpp, line, ncolors = f[0], f[4], f[5], f[11] // 8, f[12], f[19]
at = header + 12 * ncolors
light = dark = 0
for y in range(height):
    for x in range(width):
        p = data[at + y * line + x * bpp:at + y * line + x * bpp + 3]
        level = sum(p)
        light += level > 600
        dark += level < 150
sys.exit(0 if light > width * height // 3 and dark > 20 else 1)'
}

# reason_shown TEXT: a balloon with that text appears within 5 s, showing text; sets TIP.
reason_shown() {
    wait_window "$1" 5 || return 1
    TIP=$WINDOW
    has_text "$TIP"
}
reason_gone() { [ "$(visible_windows "$1")" -eq 0 ]; }

$ZKV bmp 300 250 "$E2E_FILES/picture.bmp"
"$HOST_TOOL" new "$E2E_FILES/picture.bmp" "$DATA" --size 80 --seed 3 --title "$TITLE" --fixed-orientation >/dev/null ||
    fail "zkvtool new"

start_game
if ! find_windows "$TITLE" "12 pieces, 0 placed"; then
    fail "the jigsaw's windows did not appear with no piece placed in the title"
    finish
fi
save # the view, which tells where the slots and cells are
check "the jigsaw has 12 pieces that do not turn (got $pieceCount, $randomOrientation)" \
    test "$pieceCount" -eq 12 -a "$randomOrientation" -eq 0
SLOTS=$($ZKV slots "$DATA" 0)

# ------------------------------------------------------------- the refusals
board_point 0
move "$PX" "$PY"
xdotool click 1
check "a press on the board with nothing selected says why" reason_shown "Select a piece in the tray first"
move $((PX + 30)) $((PY + 10))
check "the reason goes with the next mouse move" wait_until 3 reason_gone "Select a piece in the tray first"

read -r slot piece _ < <(echo "$SLOTS" | sed -n 2p)
tray_point "$slot" upper-right
move "$PX" "$PY"
xdotool click 3
check "a right press in a jigsaw whose pieces do not turn says so" reason_shown "Pieces of this jigsaw do not turn"
check "it goes by itself after its time, without a move" wait_until 5 reason_gone "Pieces of this jigsaw do not turn"

read -r slot piece _ < <(echo "$SLOTS" | sed -n 3p)
tray_point "$slot" centre
move "$PX" "$PY"
xdotool click 1
sleep 0.3
save
check "a plain click selects the piece (selected slot $selectedSlot, $slot wanted)" test "$selectedSlot" -eq "$slot"

WRONG=$(((piece + 1) % pieceCount))
drag_piece "$slot" "$WRONG"
check "a drag to a wrong cell says why" reason_shown "Not this piece's place"
check "and places nothing: the title still counts none" wait_window "ZKV: $TITLE   (12 pieces, 0 placed)" 2
save
check "the piece stays selected and unplaced (selected slot $selectedSlot, placed $piecesPlaced)" \
    test "$selectedSlot" -eq "$slot" -a "$piecesPlaced" -eq 0 -a "$($ZKV placed "$DATA" "$piece")" -eq 0

# ------------------------------------------------------- the whole game by dragging
PLAYED=0
while read -r slot piece _; do
    [ "$piece" -ge 0 ] || continue
    drag_piece "$slot" "$piece"
    PLAYED=$((PLAYED + 1))
    if [ "$PLAYED" -eq 1 ]; then
        check "the title counts the first piece dragged home" wait_window "ZKV: $TITLE   (12 pieces, 1 placed)" 5
        save
        check "the data file shows it after the save (placed $($ZKV placed "$DATA" "$piece"), count $piecesPlaced)" \
            test "$($ZKV placed "$DATA" "$piece")" -eq 1 -a "$piecesPlaced" -eq 1
    fi
done <<<"$SLOTS"
check "the title says the jigsaw is complete" wait_window "ZKV: $TITLE   (12 pieces, complete)" 10
check "the last piece saved the whole game by itself" wait_until 10 placed_on_disk 12
sleep 1
xdotool key Escape # the full-screen picture
sleep 0.5
press "$TRAY" ctrl+x
if wait_exit "$GAME_PID" 30; then
    check "Control+X ends the game with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
else
    fail "the game still runs 30 s after Control+X"
fi

# ------------------------------------------- a turned piece, and a drop elsewhere
DATA=$E2E_DIR/TURNED.ZKV
"$HOST_TOOL" new "$E2E_FILES/picture.bmp" "$DATA" --size 80 --seed 5 --title "Turned" >/dev/null || fail "zkvtool new"
start_game TURNED.ZKV
if ! find_windows "Turned" "12 pieces, 0 placed"; then
    fail "the second jigsaw's windows did not appear"
    finish
fi
save
read -r slot piece orientation < <($ZKV slots "$DATA" 0 | awk '$3 != 0' | head -1)
if [ -n "${slot:-}" ]; then
    drag_piece "$slot" "$piece"
    check "a drag of a turned piece to its own cell says why" \
        reason_shown "Turn this piece first: right-click its top right to turn it clockwise, its top left anticlockwise, its lower half to turn it round"
    save
    check "and places nothing (placed $piecesPlaced, selected slot $selectedSlot)" \
        test "$piecesPlaced" -eq 0 -a "$selectedSlot" -eq "$slot"
else
    fail "the seeded jigsaw has no turned piece"
fi
read -r slot piece orientation < <($ZKV slots "$DATA" 0 | awk '$3 == 0' | head -1)
tray_point "$slot" centre
drag "$PX" "$PY" $((PX + cellSize)) $((PY + 2 * cellSize))
save
check "a drag released over the tray leaves its piece selected (selected slot $selectedSlot, $slot wanted)" \
    test "$selectedSlot" -eq "$slot" -a "$piecesPlaced" -eq 0
press "$TRAY" ctrl+x
wait_exit "$GAME_PID" 30 || fail "the second game still runs 30 s after Control+X"
finish
