#!/bin/bash
# test_arguments.sh: display-only mode with an empty clipboard, and a name too long for the program
source "$(dirname "$0")/lib.sh" "$@"

# No picture on the clipboard (only a text): display-only mode has nothing to
# show and ends silently.
clip_text "no picture"
start_game @
if wait_exit "$GAME_PID" 60; then
    check "display-only mode with an empty clipboard ends with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
else
    fail "display-only mode with an empty clipboard still runs after 60 s"
fi

# A name longer than a data file name can be and still be saved (246
# characters) is refused with a message, not cut.
LONG=$(printf 'N%.0s' $(seq 1 300))
start_game "$LONG"
if wait_window "Error" 60; then
    log "ok: a name of 300 characters is refused with an error box"
    press "$WINDOW" Return
    if wait_exit "$GAME_PID" 30; then
        check "the refused start ends with code 1 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 1
    else
        fail "the program still runs 30 s after the error box was answered"
    fi
else
    fail "no error box for a name of 300 characters within 60 s"
fi
check "a refused start writes nothing" test -z "$(ls "$E2E_DIR")"
finish
