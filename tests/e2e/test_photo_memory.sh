#!/bin/bash
# test_photo_memory.sh: taking an 8000 x 6000 JPEG from the clipboard costs the game no more than 1.5 times the reduced picture beyond what the platform's decoder itself holds
source "$(dirname "$0")/lib.sh" "$@"

PROBE_EXE=$(dirname "$GAME")/decode_probe.exe
make_photo 8000x6000 "$E2E_FILES/photo.jpg" -quality 90
# The picture the game keeps: 8000 x 6000 fitted to 3750 x 3750.
REDUCED_KB=$(((3750 * 3 * 2812 + 1023) / 1024))

# peak PID: the process's peak resident memory in kB.
peak() { awk '$1 == "VmHWM:" { print $2 }' "/proc/$1/status" 2>/dev/null; }

# probe_peak MODE: the decode probe's peak memory after it has read (or
# also decoded) the photo; sets PEAK.
probe_peak() {
    local ready=$E2E_FILES/ready-$1 pid
    wine "$PROBE_EXE" "$1" "$(winepath -w "$E2E_FILES/photo.jpg" 2>/dev/null)" "$(winepath -w "$ready" 2>/dev/null)" \
        </dev/null >/dev/null 2>&1 &
    pid=$!
    E2E_PIDS+=("$pid")
    for _ in $(seq 1 300); do
        [ -f "$ready" ] && break
        sleep 0.2
    done
    PEAK=$(peak "$pid")
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    [ -f "$ready" ]
}
if ! probe_peak read || ! READ=$PEAK || ! probe_peak decode; then
    fail "the decode probe did not open and decode the photo"
    finish
fi
DECODER_KB=$((PEAK - READ))
log "the decode probe: ${READ} kB with the photo read, ${PEAK} kB decoded: the decoder's own share is ${DECODER_KB} kB"

clip_picture "$E2E_FILES/photo.jpg" image/jpeg
start_game
if ! wait_window "$CREATE_TITLE" 60; then
    fail "no create dialog within 60 s"
    finish
fi
FIRST=$WINDOW
BEFORE=$(peak "$GAME_PID")
if ! continue_to_second_dialog "$FIRST"; then
    fail "the photo did not lead to the second dialog"
    finish
fi
AFTER=$(peak "$GAME_PID")
LIMIT=$((BEFORE + REDUCED_KB * 3 / 2 + DECODER_KB))
log "the game: ${BEFORE} kB before the photo, ${AFTER} kB after it was taken; the reduced picture is ${REDUCED_KB} kB"
check "the game's peak stays within its own ${BEFORE} kB, 1.5 x the reduced picture and the decoder's ${DECODER_KB} kB (${AFTER} <= ${LIMIT})" \
    test -n "$AFTER" -a "${AFTER:-0}" -le "$LIMIT"
check "the process measured is the game's" grep -q 'vextari\.exe' "/proc/$GAME_PID/cmdline"
check "the second dialog shows the photo as taken, 3750 x 2812" grep -qxF "Image: 3750 x 2812" <<<"$(window_texts "$CREATE_TITLE")"
press "$SECOND_DIALOG" Escape
wait_exit "$GAME_PID" 30 || fail "the game still runs after the second dialog was quit"
clip_text "no picture"
finish
