#!/bin/bash
# play.sh: builds vextari.exe and starts it under Wine in the current directory
#
#   /path/to/vextari/play.sh [DATAFILE | @]
# The game keeps JIGSAW.ZKV (or the file named) in the directory you start it
# from. On Windows, run vextari.exe itself.
set -eu
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
PLAYER_DIR=$(pwd)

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
echo "play: starting Vextari in $PLAYER_DIR"
cd "$PLAYER_DIR"
exec wine "$ROOT/build/play/vextari.exe" "$@"
