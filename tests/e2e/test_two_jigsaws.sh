#!/bin/bash
# test_two_jigsaws.sh: two jigsaws in one directory, one started by name: a click beside its picture places nothing, a failed save before a reset is told and lets the player stay, and a reset cuts it anew in its own file, leaving JIGSAW.ZKV alone
source "$(dirname "$0")/lib.sh" "$@"

need_host_zkvtool
ZKV="python3 $E2E_ROOT/tests/e2e/zkv_file.py"
CREATE_TITLE="ZKV: Create new jigsaw"
# Wine's default theme: the sizing frame and the caption of the picture window.
FRAME=4
CAPTION=19

# A: JIGSAW.ZKV; B: OTHER.ZKV, a small zigzag jigsaw whose pieces are not
# turned, so that a click on a piece's cell places it.
$ZKV bmp 300 250 "$E2E_FILES/a.bmp"
$ZKV bmp 120 90 "$E2E_FILES/b.bmp"
"$HOST_TOOL" new "$E2E_FILES/a.bmp" "$E2E_DIR/JIGSAW.ZKV" --seed 1 --title Ay >/dev/null || fail "zkvtool new A"
"$HOST_TOOL" new "$E2E_FILES/b.bmp" "$E2E_DIR/OTHER.ZKV" --seed 2 --title Bee --shape zigzag \
    --fixed-orientation >/dev/null || fail "zkvtool new B"
cp "$E2E_DIR/JIGSAW.ZKV" "$E2E_FILES/a.zkv"
B_PIECES=$("$HOST_TOOL" info "$E2E_DIR/OTHER.ZKV" | sed -n 's/^pieceCount: //p')

field() { # field FILE NAME: one field of a data file's record
    $ZKV fields "$1" | sed -n "s/^$2=//p"
}
loads() { "$HOST_TOOL" check "$1" >/dev/null; }
jigsaw_a_untouched() {
    check "JIGSAW.ZKV still holds jigsaw A" cmp -s "$E2E_DIR/JIGSAW.ZKV" "$E2E_FILES/a.zkv"
    check "JIGSAW.ZKV has no backup" test ! -e "$E2E_DIR/JIGSAW.ZKV.BAK"
}

click() { # click X Y: a left press and release at a screen point
    timeout 5 xdotool mousemove --sync "$1" "$2" 2>/dev/null || xdotool mousemove "$1" "$2"
    xdotool click 1
    sleep 0.5
}

# open_b PLACED: starts the game on OTHER.ZKV, whose title counts PLACED
# pieces placed; sets BOARD and TRAY.
open_b() {
    start_game OTHER.ZKV
    wait_window "ZKV: Bee   ($B_PIECES pieces, $1 placed)" 60 || return 1
    BOARD=$WINDOW
    wait_window "ZKV: Tray[1] to Picture" 10 || return 1
    TRAY=$WINDOW
}

# save_b: Control+S, answering its confirmation.
save_b() {
    press "$TRAY" ctrl+s
    wait_window "Confirm" 10 || return 1
    press "$WINDOW" Return
    sleep 0.5
}

# reset_b: File > Reset jigsaw, OK to the question.
reset_b() {
    press "$TRAY" alt+f r
    wait_window "Query" 10 || return 1
    press "$WINDOW" Tab Return # OK, away from the default Cancel
}

if ! open_b 0; then
    fail "OTHER.ZKV did not open"
    finish
fi

# ------------------------------------------------- a click beside the picture
save_b || fail "Control+S showed no confirmation"
eval "$($ZKV fields "$E2E_DIR/OTHER.ZKV")"
read -r SLOT _ < <($ZKV slots "$E2E_DIR/OTHER.ZKV" 0 | awk '$2 == 0')
geometry "$TRAY"
TRAY_LEFT=$((X + FRAME))
TRAY_TOP=$((Y + FRAME + CAPTION + 19)) # and one line of menu bar
geometry "$BOARD"
# The picture's top left corner on the screen; the picture is centred on the board.
PICTURE_X=$((X + FRAME - boardScrollX))
PICTURE_Y=$((Y + FRAME + CAPTION - boardScrollY))
select_piece_0() {
    click $((TRAY_LEFT + trayMargin + (SLOT % trayColumns) * cellSize + cellSize / 2)) \
        $((TRAY_TOP + (SLOT / trayColumns) * cellSize + cellSize / 2))
}
check "the picture lies inside the board with room around it (scroll $boardScrollX, $boardScrollY)" \
    test "$boardScrollX" -lt -30 -a "$boardScrollY" -lt -30
select_piece_0
click $((PICTURE_X - 20)) $((PICTURE_Y + 10)) # left of piece 0's cell
click $((PICTURE_X + 10)) $((PICTURE_Y - 20)) # above it
save_b || fail "Control+S showed no confirmation"
check "clicks beside the picture placed nothing" test "$(field "$E2E_DIR/OTHER.ZKV" piecesPlaced)" -eq 0
check "and left piece 0 selected" test "$(field "$E2E_DIR/OTHER.ZKV" selectedSlot)" -eq "$SLOT"
click $((PICTURE_X + 5)) $((PICTURE_Y + 5))
save_b || fail "Control+S showed no confirmation"
check "a click on its cell places piece 0" test "$(field "$E2E_DIR/OTHER.ZKV" piecesPlaced)" -eq 1

# ------------------------------------------- a failed save before a reset
# A directory where the save writes its new file first makes every save fail.
mkdir "$E2E_DIR/OTHER.ZKV.TMP"
cp "$E2E_DIR/OTHER.ZKV" "$E2E_FILES/b-placed.zkv"
if reset_b && wait_window "Error" 10; then
    log "ok: the failed save before the reset is told"
    press "$WINDOW" Return
    if wait_window "Query" 10; then
        press "$WINDOW" Return # Cancel, the default
        sleep 1
        check "Cancel keeps the jigsaw in play" wait_window "ZKV: Bee   ($B_PIECES pieces, 1 placed)" 5
        check "and shows no create dialog" test "$(visible_windows "$CREATE_TITLE")" -eq 0
    else
        fail "no question after the failed save"
    fi
else
    fail "a reset whose save failed told nothing"
fi
# Again, and OK: the reset goes on; quitting its dialog ends the game.
if reset_b && wait_window "Error" 10; then
    press "$WINDOW" Return
    if wait_window "Query" 10; then
        press "$WINDOW" Tab Return
        if wait_window "$CREATE_TITLE" 30; then
            press "$WINDOW" Escape
            if wait_exit "$GAME_PID" 30; then
                check "quitting the dialog ends the game with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
            else
                fail "the game still runs after the reset's dialog was quit"
            fi
        else
            fail "OK after the failed save did not go on to the create dialog"
        fi
    else
        fail "no question after the second failed save"
    fi
else
    fail "the second reset whose save failed told nothing"
fi
kill -9 "$GAME_PID" 2>/dev/null
check "OTHER.ZKV holds what was saved last" cmp -s "$E2E_DIR/OTHER.ZKV" "$E2E_FILES/b-placed.zkv"
rmdir "$E2E_DIR/OTHER.ZKV.TMP"
jigsaw_a_untouched

# ------------------------------------------------ a reset of the named jigsaw
if ! open_b 1; then
    fail "OTHER.ZKV did not open again"
    finish
fi
if reset_b && wait_window "$CREATE_TITLE" 30; then
    press "$WINDOW" alt+s Return # Square, then Create
    if wait_window "ZKV: Bee   ($B_PIECES pieces, 0 placed)" 60; then
        log "ok: the new cut is in play"
        check "OTHER.ZKV holds the new square cut, nothing placed" \
            test "$(field "$E2E_DIR/OTHER.ZKV" pieceShape)" -eq 0 -a "$(field "$E2E_DIR/OTHER.ZKV" piecesPlaced)" -eq 0
        check "OTHER.ZKV.BAK holds the abandoned zigzag jigsaw with its piece placed" \
            test "$(field "$E2E_DIR/OTHER.ZKV.BAK" pieceShape)" -eq 1 -a "$(field "$E2E_DIR/OTHER.ZKV.BAK" piecesPlaced)" -eq 1
        check "OTHER.ZKV loads" loads "$E2E_DIR/OTHER.ZKV"
        check "OTHER.ZKV.BAK loads" loads "$E2E_DIR/OTHER.ZKV.BAK"
        jigsaw_a_untouched
        wait_window "ZKV: Tray[1] to Picture" 10 && TRAY=$WINDOW
        press "$TRAY" ctrl+x
        if wait_exit "$GAME_PID" 30; then
            check "Control+X ends the game with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
        else
            fail "the game still runs 30 s after Control+X"
        fi
    else
        fail "the new cut did not open"
    fi
else
    fail "the reset did not open the create dialog"
fi
check "OTHER.ZKV still holds the square cut" test "$(field "$E2E_DIR/OTHER.ZKV" pieceShape)" -eq 0
jigsaw_a_untouched

# Started with no name, the game opens jigsaw A.
start_game
if wait_window "ZKV: Ay   ($(field "$E2E_DIR/JIGSAW.ZKV" pieceCount) pieces, 0 placed)" 60; then
    log "ok: JIGSAW.ZKV opens as jigsaw A"
else
    fail "JIGSAW.ZKV did not open as jigsaw A"
fi
finish
