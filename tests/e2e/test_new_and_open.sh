#!/bin/bash
# test_new_and_open.sh: from inside the game, Control+N makes a second jigsaw in a file named in the save dialog from a picture file chosen with From file..., a few of its pieces are placed, and Control+O goes back to the first, unchanged; neither file is written by the other's play
source "$(dirname "$0")/lib.sh" "$@"

need_host_zkvtool
ZKV="python3 $E2E_ROOT/tests/e2e/zkv_file.py"
source "$E2E_ROOT/tests/e2e/board_lib.sh"

# Jigsaw A in JIGSAW.ZKV, a small one whose pieces are not turned; the
# picture of the second jigsaw in a PNG file beside it.
$ZKV bmp 200 150 "$E2E_FILES/a.bmp"
"$HOST_TOOL" new "$E2E_FILES/a.bmp" "$E2E_DIR/JIGSAW.ZKV" --seed 3 --title Ay --shape zigzag \
    --fixed-orientation >/dev/null || fail "zkvtool new A"
$ZKV png 240 180 "$E2E_DIR/photo.png"
A_PIECES=$("$HOST_TOOL" info "$E2E_DIR/JIGSAW.ZKV" | sed -n 's/^pieceCount: //p')
loads() { "$HOST_TOOL" check "$1" >/dev/null; }
field() { # field FILE NAME: one field of a data file's record
    $ZKV fields "$1" | sed -n "s/^$2=//p"
}

# type_file_name TITLE NAME: types NAME into the standard file dialog of
# that title, over the name it offers, and presses its default button.
type_file_name() {
    wait_window "$1" 30 || return 1
    press "$WINDOW" ctrl+a
    xdotool type --delay 50 "$2"
    xdotool key Return
}

start_game
DATA=$E2E_DIR/JIGSAW.ZKV
if ! find_windows Ay "$A_PIECES pieces, 0 placed"; then
    fail "JIGSAW.ZKV did not open"
    finish
fi
save
read -r slot piece orientation < <($ZKV slots "$DATA" 0 | awk '$2 >= 0' | head -1)
place "$slot" "$piece" "$orientation"
check "a piece of A is placed" wait_window "ZKV: Ay   ($A_PIECES pieces, 1 placed)" 10

# ------------------------------------------------ Control+N, a picture file
press "$TRAY" ctrl+n
if ! wait_window "New jigsaw" 30; then
    fail "Control+N showed no save dialog"
    finish
fi
check "A was saved before the dialog, with its piece placed" test "$(field "$DATA" piecesPlaced)" -eq 1
cp "$DATA" "$E2E_FILES/a-saved.zkv"
type_file_name "New jigsaw" "SECOND.ZKV"
if ! wait_window "$CREATE_TITLE" 30; then
    fail "no create dialog after the save dialog"
    finish
fi
FIRST_DIALOG=$WINDOW
press "$FIRST_DIALOG" alt+f # From file...
type_file_name "Picture for a new jigsaw" "photo.png" || fail "From file... showed no open dialog"
SECOND_DIALOG=
for _ in $(seq 1 100); do
    for w in $(xdotool search --onlyvisible --name "^$CREATE_TITLE\$" 2>/dev/null); do
        [ "$w" != "$FIRST_DIALOG" ] && SECOND_DIALOG=$w
    done
    [ -n "$SECOND_DIALOG" ] && break
    sleep 0.2
done
if [ -z "$SECOND_DIALOG" ]; then
    fail "the picture file did not lead to the second dialog"
    finish
fi
press "$SECOND_DIALOG" alt+r Return # pieces not turned, then Create jigsaw
DATA=$E2E_DIR/SECOND.ZKV
if ! wait_until 30 test -f "$DATA"; then
    fail "no SECOND.ZKV 30 s after Create"
    finish
fi
sleep 1
B_PIECES=$(field "$DATA" pieceCount)
if ! find_windows "<untitled>" "$B_PIECES pieces, 0 placed"; then
    fail "the second jigsaw's windows did not appear"
    finish
fi
check "the second jigsaw's picture is the PNG file's 240 x 180" \
    test "$(field "$DATA" pictureWidth)" -eq 240 -a "$(field "$DATA" pictureHeight)" -eq 180
for point in "0 0" "239 179" "100 77"; do
    # shellcheck disable=SC2086
    set -- $point
    check "the saved picture at ($1, $2) has the file's pixel" \
        test "$($ZKV pixel "$DATA" "$1" "$2")" = "$($ZKV expected "$1" "$2" 240 180)"
done
check "JIGSAW.ZKV is as A left it" cmp -s "$E2E_DIR/JIGSAW.ZKV" "$E2E_FILES/a-saved.zkv"

# Three pieces of the second jigsaw, then Control+O back to A.
save
place_first 3
check "three pieces of the second jigsaw are placed" \
    wait_window "ZKV: <untitled>   ($B_PIECES pieces, 3 placed)" 10
check "JIGSAW.ZKV was not written by the second jigsaw's play" \
    cmp -s "$E2E_DIR/JIGSAW.ZKV" "$E2E_FILES/a-saved.zkv"

press "$TRAY" ctrl+o
type_file_name "Open jigsaw" "JIGSAW.ZKV" || fail "Control+O showed no open dialog"
DATA=$E2E_DIR/JIGSAW.ZKV
if find_windows Ay "$A_PIECES pieces, 1 placed"; then
    log "ok: Control+O brings A back with its piece placed"
else
    fail "A did not open again"
fi
check "the second jigsaw was saved when it was left, with its three pieces" \
    test "$(field "$E2E_DIR/SECOND.ZKV" piecesPlaced)" -eq 3
cp "$E2E_DIR/SECOND.ZKV" "$E2E_FILES/b-saved.zkv"
check "JIGSAW.ZKV is unchanged by the switch" cmp -s "$E2E_DIR/JIGSAW.ZKV" "$E2E_FILES/a-saved.zkv"
press "$TRAY" ctrl+x
if wait_exit "$GAME_PID" 30; then
    check "Control+X ends the game with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
else
    fail "the game still runs 30 s after Control+X"
fi
check "A was saved on quitting with its one piece" test "$(field "$E2E_DIR/JIGSAW.ZKV" piecesPlaced)" -eq 1
check "SECOND.ZKV was not written by A's play" cmp -s "$E2E_DIR/SECOND.ZKV" "$E2E_FILES/b-saved.zkv"
check "JIGSAW.ZKV passes zkvtool check" loads "$E2E_DIR/JIGSAW.ZKV"
check "SECOND.ZKV passes zkvtool check" loads "$E2E_DIR/SECOND.ZKV"
check "no JIGSAW2.ZKV was made" test ! -e "$E2E_DIR/JIGSAW2.ZKV"
finish
