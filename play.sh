#!/bin/bash
# play.sh: builds vextari.exe and starts it under Wine in the current directory
#
#   /path/to/vextari/play.sh [--picture FILE] [DATAFILE | @]
# The game keeps JIGSAW.ZKV (or the file named) in the directory you start it
# from. --picture puts FILE (PNG, JPEG, BMP or anything ImageMagick reads) on
# the X clipboard first, so that a new jigsaw (or @) starts from it. On
# Windows, run vextari.exe itself.
set -eu
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
PLAYER_DIR=$(pwd)

PICTURE=
if [ "${1:-}" = --picture ]; then
    if [ $# -lt 2 ]; then
        echo "usage: $0 [--picture FILE] [DATAFILE | @]" >&2
        exit 2
    fi
    PICTURE=$2
    shift 2
    if [ ! -f "$PICTURE" ] || [ ! -r "$PICTURE" ]; then
        echo "play: cannot read the picture $PICTURE" >&2
        exit 1
    fi
fi

echo "play: checking the packages that building and Wine need"
"$ROOT/tools/setup.sh" play

echo "play: building vextari.exe (mingw-w64, i686)"
cmake -S "$ROOT" -B "$ROOT/build/play" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$ROOT/build/play" --target vextari

export WINEPREFIX=${VEXTARI_WINEPREFIX:-$ROOT/build/play-wineprefix}
source "$ROOT/tools/wine-env.sh"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "play: creating the Wine prefix $WINEPREFIX (once; it takes a little while)"
fi
wine_prefix_ready

if [ -z "${DISPLAY:-}" ]; then
    echo "play: there is no X display (DISPLAY is not set): start the game from a desktop session" >&2
    exit 1
fi
if [ -n "$PICTURE" ]; then
    # Wine hands an image/png selection to the game as its "PNG" format. A
    # PNG goes as it is; anything else is made a PNG first (its first frame).
    if [ "$(head -c 8 "$PICTURE" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]; then
        PNG=$PICTURE
    else
        PNG=$(mktemp "${TMPDIR:-/tmp}/vextari-picture.XXXXXX.png")
        trap 'rm -f "$PNG"' EXIT
        if command -v magick >/dev/null; then
            CONVERT=(magick)
        elif command -v convert >/dev/null; then
            CONVERT=(convert)
        else
            echo "play: ImageMagick is needed to read $PICTURE (a PNG goes without it)" >&2
            exit 1
        fi
        if ! "${CONVERT[@]}" "${PICTURE}[0]" "png:$PNG" 2>/dev/null; then
            echo "play: ImageMagick cannot read the picture $PICTURE" >&2
            exit 1
        fi
    fi
    if ! command -v xclip >/dev/null; then
        echo "play: xclip is needed to put $PICTURE on the clipboard" >&2
        exit 1
    fi
    # xclip keeps offering the picture in the background until something
    # else is copied; Wine takes a new selection over after a moment.
    xclip -selection clipboard -t image/png -i "$PNG" </dev/null
    echo "play: $PICTURE is on the clipboard"
    sleep 2
fi
echo "play: starting Vextari in $PLAYER_DIR"
cd "$PLAYER_DIR"
if [ -n "$PICTURE" ] && [ "$PNG" != "$PICTURE" ]; then
    # Not exec: the converted file is removed when the game ends.
    wine "$ROOT/build/play/vextari.exe" "$@"
else
    exec wine "$ROOT/build/play/vextari.exe" "$@"
fi
