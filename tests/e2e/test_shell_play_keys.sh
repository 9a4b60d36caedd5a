#!/bin/bash
# test_shell_play_keys.sh: a jigsaw made by zkvtool opens beside its picture window; F1 shows the help, Control+S saves with a backup, Esc shows and hides the help picture, Control+X saves and quits
source "$(dirname "$0")/lib.sh" "$@"

need_host_zkvtool

make_halves_bmp 300 200 "$E2E_FILES/halves.bmp" 255,0,0 0,0,255
"$HOST_TOOL" new "$E2E_FILES/halves.bmp" "$E2E_DIR/JIGSAW.ZKV" --seed 7 --title "Halves" >/dev/null || fail "zkvtool new"
cp "$E2E_DIR/JIGSAW.ZKV" "$E2E_FILES/made.zkv"
pieces=$("$HOST_TOOL" info "$E2E_DIR/JIGSAW.ZKV" | sed -n 's/^pieceCount: //p')

# The tray window's title is the tray view's; find it beside the picture window instead.
tray_window() {
    local w
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        geometry "$w"
        if [ "$X" -eq "$TRAY_X" ] && [ "$WIDTH" -eq "$TRAY_WIDTH" ]; then
            TRAY=$w
            return 0
        fi
    done
    return 1
}

loads() { "$HOST_TOOL" check "$1" >/dev/null; }

# activate WINDOW: a click on its caption makes it the active window again
# (Wine leaves the focus alone when it is only given from outside).
activate() {
    geometry "$1"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + 8)) click 1
    sleep 0.5
}

# No argument: the game opens JIGSAW.ZKV of the current directory.
start_game
if wait_window "ZKV: Halves   ($pieces pieces, 0 placed)" 60; then
    log "ok: the picture window shows the title and the piece count"
    PICTURE=$WINDOW
    sleep 1
    screen_size
    geometry "$PICTURE"
    TRAY_X=$((SCREEN_WIDTH * 3 / 5))
    TRAY_WIDTH=$((SCREEN_WIDTH - TRAY_X))
    check "the picture window fills the left three fifths (at $X,$Y, $WIDTH x $HEIGHT)" \
        test "$X" -eq 0 -a "$Y" -eq 0 -a "$WIDTH" -eq "$TRAY_X" -a "$HEIGHT" -eq "$SCREEN_HEIGHT"
    if tray_window; then
        log "ok: the tray window fills the right two fifths"

        press "$TRAY" F1
        check "F1 shows the program's own help" wait_window "Vextari Help" 30

        activate "$TRAY"
        press "$TRAY" ctrl+s
        if wait_window "Confirm" 30; then
            log "ok: Control+S confirms the save"
            press "$WINDOW" Return
            sleep 1
            check "the file that was there became the backup" cmp -s "$E2E_DIR/JIGSAW.ZKV.BAK" "$E2E_FILES/made.zkv"
            check "the saved file loads" loads "$E2E_DIR/JIGSAW.ZKV"
        else
            fail "no confirmation of Control+S within 30 s"
        fi

        # Esc opens the help picture on the bottom edge, and closes it again.
        activate "$TRAY"
        press "$TRAY" Escape
        if wait_window "Help" 10; then
            geometry "$WINDOW"
            check "the help picture sits on the bottom edge, right of the picture window (at $X,$Y, $WIDTH x $HEIGHT)" \
                test $((Y + HEIGHT)) -eq "$SCREEN_HEIGHT" -a "$X" -gt "$TRAY_X" -a $((X + WIDTH)) -lt "$SCREEN_WIDTH"
            # Its own keys go to the same key map: Esc there closes it.
            activate "$WINDOW"
            xdotool key Escape
            sleep 1
            check "Esc in the help picture closes it" test "$(visible_windows Help)" -eq 0
        else
            fail "Esc showed no help picture within 10 s"
        fi

        rm -f "$E2E_DIR/JIGSAW.ZKV.BAK"
        press "$TRAY" ctrl+x
        if wait_exit "$GAME_PID" 30; then
            check "Control+X ends the program with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
            check "Control+X saved first" test -f "$E2E_DIR/JIGSAW.ZKV.BAK"
            check "the file saved on quitting loads" loads "$E2E_DIR/JIGSAW.ZKV"
        else
            fail "the program still runs 30 s after Control+X"
        fi
    else
        fail "no tray window at x = $TRAY_X, $TRAY_WIDTH wide"
    fi
else
    fail "no picture window titled \"ZKV: Halves   ($pieces pieces, 0 placed)\" within 60 s"
fi
finish
