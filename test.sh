#!/bin/bash
# test.sh: installs what is missing, builds both builds, runs the three test tiers and the fuzzers, then prints a summary
#
#   native   the portable core's GoogleTest suite, with AddressSanitizer and UBSan
#   win32    the Win32 GoogleTest suite in one Wine process on a virtual display
#   e2e      the real vextari.exe under Wine, driven with xdotool and xclip
#   fuzz     the data-file loader and the BMP and packed-DIB reader under
#            libFuzzer, each for a bounded time
# Exits non-zero when anything fails. FUZZ_SECONDS sets each fuzzer's time
# (60); VEXTARI_DISPLAY_FIRST the first virtual display number tried (90).
set -u
cd "$(dirname "$0")"
ROOT=$(pwd)
BUILD=$ROOT/build
JOBS=$(nproc 2>/dev/null || echo 2)
FUZZ_SECONDS=${FUZZ_SECONDS:-60}
RESULTS=()
FAILED=0

step() { echo; echo "=== $* ==="; }
record() { # record NAME STATUS
    RESULTS+=("$(printf '%-22s %s' "$1" "$2")")
    [ "$2" = passed ] || FAILED=1
}
run_step() { # run_step NAME command...
    local name=$1
    shift
    step "$name"
    if "$@"; then record "$name" passed; else record "$name" FAILED; fi
}

step "setting up: installing whatever packages are missing"
if ! tools/setup.sh test; then
    echo "test.sh: the set-up failed; nothing can be built" >&2
    exit 1
fi

XVFB_PID=
cleanup() {
    if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null; fi
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; fi
}
trap cleanup EXIT

step "host build (g++, sanitizers)"
if cmake -S . -B "$BUILD/host" -G Ninja -DCMAKE_BUILD_TYPE=Debug && cmake --build "$BUILD/host" -j "$JOBS"; then
    record "host build" passed
    run_step "native tests" ctest --test-dir "$BUILD/host" -L native -j "$JOBS" --timeout 600 --output-on-failure
else
    record "host build" FAILED
    record "native tests" "not run"
fi

# The host benchmarks are built optimised and without the sanitizers; they are run by hand.
run_step "host benchmarks build" bash -c "cmake -S . -B '$BUILD/host-release' -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXTARI_SANITIZE=OFF && cmake --build '$BUILD/host-release' -j $JOBS --target core_bench"

step "Windows build (mingw-w64, i686)"
if cmake -S . -B "$BUILD/win32" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake" &&
    cmake --build "$BUILD/win32" -j "$JOBS"; then
    record "Windows build" passed
    WINDOWS_BUILT=1
else
    record "Windows build" FAILED
    WINDOWS_BUILT=0
fi

if [ "$WINDOWS_BUILT" = 1 ]; then
    step "starting a virtual display and a persistent wineserver"
    # VEXTARI_DISPLAY_FIRST lets side-by-side runs look for a display apart.
    first=${VEXTARI_DISPLAY_FIRST:-90}
    for display in $(seq "$first" $((first + 50))); do
        [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ] || break
    done
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=:$display
    for _ in $(seq 1 100); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    if ! kill -0 "$XVFB_PID" 2>/dev/null || ! xdpyinfo >/dev/null 2>&1; then
        echo "test.sh: the virtual display :$display did not start" >&2
        WINDOWS_BUILT=0
    fi
fi

if [ "$WINDOWS_BUILT" = 1 ]; then
    export VEXTARI_TEST_PREFIX=1 VEXTARI_HOST_BUILD=$BUILD/host
    export WINEPREFIX=$BUILD/wineprefix
    source tools/wine-env.sh
    echo "display $DISPLAY, Wine prefix $WINEPREFIX"
    wine_prefix_ready
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "test.sh: the Wine prefix $WINEPREFIX could not be made" >&2
        WINDOWS_BUILT=0
    fi
fi

if [ "$WINDOWS_BUILT" = 1 ]; then
    wineserver -p </dev/null >/dev/null 2>&1
    # Wine's service processes start now, away from the test runner's pipes.
    timeout 300 wineboot </dev/null >/dev/null 2>&1
    run_step "win32 tests" ctest --test-dir "$BUILD/win32" -L win32 --output-on-failure
    run_step "end-to-end tests" ctest --test-dir "$BUILD/win32" -L e2e --output-on-failure
else
    record "win32 tests" "not run"
    record "end-to-end tests" "not run"
fi

if [ -x tools/run-fuzz.sh ]; then
    run_step "fuzzing (${FUZZ_SECONDS} s)" tools/run-fuzz.sh "$FUZZ_SECONDS"
fi

echo
echo "=== summary ==="
printf '%s\n' "${RESULTS[@]}"
if [ "$FAILED" -ne 0 ]; then
    echo "test.sh: FAILED"
    exit 1
fi
echo "test.sh: all passed"
