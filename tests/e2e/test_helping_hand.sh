#!/bin/bash
# test_helping_hand.sh: a jigsaw with turned pieces turned home by the cursor's help alone, the plain cursor beside the pieces, Show where it goes (H) with and without a selected piece, and Shift+Ins sending exactly the edge pieces to Tray 2 (checked in the saved file)
source "$(dirname "$0")/lib.sh" "$@"
source "$(dirname "$0")/board_lib.sh"
need_host_zkvtool

ZKV="python3 $E2E_ROOT/tests/e2e/zkv_file.py"
DATA=$E2E_DIR/JIGSAW.ZKV
TITLE="Helping hand"
CURSORS=("$E2E_ROOT/resources/turn_clockwise.cur" "$E2E_ROOT/resources/turn_anticlockwise.cur"
    "$E2E_ROOT/resources/turn_round.cur")

# move X Y: the cursor to a screen point.
move() {
    timeout 5 xdotool mousemove --sync "$1" "$2" 2>/dev/null || xdotool mousemove "$1" "$2"
}

# cursor_at X Y: the name of the turn cursor shown with the mouse at a screen
# point ("none ..." for any other cursor).
cursor_at() {
    move "$1" "$2"
    sleep 0.3
    python3 "$E2E_ROOT/tests/e2e/cursor_shape.py" "${CURSORS[@]}"
}

# edges_and_inner TRAY: how many of the saved tray's pieces have their home
# cell on the picture's border, and how many inside it.
edges_and_inner() {
    $ZKV slots "$DATA" "$1" | awk -v c="$columns" -v r="$rows" '$2 >= 0 {
        col = $2 % c; row = int($2 / c)
        if (col == 0 || col == c - 1 || row == 0 || row == r - 1) e++; else i++
    } END { print e + 0, i + 0 }'
}

$ZKV bmp 300 250 "$E2E_FILES/picture.bmp"
"$HOST_TOOL" new "$E2E_FILES/picture.bmp" "$DATA" --size 80 --seed 5 --title "$TITLE" >/dev/null ||
    fail "zkvtool new"

start_game
if ! find_windows "$TITLE" "12 pieces, 0 placed"; then
    fail "the jigsaw's windows did not appear"
    finish
fi
save
check "the jigsaw has 12 pieces that turn, in 4 x 3 (got $pieceCount, $randomOrientation, $columns x $rows)" \
    test "$pieceCount" -eq 12 -a "$randomOrientation" -eq 1 -a "$columns" -eq 4 -a "$rows" -eq 3

# ------------------------------------------------------------- the cursors
tray_point 0 upper-right
check "over a piece's upper right the cursor is the clockwise arrow" test "$(cursor_at "$PX" "$PY")" = turn_clockwise.cur
tray_point 0 upper-left
check "over its upper left, the anticlockwise arrow" test "$(cursor_at "$PX" "$PY")" = turn_anticlockwise.cur
tray_point 0 lower
check "over its lower half, the half turn" test "$(cursor_at "$PX" "$PY")" = turn_round.cur
rows_used=$(((slotsUsed0 + trayColumns - 1) / trayColumns))
shape=$(cursor_at $((TRAY_LEFT + TRAY_WIDTH / 2)) $((TRAY_TOP + rows_used * cellSize + cellSize / 2)))
check "below the last piece the cursor is no turn ($shape)" test "${shape%% *}" = none
board_point 0
shape=$(cursor_at "$PX" "$PY")
check "over the board it is no turn either ($shape)" test "${shape%% *}" = none

# ------------------------------------------------- where it goes, none selected
press "$TRAY" h
check "H with no piece selected says why" wait_window "Select a piece in the tray first" 5
save
check "and selects nothing (selected slot $selectedSlot)" test "$selectedSlot" -eq -1

# ------------------------------------------- every piece turned home by the cursor
# A player who knows only what the cursors mean: for each turned piece, the
# part of its square whose cursor shows the turn that brings it home.
TURNED=0
while read -r slot piece orientation; do
    [ "$piece" -ge 0 ] && [ "$orientation" -ne 0 ] || continue
    case $(((4 - orientation) % 4)) in
    1) want=turn_clockwise.cur ;;
    2) want=turn_round.cur ;;
    3) want=turn_anticlockwise.cur ;;
    esac
    found=0
    for part in centre upper-left upper-right lower; do
        tray_point "$slot" "$part"
        if [ "$(cursor_at "$PX" "$PY")" = "$want" ]; then
            xdotool click 3
            sleep 0.3
            found=1
            break
        fi
    done
    check "a part of slot $slot shows $want" test "$found" -eq 1
    TURNED=$((TURNED + 1))
done < <($ZKV slots "$DATA" 0)
save
check "the seeded jigsaw had turned pieces ($TURNED)" test "$TURNED" -gt 0
check "one right press each, where the cursor showed the turn, brought every piece home" \
    test "$($ZKV slots "$DATA" 0 | awk '$3 != 0' | wc -l)" -eq 0

# --------------------------------------------------- where it goes, on the screen
# The last piece turned is selected: H marks its cell for about a second.
piece=$($ZKV slots "$DATA" 0 | awk -v s="$selectedSlot" '$1 == s { print $2 }')
check "a piece is selected (slot $selectedSlot)" test -n "$piece"
board_point "$piece"
square=($((PX - cellSize / 2)) $((PY - cellSize / 2)) "$cellSize" "$cellSize")
move $((BOARD_LEFT + BOARD_WIDTH - 5)) $((BOARD_TOP + 5)) # the cursor away from the cell
before=$(screen_colour "${square[@]}")
press "$TRAY" h
# The outline comes and goes three times in about a second: one look of
# several finds it.
marked=0
for _ in 1 2 3 4 5 6 7 8 9 10; do
    during=$(screen_colour "${square[@]}")
    if [ "$during" != "$before" ]; then
        marked=1
        break
    fi
done
check "H marks the piece's cell (mean colour $before, then $during)" test "$marked" -eq 1
sleep 2
after=$(screen_colour "${square[@]}")
check "and the cell is as it was a moment later ($after)" test "$after" = "$before"

# ------------------------------------------------------------ edge pieces first
press "$TRAY" alt+t 2
check "the transfer mode shows in the title" wait_window "ZKV: Tray[1] to Tray[2]" 10
press "$TRAY" shift+Insert
sleep 0.5
save
read -r edges inner < <(edges_and_inner 1)
check "Shift+Ins put the 10 edge pieces, and nothing else, in Tray 2 ($edges edge, $inner inner)" \
    test "$edges" -eq 10 -a "$inner" -eq 0
read -r edges inner < <(edges_and_inner 0)
check "Tray 1 keeps the 2 inner pieces ($edges edge, $inner inner)" test "$edges" -eq 0 -a "$inner" -eq 2
check "the counters follow (tray 1: $piecesInTray0, tray 2: $piecesInTray1)" \
    test "$piecesInTray0" -eq 2 -a "$piecesInTray1" -eq 10
press "$TRAY" ctrl+x
if wait_exit "$GAME_PID" 30; then
    check "Control+X ends the game with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
else
    fail "the game still runs 30 s after Control+X"
fi
finish
