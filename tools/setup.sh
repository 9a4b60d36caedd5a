#!/bin/bash
# setup.sh: installs what building, playing or testing needs on Debian 12 or Ubuntu
#
#   tools/setup.sh play   the cross compilers, Wine, and xclip and ImageMagick
#                         for play.sh --picture
#   tools/setup.sh test   the cross compilers and Wine, plus the native tool chain,
#                         GoogleTest, Google Benchmark, clang for fuzzing, Xvfb,
#                         xdotool, xclip and ImageMagick (play.sh --picture's test) and
#                         openbox, the window manager of the window-order tests
# Only missing packages are installed, with apt-get, as root or through sudo.
set -eu
PURPOSE=${1:-test}

BUILD_PACKAGES="cmake ninja-build g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686
    mingw-w64-i686-dev wine wine32:i386"
PLAY_PACKAGES="$BUILD_PACKAGES xclip imagemagick"
TEST_PACKAGES="$BUILD_PACKAGES g++ libgtest-dev googletest libbenchmark-dev clang libclang-rt-dev
    xvfb xdotool xclip imagemagick x11-utils x11-apps procps python3 openbox"
case "$PURPOSE" in
play) WANTED=$PLAY_PACKAGES ;;
test) WANTED=$TEST_PACKAGES ;;
*) echo "usage: $0 play|test" >&2; exit 2 ;;
esac

missing=()
for package in $WANTED; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    echo "setup: every package needed is installed"
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    AS_ROOT=()
elif command -v sudo >/dev/null; then
    AS_ROOT=(sudo)
else
    echo "setup: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
fi

echo "setup: installing ${missing[*]}"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "setup: adding the i386 architecture for Wine's 32-bit part"
    "${AS_ROOT[@]}" dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
# A source that cannot be reached must not stop the packages of the others.
"${AS_ROOT[@]}" apt-get update -q -o Acquire::Retries=3 || echo "setup: warning: apt-get update reported errors; going on" >&2
# A package this release does not know is reported, not fatal: the step
# that needs it fails later with its own message.
known=()
for package in "${missing[@]}"; do
    if apt-cache show "$package" >/dev/null 2>&1; then
        known+=("$package")
    else
        echo "setup: warning: no package $package in this release" >&2
    fi
done
"${AS_ROOT[@]}" apt-get install -y -q --no-install-recommends -o Acquire::Retries=3 "${known[@]}" </dev/null
if ! dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q '^install ok installed$'; then
    echo "setup: Wine's 32-bit part (wine32:i386) could not be installed; the game cannot run without it" >&2
    exit 1
fi
echo "setup: done"
