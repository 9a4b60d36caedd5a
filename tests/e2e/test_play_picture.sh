#!/bin/bash
# test_play_picture.sh: play.sh --picture with a photo over the limit: it says on the terminal that it shrinks the picture, and the jigsaw made of it is 3750 x 2250 pixels
source "$(dirname "$0")/lib.sh" "$@"

ZKV="python3 $E2E_ROOT/tests/e2e/zkv_file.py"
DATA=$E2E_DIR/JIGSAW.ZKV
LOG=$E2E_FILES/play.log

if command -v magick >/dev/null; then
    CONVERT=(magick)
else
    CONVERT=(convert)
fi
if ! "${CONVERT[@]}" -size 5000x3000 gradient:navy-gold "$E2E_FILES/photo.png" 2>/dev/null; then
    fail "ImageMagick cannot make the test photo (tools/setup.sh test installs it)"
    finish
fi

# play.sh runs the game as its child: it gets a process group of its own, which
# is ended whole however the test ends.
PLAY_PID=
stop_play() {
    [ -n "$PLAY_PID" ] && kill -9 -- "-$PLAY_PID" 2>/dev/null
    PLAY_PID=
}
trap 'stop_play; e2e_cleanup' EXIT
(cd "$E2E_DIR" && VEXTARI_GAME=$GAME VEXTARI_WINEPREFIX=$WINEPREFIX exec setsid bash "$E2E_ROOT/play.sh" \
    --picture "$E2E_FILES/photo.png") </dev/null >"$LOG" 2>&1 &
PLAY_PID=$!

if wait_window "$CREATE_TITLE" 90; then
    check "play.sh says that it shrinks the photo" \
        grep -q "photo.png is 5000 x 3000 pixels, more than a jigsaw takes (3750 a side): shrunk to 3750 x 2250" "$LOG"
    if continue_to_second_dialog "$WINDOW"; then
        press "$SECOND_DIALOG" Return # Create jigsaw
        for _ in $(seq 1 300); do
            [ -f "$DATA" ] && break
            sleep 0.2
        done
        if [ -f "$DATA" ]; then
            sleep 1
            eval "$($ZKV fields "$DATA")"
            check "the jigsaw's picture is the shrunk 3750 x 2250 (got $pictureWidth x $pictureHeight)" \
                test "$pictureWidth" -eq 3750 -a "$pictureHeight" -eq 2250
        else
            fail "no JIGSAW.ZKV 60 s after Create"
        fi
        if wait_window "ZKV: Tray[1] to Picture" 90; then
            press "$WINDOW" ctrl+x
            if wait_exit "$PLAY_PID" 60; then
                check "play.sh ends with the game, with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
                PLAY_PID=
            else
                fail "the game still runs 60 s after Control+X"
            fi
        else
            fail "the jigsaw's tray window did not appear"
        fi
    else
        fail "the shrunk photo on the clipboard did not lead to the second dialog"
    fi
else
    fail "no create dialog within 90 s; play.sh said: $(tr '\n' ' ' <"$LOG")"
fi
stop_play
clip_text "no picture"
finish
