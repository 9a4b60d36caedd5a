#!/bin/bash
# test_shell_damaged_file.sh: a damaged data file named on the command line shows its message and ends the program with nothing written
source "$(dirname "$0")/lib.sh" "$@"

need_host_zkvtool

make_halves_bmp 120 90 "$E2E_FILES/halves.bmp" 255,0,0 0,0,255
"$HOST_TOOL" new "$E2E_FILES/halves.bmp" "$E2E_FILES/good.zkv" --seed 11 >/dev/null || fail "zkvtool new"

# damaged NAME OFFSET: a copy of the good file with one byte of the record changed.
damaged() {
    cp "$E2E_FILES/good.zkv" "$E2E_DIR/$1"
    printf '\377' | dd of="$E2E_DIR/$1" bs=1 seek="$2" conv=notrunc status=none
    cp "$E2E_DIR/$1" "$E2E_FILES/$1.copy"
}

for case in "MAGIC.ZKV 3" "COUNT.ZKV 43"; do
    set -- $case
    damaged "$1" "$2"
    start_game "$1"
    if wait_window "Error" 60; then
        log "ok: $1 (byte $2 changed) shows an error box"
        check "no window of play opened behind it" test "$(visible_windows 'ZKV: .*')" -eq 0
        press "$WINDOW" Return
        if wait_exit "$GAME_PID" 30; then
            check "answering it ends the program with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
        else
            fail "the program still runs 30 s after the error box of $1 was answered"
        fi
    else
        fail "no error box for $1 within 60 s"
        kill -9 "$GAME_PID" 2>/dev/null
    fi
    check "$1 is left as it was" cmp -s "$E2E_DIR/$1" "$E2E_FILES/$1.copy"
    check "nothing else was written (found: $(ls "$E2E_DIR" | tr '\n' ' '))" test "$(ls "$E2E_DIR")" = "$1"
    rm -f "$E2E_DIR/$1"
done
finish
