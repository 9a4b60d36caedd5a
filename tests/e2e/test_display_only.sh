#!/bin/bash
# test_display_only.sh: a picture put on the X clipboard with xclip (a BMP, or a PNG with a transparent half) is shown full-screen until a key is pressed, also after an @ argument of 250 characters
source "$(dirname "$0")/lib.sh" "$@"

# make_halves_png WIDTH HEIGHT NAME: a PNG with alpha whose left half is
# opaque red and right half fully transparent blue.
make_halves_png() {
    python3 - "$@" <<'PY'
import struct, sys, zlib
w, h, name = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
row = b'\0' + b''.join(bytes((255, 0, 0, 255)) if x < w // 2 else bytes((0, 0, 255, 0)) for x in range(w))
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
with open(name, 'wb') as f:
    f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(row * h)) + chunk(b'IEND', b''))
PY
}

# show_picture FILE TYPE RIGHT_RGB [ARGUMENT]: offers FILE on the X clipboard as
# TYPE, starts the game with ARGUMENT (@) and checks that the 2 : 1 picture fills the width,
# red on the left and RIGHT_RGB on the right, until a key ends it.
show_picture() {
    local file=$1 type=$2 right=$3 argument=${4:-@} shown=0 clip
    xclip -quiet -selection clipboard -t "$type" -i "$file" </dev/null >/dev/null 2>&1 &
    clip=$!
    E2E_PIDS+=("$clip")
    sleep 2
    # Wine takes the new X selection over a moment after xclip offers it: a copy
    # started before that sees no picture and ends at once, so start again then.
    for attempt in 1 2 3 4 5; do
        start_game "$argument"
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
        log "attempt $attempt: the program ended (code $EXIT_CODE) before the clipboard had the $type picture"
        sleep 1
    done
    if [ "$shown" = 1 ]; then
        log "ok: the clipboard's $type picture is shown"
        check "its right half is $right" test "$(screen_pixel $((SCREEN_WIDTH * 3 / 4)) $((SCREEN_HEIGHT / 2)))" = "$right"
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
        fail "the clipboard's $type picture was not shown in five starts"
    fi
    kill "$clip" 2>/dev/null
    # The next picture (and later tests) start with no picture on the clipboard.
    clip_text "no picture"
}

screen_size
make_halves_bmp 200 100 "$E2E_FILES/halves.bmp" 255,0,0 0,0,255
show_picture "$E2E_FILES/halves.bmp" image/bmp 0,0,255
# Wine hands an image/png selection over as its "PNG" format alone: the
# transparent half is laid over white.
make_halves_png 200 100 "$E2E_FILES/halves.png"
show_picture "$E2E_FILES/halves.png" image/png 255,255,255
# Only a data file name has a length limit: @ and 249 characters more show the picture.
show_picture "$E2E_FILES/halves.bmp" image/bmp 0,0,255 "@$(printf 'L%.0s' $(seq 1 249))"
check "display-only mode writes nothing" test -z "$(ls "$E2E_DIR")"
finish
