#!/bin/bash
# test_whole_game.sh: a whole game with real keys and clicks: a clipboard picture cut through both dialogs, a reset given up, every piece turned home and placed, the autosave, a transfer, the finished picture, and the finished jigsaw opened again
source "$(dirname "$0")/lib.sh" "$@"
source "$(dirname "$0")/board_lib.sh"

ZKV="python3 $E2E_ROOT/tests/e2e/zkv_file.py"
DATA=$E2E_DIR/JIGSAW.ZKV
# wait_other_window TITLE OLD SECONDS: a visible window of that title other than OLD; sets WINDOW.
wait_other_window() {
    local title=$1 old=$2 limit=$3 waited=0 w
    while [ "$waited" -lt $((limit * 5)) ]; do
        for w in $(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null); do
            if [ "$w" != "$old" ]; then
                WINDOW=$w
                return 0
            fi
        done
        sleep 0.2
        waited=$((waited + 1))
    done
    return 1
}

# full_screen_shown: whether a visible window without a title covers the whole
# screen, other than those that were there before the game (Wine's desktop).
full_screen_shown() {
    local w
    FULL_SCREEN=
    for w in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
        [[ " $SCREEN_WINDOWS " == *" $w "* ]] && continue
        geometry "$w"
        if [ "$X" -eq 0 ] && [ "$Y" -eq 0 ] && [ "$WIDTH" -eq "$SCREEN_WIDTH" ] && [ "$HEIGHT" -eq "$SCREEN_HEIGHT" ]; then
            FULL_SCREEN=$w
            return 0
        fi
    done
    return 1
}
full_screen_gone() { ! full_screen_shown; }

# picture_pixel X Y: "r,g,b" of the test picture at (X, Y) from its top left (zkv_file.py bmp).
picture_pixel() {
    echo "$(((($1 / 20 + $2 / 20) % 2) * 200 + 40)),$(($2 * 255 / 250)),$(($1 * 255 / 300))"
}

# check_geometry: the client sizes worked out from the windows agree with the saved view.
check_geometry() {
    fields
    check "the picture window's client area is ${BOARD_WIDTH} x ${BOARD_HEIGHT} as saved (${boardClientWidth} x ${boardClientHeight})" \
        test "$BOARD_WIDTH" -eq "$boardClientWidth" -a "$BOARD_HEIGHT" -eq "$boardClientHeight"
    check "the tray window's ${TRAY_WIDTH} pixels hold ${trayColumns} columns of ${cellSize}" \
        test $((TRAY_WIDTH / cellSize)) -eq "$trayColumns" -a $(((TRAY_WIDTH - cellSize * trayColumns) / 2)) -eq "$trayMargin"
}

screen_size
SCREEN_WINDOWS=$(echo $(xdotool search --onlyvisible --name '^$' 2>/dev/null))
$ZKV bmp 300 250 "$E2E_FILES/picture.bmp"
clip_text "no picture yet"

# ---------------------------------------------------------------- creating
start_game
if ! wait_window "$CREATE_TITLE" 60; then
    fail "no create dialog within 60 s"
    finish
fi
FIRST_DIALOG=$WINDOW
# Continue with no picture on the clipboard warns and keeps the dialog open.
press "$FIRST_DIALOG" Return
if wait_window "Error" 10; then
    press "$WINDOW" Return
    check "the first dialog stays open after the warning" wait_window "$CREATE_TITLE" 5
else
    fail "Continue without a picture gave no warning"
fi
clip_bmp "$E2E_FILES/picture.bmp"
press "$FIRST_DIALOG" Return # Continue
if ! wait_other_window "$CREATE_TITLE" "$FIRST_DIALOG" 30; then
    fail "Continue did not lead to the second dialog"
    finish
fi
SECOND_DIALOG=$WINDOW
# The focus starts on Create: Shift+Tab reaches the title, three Tabs the
# slider, two steps down make the setting 42 (7 x 5 = 35 pieces), Enter creates.
press "$SECOND_DIALOG" shift+Tab
xdotool type --delay 50 "Whole game"
xdotool key Tab Tab Tab Down Down Return
if wait_until 30 test -f "$DATA"; then
    log "ok: JIGSAW.ZKV was written"
else
    fail "no JIGSAW.ZKV 30 s after Create"
    finish
fi
if ! find_windows "Whole game" "35 pieces, 0 placed"; then
    fail "the jigsaw's windows did not appear"
    finish
fi
fields
check "the new jigsaw has 35 pieces of setting 42, turned at random, none placed (got $pieceCount, $pieceSize, $randomOrientation, $piecesPlaced)" \
    test "$pieceCount" -eq 35 -a "$pieceSize" -eq 42 -a "$randomOrientation" -eq 1 -a "$piecesPlaced" -eq 0

# Control+S saves the view, which tells where the slots and cells are.
press "$TRAY" ctrl+s
if wait_window "Confirm" 10; then
    press "$WINDOW" Return
else
    fail "Control+S showed no confirmation"
fi
check_geometry

# --------------------------------------------- a reset given up, then resumed
# Three pieces first, so that the resumed jigsaw is told apart from a new one.
place_first 3
PLAYED=3
press "$TRAY" alt+f r
if wait_window "Query" 10; then
    press "$WINDOW" Tab Return # OK, away from the default Cancel
else
    fail "the reset asked nothing"
fi
if wait_other_window "$CREATE_TITLE" "$SECOND_DIALOG" 30; then
    press "$WINDOW" Escape # Quit
    if wait_exit "$GAME_PID" 30; then
        check "quitting the reset's dialog ends the program with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
    else
        fail "the program still runs after the reset's dialog was quit"
    fi
else
    fail "the reset did not open the create dialog"
fi
check "the abandoned jigsaw was saved with its 3 pieces" placed_on_disk 3

start_game
if ! find_windows "Whole game" "35 pieces, 3 placed"; then
    fail "the abandoned jigsaw was not resumed"
    finish
fi
log "ok: the next start resumed the abandoned jigsaw"
check_geometry

# ------------------------------------------------------- one transfer
# The first piece still in tray 1 goes to tray 2 (Tray menu, " to Tray &2"),
# is placed from there, and tray 1 is shown again.
read -r slot piece orientation < <($ZKV slots "$DATA" 0 | awk '$2 >= 0' | head -1)
TRANSFERRED=$slot
TRANSFERRED_PIECE=$piece
press "$TRAY" alt+t 2
check "the transfer mode shows in the title" wait_window "ZKV: Tray[1] to Tray[2]" 10
tray_point "$slot" centre
click "$PX" "$PY" 1
press "$TRAY" alt+t n
press "$TRAY" ctrl+2
if wait_window "ZKV: Tray[2] to Picture" 10; then
    place 0 "$piece" "$orientation"
    PLAYED=$((PLAYED + 1))
else
    fail "tray 2 was not shown"
fi
press "$TRAY" ctrl+1
wait_window "ZKV: Tray[1] to Picture" 10 || fail "tray 1 was not shown again"

# --------------------------------------------------------- every other piece
while read -r slot piece orientation; do
    [ "$piece" -ge 0 ] || continue
    [ "$slot" -eq "$TRANSFERRED" ] && continue
    if [ "$PLAYED" -eq 19 ]; then
        check "nothing saved the file before the 20th piece" placed_on_disk 3
    fi
    place "$slot" "$piece" "$orientation"
    PLAYED=$((PLAYED + 1))
    if [ "$PLAYED" -eq 20 ]; then
        check "the 20th piece saved the file by itself" wait_until 10 placed_on_disk 20
        fields
        check "the transferred piece was placed from tray 2, which is empty again (tray 1: $piecesInTray0 pieces, tray 2: $slotsUsed1 slots)" \
            test "$($ZKV placed "$DATA" "$TRANSFERRED_PIECE")" -eq 1 -a "$slotsUsed1" -eq 0 -a "$piecesInTray0" -eq 15
        check "the transfer left a hole in tray 1" \
            test "$($ZKV slots "$DATA" 0 | awk -v s="$TRANSFERRED" '$1 == s {print $2}')" -eq -1
    fi
done < <($ZKV slots "$DATA" 0)
check "all 35 pieces were played" test "$PLAYED" -eq 35

# ------------------------------------------------------- the finished picture
if wait_until 20 full_screen_shown; then
    log "ok: the last piece showed the full-screen picture"
    check "the last piece saved the file" placed_on_disk 35
    press "$FULL_SCREEN" space
    check "a key closes the full-screen picture" wait_until 10 full_screen_gone
    sleep 1
    for piece in 0 17 34; do
        board_point "$piece"
        check "the board shows piece $piece where the picture has it" \
            test "$(screen_pixel "$PX" "$PY")" = "$(picture_pixel $((PX - BOARD_LEFT + boardScrollX)) $((PY - BOARD_TOP + boardScrollY)))"
    done
    press "$TRAY" F2
    check "F2 shows the full-screen picture again" wait_until 10 full_screen_shown
    [ -n "$FULL_SCREEN" ] && press "$FULL_SCREEN" Escape
    wait_until 10 full_screen_gone || fail "the full-screen picture stayed after a second key"
else
    fail "no full-screen picture after the last piece"
fi
press "$TRAY" ctrl+x
if wait_exit "$GAME_PID" 30; then
    check "Control+X ends the program with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
else
    fail "the program still runs 30 s after Control+X"
fi
check "the finished jigsaw is in the file" placed_on_disk 35

# --------------------------------------------- the finished jigsaw opened again
start_game
if find_windows "Whole game" "35 pieces, complete" && wait_until 20 full_screen_shown; then
    log "ok: the finished jigsaw opens with its full-screen picture"
    press "$FULL_SCREEN" space
    wait_until 10 full_screen_gone || fail "the full-screen picture stayed after a key"
    press "$TRAY" ctrl+x
    if wait_exit "$GAME_PID" 30; then
        check "the second Control+X ends the program with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
    else
        fail "the program still runs 30 s after the second Control+X"
    fi
else
    fail "the finished jigsaw did not open with its full-screen picture"
fi
finish
