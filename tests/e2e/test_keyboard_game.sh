#!/bin/bash
# test_keyboard_game.sh: a 12-piece jigsaw with turned pieces, created with the mouse through both dialogs, played to its completion by keys alone, and the same game played by the mouse: the two data files agree in every game field
source "$(dirname "$0")/lib.sh" "$@"
source "$(dirname "$0")/board_lib.sh"

ZKV="python3 $E2E_ROOT/tests/e2e/zkv_file.py"
DATA=$E2E_DIR/JIGSAW.ZKV
# Wine's dialog frame beside the caption of board_lib.sh.
DIALOG_FRAME=3

# click_dialog WINDOW WIDTH HEIGHT X Y: a left click at dialog units (X, Y) of
# a dialog whose template is WIDTH x HEIGHT units, scaled to its client area.
click_dialog() {
    geometry "$1"
    local cw=$((WIDTH - 2 * DIALOG_FRAME)) ch=$((HEIGHT - 2 * DIALOG_FRAME - CAPTION))
    click $((X + DIALOG_FRAME + $4 * cw / $2)) $((Y + DIALOG_FRAME + CAPTION + $5 * ch / $3)) 1
}

# keys KEY...: the keys, one after another, to the tray window, which keeps
# the focus whichever cursor has them.
keys() {
    xdotool key --delay 60 "$@"
}

# repeat N KEY: the key N times.
repeat() {
    local i
    for ((i = 0; i < $1; i++)); do keys "$2"; done
}

complete() { wait_window "ZKV: <untitled>   (12 pieces, complete)" 1; }
placed_shown() { wait_window "ZKV: <untitled>   (12 pieces, $1 placed)" 1; }

# finish_game: the finished picture closed by a key, then Control+X.
finish_game() {
    sleep 1
    keys Escape
    sleep 1
    press "$TRAY" ctrl+x
    if wait_exit "$GAME_PID" 30; then
        check "Control+X ends the $1 game with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
    else
        fail "the $1 game still runs 30 s after Control+X"
    fi
}

# ----------------------------------------------------- created with the mouse
$ZKV bmp 160 120 "$E2E_FILES/picture.bmp"
clip_bmp "$E2E_FILES/picture.bmp"
start_game
if ! wait_window "$CREATE_TITLE" 60; then
    fail "no create dialog within 60 s"
    finish
fi
FIRST_DIALOG=$WINDOW
# Continue (CREATE1's button at 30, 50, 100 x 14) until Wine has the picture.
SECOND_DIALOG=
for attempt in 1 2 3 4 5; do
    click_dialog "$FIRST_DIALOG" 200 86 80 57
    for waited in $(seq 1 25); do
        for w in $(xdotool search --onlyvisible --name "^$CREATE_TITLE\$" 2>/dev/null); do
            [ "$w" != "$FIRST_DIALOG" ] && SECOND_DIALOG=$w
        done
        [ -n "$SECOND_DIALOG" ] && break 2
        sleep 0.2
    done
    if wait_window "Error" 2; then
        log "attempt $attempt: no image yet"
        press "$WINDOW" Return
    fi
done
if [ -z "$SECOND_DIALOG" ]; then
    fail "Continue did not lead to the second dialog"
    finish
fi
# Create jigsaw (CREATE2's button at 30, 218, 100 x 14), with the dialog's
# own settings: pieces of 40 turned at random, 4 x 3 of them.
click_dialog "$SECOND_DIALOG" 200 238 80 225
if ! wait_until 30 test -f "$DATA"; then
    fail "no JIGSAW.ZKV 30 s after Create"
    finish
fi
if ! find_windows "<untitled>" "12 pieces, 0 placed"; then
    fail "the jigsaw's windows did not appear"
    finish
fi
fields
check "the new jigsaw has 12 pieces, turned at random (got $pieceCount, $randomOrientation)" \
    test "$pieceCount" -eq 12 -a "$randomOrientation" -eq 1
TURNED=$($ZKV slots "$DATA" 0 | awk '$3 != 0' | wc -l)
check "some pieces start turned ($TURNED)" test "$TURNED" -gt 0
cp "$DATA" "$E2E_FILES/new.zkv"

# ------------------------------------------------------------ played by keys
# Home shows the tray's cursor on slot 0. For each slot in order: Q, W or E
# turns its piece home (and selects it), or Enter selects it; Tab takes the
# keys to the board, Home and Right go to its column, Down to its row, Enter
# or Space places it; Tab back, and Right to the next slot.
timeout 5 xdotool windowfocus --sync "$TRAY" 2>/dev/null || xdotool windowfocus "$TRAY"
sleep 0.3
keys Home
BOARD_ROW=0
PLAYED=0
while read -r slot piece orientation; do
    case $orientation in
    0) keys Return ;;
    1) keys q ;;
    2) keys w ;;
    3) keys e ;;
    esac
    keys Tab Home
    repeat $((piece % columns)) Right
    row=$((piece / columns))
    if [ "$row" -gt "$BOARD_ROW" ]; then repeat $((row - BOARD_ROW)) Down; else repeat $((BOARD_ROW - row)) Up; fi
    BOARD_ROW=$row
    if [ $((PLAYED % 2)) -eq 0 ]; then keys Return; else keys space; fi
    PLAYED=$((PLAYED + 1))
    if [ "$PLAYED" -lt 12 ]; then
        check "piece $piece is placed by its keys" wait_until 10 placed_shown "$PLAYED"
        [ "$PLAYED" -eq 11 ] && check "nothing saved the file before the last piece" placed_on_disk 0
        keys Tab Right
    fi
done < <($ZKV slots "$E2E_FILES/new.zkv" 0)
check "the twelfth piece completes the jigsaw" wait_until 20 complete
check "the last piece saved the file by itself" wait_until 10 placed_on_disk 12
need_host_zkvtool
loads() { "$HOST_TOOL" check "$1" >/dev/null; }
check "the file played by keys passes zkvtool check" loads "$DATA"
cp "$DATA" "$E2E_FILES/keys.zkv"
finish_game keys

# ---------------------------------------------------- the same game by mouse
cp "$E2E_FILES/new.zkv" "$DATA"
rm -f "$DATA.BAK"
start_game
if ! find_windows "<untitled>" "12 pieces, 0 placed"; then
    fail "the copy's windows did not appear"
    finish
fi
# Control+S saves the view, which tells where the slots and cells are.
save
while read -r slot piece orientation; do
    place "$slot" "$piece" "$orientation"
done < <($ZKV slots "$E2E_FILES/new.zkv" 0)
check "the mouse completes the same jigsaw" wait_until 20 complete
check "the mouse's last piece saved the file" wait_until 10 placed_on_disk 12
cp "$DATA" "$E2E_FILES/mouse.zkv"
finish_game mouse

$ZKV game "$E2E_FILES/keys.zkv" >"$E2E_FILES/keys.txt"
$ZKV game "$E2E_FILES/mouse.zkv" >"$E2E_FILES/mouse.txt"
check "the keys' file equals the mouse's in every game field" diff "$E2E_FILES/keys.txt" "$E2E_FILES/mouse.txt"
finish
