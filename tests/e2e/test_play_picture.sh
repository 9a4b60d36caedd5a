#!/bin/bash
# test_play_picture.sh: play.sh --picture hands a 5000 x 3000 photo over at its own size, the game's defaults make of it a jigsaw that fits the board, and only a picture over 16384 a side is shrunk, saying so
source "$(dirname "$0")/lib.sh" "$@"

ZKV="python3 $E2E_ROOT/tests/e2e/zkv_file.py"
DATA=$E2E_DIR/JIGSAW.ZKV
LOG=$E2E_FILES/play.log

make_photo 5000x3000 "$E2E_FILES/photo.png"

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
    check "play.sh hands the photo over without shrinking it" bash -c "! grep -q shrunk '$LOG'"
    check "the clipboard holds the photo at its own size" \
        test "$(xclip -selection clipboard -t image/png -o 2>/dev/null | head -c 24 | od -An -tu1 -j16 -N8 | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }')" = "5000 3000"
    if continue_to_second_dialog "$WINDOW"; then
        press "$SECOND_DIALOG" Return # Create jigsaw
        for _ in $(seq 1 300); do
            [ -f "$DATA" ] && break
            sleep 0.2
        done
        if [ -f "$DATA" ]; then
            sleep 1
            eval "$($ZKV fields "$DATA")"
            # Taken as 3750 x 2250, then fitted to the board of the 1280-pixel screen.
            check "the jigsaw's picture fits the board at 743 x 445 (got $pictureWidth x $pictureHeight)" \
                test "$pictureWidth" -eq 743 -a "$pictureHeight" -eq 445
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

# A picture over what the game takes is shrunk first, and play.sh says so
# (or, where ImageMagick's policy holds no picture that wide, says that it
# cannot); the game here is a program that ends at once.
python3 "$E2E_ROOT/tests/e2e/zkv_file.py" flat-png 17000 600 "$E2E_FILES/panorama.png"
(cd "$E2E_DIR" && VEXTARI_GAME=$(dirname "$GAME")/window_probe.exe VEXTARI_WINEPREFIX=$WINEPREFIX \
    timeout 120 bash "$E2E_ROOT/play.sh" --picture "$E2E_FILES/panorama.png") </dev/null >"$LOG" 2>&1
log "play.sh said: $(tr '\n' ' ' <"$LOG")"
check "play.sh shrinks a 17000-pixel picture to the 16384 that the game takes, or says it cannot" \
    grep -qE "panorama.png is 17000 x 600 pixels, more than the game takes \(16384 a side\): shrunk to 16384 x 578|could not shrink the picture .*panorama.png" "$LOG"
clip_text "no picture"
finish
