#!/bin/bash
# test_display_only.sh: a picture put on the X clipboard with xclip is shown full-screen until a key is pressed
source "$(dirname "$0")/lib.sh" "$@"

PICTURE=$E2E_FILES/halves.bmp
make_halves_bmp 200 100 "$PICTURE" 255,0,0 0,0,255
clip_bmp "$PICTURE"
screen_size

# Wine takes the new X selection over a moment after xclip offers it: a copy
# started before that sees no picture and ends at once, so start again then.
shown=0
for attempt in 1 2 3 4 5; do
    start_game @
    # The picture is enlarged to fill the screen, its proportions kept: 2 : 1.
    for _ in $(seq 1 300); do
        if [ "$(screen_pixel $((SCREEN_WIDTH / 4)) $((SCREEN_HEIGHT / 2)))" = "255,0,0" ]; then
            shown=1
            break
        fi
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    [ "$shown" = 1 ] && break
    wait_exit "$GAME_PID" 5
    log "attempt $attempt: the program ended (code $EXIT_CODE) before the clipboard had the picture"
    sleep 1
done
if [ "$shown" = 1 ]; then
    log "ok: the clipboard's picture is shown"
    check "its right half is blue" test "$(screen_pixel $((SCREEN_WIDTH * 3 / 4)) $((SCREEN_HEIGHT / 2)))" = "0,0,255"
    band=$(((SCREEN_HEIGHT - SCREEN_WIDTH / 2) / 2))
    if [ "$band" -gt 2 ]; then
        check "the screen above the picture is black" test "$(screen_pixel $((SCREEN_WIDTH / 2)) $((band / 2)))" = "0,0,0"
    fi
    xdotool key space
    if wait_exit "$GAME_PID" 30; then
        check "a key press ends the program with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
    else
        fail "the program still runs 30 s after a key press"
    fi
else
    fail "the clipboard's picture was not shown in five starts"
fi
# Later tests start with no picture on the clipboard.
kill "${E2E_PIDS[@]}" 2>/dev/null
clip_text "no picture"
check "display-only mode writes nothing" test -z "$(ls "$E2E_DIR")"
finish
