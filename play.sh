#!/bin/bash
# play.sh: builds vextari.exe and starts it under Wine in the current directory
#
#   /path/to/vextari/play.sh [--picture FILE] [DATAFILE | @]
# The game keeps JIGSAW.ZKV (or the file named) in the directory you start it
# from. --picture puts FILE (PNG, JPEG, BMP or anything ImageMagick reads) on
# the X clipboard first, so that a new jigsaw (or @) starts from it, at its
# own size: the game takes sides up to 16384 pixels and reduces what it keeps
# itself. Only a picture with a longer side is shrunk to fit 16384 by 16384
# first. On Windows, run vextari.exe itself.
#
# VEXTARI_GAME names a vextari.exe that is already built (the tests' own): the
# set-up and the build are then skipped.
set -eu
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
PLAYER_DIR=$(pwd)
# The longest side that the game takes for a jigsaw.
SIDE_LIMIT=16384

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

GAME=${VEXTARI_GAME:-}
if [ -z "$GAME" ]; then
    echo "play: checking the packages that building and Wine need"
    "$ROOT/tools/setup.sh" play

    echo "play: building vextari.exe (mingw-w64, i686)"
    cmake -S "$ROOT" -B "$ROOT/build/play" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake" >/dev/null
    cmake --build "$ROOT/build/play" --target vextari
    GAME=$ROOT/build/play/vextari.exe
fi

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
# find_convert WHY: sets CONVERT to ImageMagick's command, or says why it is needed and ends.
find_convert() {
    if command -v magick >/dev/null; then
        CONVERT=(magick)
    elif command -v convert >/dev/null; then
        CONVERT=(convert)
    else
        echo "play: ImageMagick is needed $1" >&2
        exit 1
    fi
}
# png_size FILE: the width and height in a PNG's header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

if [ -n "$PICTURE" ]; then
    # Wine hands an image/png selection to the game as its "PNG" format. A
    # PNG goes as it is; anything else is made a PNG first (its first frame).
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/vextari-picture.XXXXXX")
    trap 'rm -rf "$WORK"' EXIT
    if [ "$(head -c 8 "$PICTURE" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]; then
        PNG=$PICTURE
    else
        PNG=$WORK/picture.png
        find_convert "to read $PICTURE (a PNG goes without it)"
        if ! "${CONVERT[@]}" "${PICTURE}[0]" "png:$PNG" 2>/dev/null; then
            echo "play: ImageMagick cannot read the picture $PICTURE" >&2
            exit 1
        fi
    fi
    read -r WIDTH HEIGHT < <(png_size "$PNG")
    if [ "$WIDTH" -gt "$SIDE_LIMIT" ] || [ "$HEIGHT" -gt "$SIDE_LIMIT" ]; then
        # ImageMagick's ">" shrinks only what is larger, keeping the proportions.
        find_convert "to shrink $PICTURE ($WIDTH x $HEIGHT pixels) to the $SIDE_LIMIT a side that the game takes"
        if ! "${CONVERT[@]}" "$PNG" -resize "${SIDE_LIMIT}x${SIDE_LIMIT}>" "png:$WORK/shrunk.png" 2>/dev/null; then
            echo "play: ImageMagick could not shrink the picture $PICTURE" >&2
            exit 1
        fi
        PNG=$WORK/shrunk.png
        read -r NEW_WIDTH NEW_HEIGHT < <(png_size "$PNG")
        echo "play: $PICTURE is $WIDTH x $HEIGHT pixels, more than the game takes ($SIDE_LIMIT a side):" \
            "shrunk to $NEW_WIDTH x $NEW_HEIGHT, in the same proportions"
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
if [ -n "$PICTURE" ]; then
    # Not exec: the converted file is removed when the game ends.
    wine "$GAME" "$@"
else
    exec wine "$GAME" "$@"
fi
