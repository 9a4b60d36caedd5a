#!/bin/bash
# test_photo_jigsaw.sh: a phone's 4000 x 3000 JPEG on the clipboard, taken with the create dialogs' picture size as it comes (Fit the board), makes a jigsaw whose whole picture shows on the board without scrolling, and it plays to its end
source "$(dirname "$0")/lib.sh" "$@"
source "$(dirname "$0")/board_lib.sh"

ZKV="python3 $E2E_ROOT/tests/e2e/zkv_file.py"
DATA=$E2E_DIR/JIGSAW.ZKV

make_photo 4000x3000 "$E2E_FILES/photo.jpg" -quality 90
clip_picture "$E2E_FILES/photo.jpg" image/jpeg
SCREEN_WINDOWS=" $(echo $(xdotool search --onlyvisible --name '^$' 2>/dev/null)) "

start_game
if ! wait_window "$CREATE_TITLE" 60 || ! continue_to_second_dialog "$WINDOW"; then
    fail "the photo on the clipboard did not lead to the second dialog"
    finish
fi
# The picture's size as the dialog offers it; only the pieces are made the
# largest (the slider's bottom end, from Quit and Tab), so that the whole
# game stays within the test's time.
press "$SECOND_DIALOG" Tab Tab End Return
if ! wait_until 60 test -f "$DATA"; then
    fail "no JIGSAW.ZKV 60 s after Create"
    finish
fi
sleep 1
fields
if ! find_windows "<untitled>" "$pieceCount pieces, 0 placed"; then
    fail "the jigsaw's windows did not appear"
    finish
fi
press "$TRAY" ctrl+s
wait_window "Confirm" 10 && press "$WINDOW" Return
fields
log "the photo became a picture of $pictureWidth x $pictureHeight in a client area of $boardClientWidth x $boardClientHeight, $columns x $rows pieces"
check "the picture fits the board's client area, one side equal to it (got $pictureWidth x $pictureHeight in $boardClientWidth x $boardClientHeight)" \
    test "$pictureWidth" -le "$boardClientWidth" -a "$pictureHeight" -le "$boardClientHeight" \
    -a \( "$pictureWidth" -eq "$boardClientWidth" -o "$pictureHeight" -eq "$boardClientHeight" \)
check "the picture keeps the photo's proportions to the pixel (got $pictureWidth x $pictureHeight)" \
    test $((pictureWidth * 3000 / 4000)) -eq "$pictureHeight" -o $((pictureHeight * 4000 / 3000)) -eq "$pictureWidth"
# Centred without scrolling: the view offsets are the (negative) margins.
check "the whole picture shows without scrolling (offsets $boardScrollX, $boardScrollY)" \
    test "$boardScrollX" -eq $(((pictureWidth - boardClientWidth) / 2)) -a "$boardScrollY" -eq $(((pictureHeight - boardClientHeight) / 2))

# Every piece, a tray page at a time: the pieces in view are placed, F5
# then compacts the tray and a save tells where the rest lie.
geometry "$TRAY"
VISIBLE=$(((HEIGHT - 2 * FRAME - CAPTION - MENU) / cellSize * trayColumns))
PLAYED=0
for round in $(seq 1 20); do
    while read -r slot piece orientation; do
        [ "$piece" -ge 0 ] && [ "$slot" -lt "$VISIBLE" ] || continue
        place "$slot" "$piece" "$orientation"
        PLAYED=$((PLAYED + 1))
    done < <($ZKV slots "$DATA" 0)
    [ "$PLAYED" -ge "$pieceCount" ] && break
    press "$TRAY" F5 ctrl+s
    wait_window "Confirm" 10 && press "$WINDOW" Return
    wait_until 10 placed_on_disk "$PLAYED" || break
done
check "all $pieceCount pieces were played" test "$PLAYED" -eq "$pieceCount"
check "the last piece saved the file with every piece placed" wait_until 20 placed_on_disk "$pieceCount"
# new_untitled: a visible window without a title that was not there before the game.
new_untitled() {
    local w
    for w in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
        [[ "$SCREEN_WINDOWS" == *" $w "* ]] || { FULL_SCREEN=$w && return 0; }
    done
    return 1
}
if wait_until 20 new_untitled; then
    log "ok: the last piece showed the finished picture"
    press "$FULL_SCREEN" space
    sleep 1
else
    fail "no finished picture after the last piece"
fi
press "$TRAY" ctrl+x
if wait_exit "$GAME_PID" 30; then
    check "Control+X ends the program with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
else
    fail "the program still runs 30 s after Control+X"
fi
clip_text "no picture"
finish
