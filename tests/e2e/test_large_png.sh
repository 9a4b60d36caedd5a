#!/bin/bash
# test_large_png.sh: a PNG of 20000 x 100 on the clipboard is refused as too large from its header, without decoding, with the game's memory staying small
source "$(dirname "$0")/lib.sh" "$@"

TOO_LARGE="Image is too large (maximum side length is 16384 pixels)"
# The game alone, without a picture, keeps well under this.
PEAK_LIMIT_KB=$((60 * 1024))

# The signature and the header of a 20000 x 100 PNG, then at once its end:
# no image data at all, so that a decoder would find no picture, and only
# the sides read from the header can give the message of a picture too large.
python3 "$E2E_ROOT/tests/e2e/zkv_file.py" flat-png 20000 100 "$E2E_FILES/whole.png"
{ head -c 33 "$E2E_FILES/whole.png" && printf '\0\0\0\0IEND\xaeB`\x82'; } >"$E2E_FILES/large.png"
clip_picture "$E2E_FILES/large.png" image/png

start_game
if ! wait_window "$CREATE_TITLE" 60; then
    fail "no create dialog within 60 s"
    finish
fi
FIRST=$WINDOW
# Wine takes the X selection over a moment after it is offered: until then
# Continue finds no image, and is pressed again.
text=
for attempt in 1 2 3 4 5; do
    press "$FIRST" Return # Continue
    if ! wait_window "Error" 30; then
        fail "no box 30 s after Continue"
        finish
    fi
    text=$(window_texts "Error")
    printf '%s\n' "$text" | grep -qxF "$TOO_LARGE" && break
    log "attempt $attempt: the box says: $(printf '%s' "$text" | tr '\n' ' ')"
    press "$WINDOW" Return
    sleep 1
done
check "Continue is refused with \"$TOO_LARGE\"" grep -qxF "$TOO_LARGE" <<<"$text"
peak=$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$GAME_PID/status" 2>/dev/null)
log "the game's peak memory: ${peak:-unknown} kB"
check "the game's peak memory stays under $PEAK_LIMIT_KB kB (got ${peak:-none})" \
    test -n "$peak" -a "${peak:-0}" -lt "$PEAK_LIMIT_KB"
check "the process measured is the game's" grep -q 'vextari\.exe' "/proc/$GAME_PID/cmdline"

press "$WINDOW" Return
if wait_window "$CREATE_TITLE" 10; then
    log "ok: the first create dialog is back after the box"
else
    fail "the first create dialog did not come back after the box"
fi
clip_text "no picture"
finish
