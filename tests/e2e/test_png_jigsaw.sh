#!/bin/bash
# test_png_jigsaw.sh: a PNG copied as image/png, as a browser or image viewer offers it, becomes a jigsaw through both create dialogs
source "$(dirname "$0")/lib.sh" "$@"

ZKV="python3 $E2E_ROOT/tests/e2e/zkv_file.py"
DATA=$E2E_DIR/JIGSAW.ZKV

$ZKV png 240 180 "$E2E_FILES/picture.png"
clip_picture "$E2E_FILES/picture.png" image/png

start_game
if ! wait_window "$CREATE_TITLE" 60; then
    fail "no create dialog within 60 s"
    finish
fi
if ! continue_to_second_dialog "$WINDOW"; then
    fail "the PNG on the clipboard did not lead to the second dialog"
    finish
fi
press "$SECOND_DIALOG" Return # Create jigsaw, which has the focus
for _ in $(seq 1 150); do
    [ -f "$DATA" ] && break
    sleep 0.2
done
if [ ! -f "$DATA" ]; then
    fail "no JIGSAW.ZKV 30 s after Create"
    finish
fi
sleep 1
eval "$($ZKV fields "$DATA")"
check "the jigsaw's picture is the PNG's 240 x 180 (got $pictureWidth x $pictureHeight)" \
    test "$pictureWidth" -eq 240 -a "$pictureHeight" -eq 180
for point in "0 0" "239 0" "0 179" "239 179" "100 77"; do
    # shellcheck disable=SC2086
    set -- $point
    check "the saved picture at ($1, $2) has the PNG's pixel" \
        test "$($ZKV pixel "$DATA" "$1" "$2")" = "$($ZKV expected "$1" "$2" 240 180)"
done
if wait_window "ZKV: Tray[1] to Picture" 60; then
    press "$WINDOW" ctrl+x
    if wait_exit "$GAME_PID" 30; then
        check "Control+X ends the game with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
    else
        fail "the game still runs 30 s after Control+X"
    fi
else
    fail "the jigsaw's tray window did not appear"
fi
clip_text "no picture"
finish
