#!/bin/bash
# test_start.sh: the tray window appears centred, one copy runs at a time, and closing ends the program
source "$(dirname "$0")/lib.sh" "$@"

start_game
FIRST=$GAME_PID
if wait_window "Vextari v1.01" 60; then
    log "ok: the tray window appeared"
    geometry "$WINDOW"
    screen_size
    check "the tray window is 500 x 300 (got ${WIDTH} x ${HEIGHT})" test "$WIDTH" -eq 500 -a "$HEIGHT" -eq 300
    check "the tray window is centred (at $X,$Y on ${SCREEN_WIDTH} x ${SCREEN_HEIGHT})" \
        test "$X" -eq $(((SCREEN_WIDTH - 500) / 2)) -a "$Y" -eq $(((SCREEN_HEIGHT - 300) / 2))

    # A second copy ends at once, silently, and leaves the first one alone.
    start_game
    if wait_exit "$GAME_PID" 30; then
        check "a second copy ends with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
    else
        fail "a second copy is still running after 30 s"
    fi
    check "a second copy shows no window" test "$(visible_windows "Vextari v1.01")" -eq 1
    start_game @
    if wait_exit "$GAME_PID" 30; then
        check "a second copy in display-only mode ends with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
    else
        fail "a second copy in display-only mode is still running after 30 s"
    fi
    check "the first copy still runs" kill -0 "$FIRST"

    # Alt+F4 closes the tray window, which ends the program.
    press "$WINDOW" alt+F4
    if wait_exit "$FIRST" 30; then
        check "closing the tray window ends the program with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
    else
        fail "the program still runs 30 s after its window was closed"
    fi
else
    fail "no window titled \"Vextari v1.01\" within 60 s"
fi
check "nothing was written to the player's directory" test -z "$(ls "$E2E_DIR")"
finish
