# lib.sh: the end-to-end harness: the real vextari.exe under Wine, driven from outside (source it)
#
# Every wait has a time bound, and everything a test starts (the game, xclip)
# is killed when the test ends, so that a modal box can never hang a run.
# The test command provides DISPLAY (a virtual X display), WINEPREFIX and a
# persistent wineserver; a test run by hand gets the same from tools/wine-env.sh.
set -u
E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export VEXTARI_TEST_PREFIX=1
source "$E2E_ROOT/tools/wine-env.sh"

GAME=${1:?usage: test_script.sh path/to/vextari.exe}
GAME=$(cd "$(dirname "$GAME")" && pwd)/$(basename "$GAME")
E2E_PIDS=()
E2E_FAILURES=0
E2E_NAME=$(basename "$0" .sh)
# The player's directory, where the game runs, and one for the test's own files.
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vextari-$E2E_NAME.XXXXXX")
E2E_FILES=$(mktemp -d "${TMPDIR:-/tmp}/vextari-$E2E_NAME-files.XXXXXX")

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        kill -9 "$pid" 2>/dev/null
    done
    # The managed prefix's own wineserver, with whatever still runs in it.
    [ -n "${E2E_OWN_WINESERVER:-}" ] && timeout 30 wineserver -k 2>/dev/null
    wait 2>/dev/null
    rm -rf "$E2E_DIR" "$E2E_FILES"
}
trap e2e_cleanup EXIT

# A test that overruns ends itself before the runner's limit (300 s), so that
# its clean-up still runs: a game left behind would make every later start a
# second copy, which ends at once.
E2E_LIMIT=${E2E_LIMIT:-280}
trap 'fail "still running after $E2E_LIMIT s"; exit 1' TERM
{ sleep "$E2E_LIMIT" && kill -TERM $$; } </dev/null >/dev/null 2>&1 &
E2E_PIDS+=($!)

log() { echo "[$E2E_NAME] $*"; }
fail() {
    echo "[$E2E_NAME] FAIL: $*"
    E2E_FAILURES=$((E2E_FAILURES + 1))
}
check() { # check "what" command...
    local what=$1
    shift
    if "$@"; then log "ok: $what"; else fail "$what"; fi
}
finish() {
    if [ "$E2E_FAILURES" -eq 0 ]; then
        log "passed"
        exit 0
    fi
    log "$E2E_FAILURES check(s) failed"
    exit 1
}

# need_host_zkvtool: sets HOST_TOOL to the host build's zkvtool, or fails
# and finishes the test when the test command named no host build.
need_host_zkvtool() {
    HOST_TOOL=${VEXTARI_HOST_BUILD:-}/zkvtool
    if [ -z "${VEXTARI_HOST_BUILD:-}" ] || [ ! -x "$HOST_TOOL" ]; then
        fail "no host zkvtool: VEXTARI_HOST_BUILD must name the host build directory (got '${VEXTARI_HOST_BUILD:-}')"
        finish
    fi
}

# start_game [arguments...]: starts the game in the test's directory (on the
# virtual desktop after use_desktop); sets GAME_PID, whose exit code is the game's.
start_game() {
    if [ "$E2E_MODE" != unmanaged ]; then
        (cd "$E2E_DIR" && exec wine "$PROBE" run "$GAME" "$@") </dev/null >/dev/null 2>&1 &
    else
        (cd "$E2E_DIR" && exec wine "$GAME" "$@") </dev/null >/dev/null 2>&1 &
    fi
    GAME_PID=$!
    E2E_PIDS+=("$GAME_PID")
}

# wait_exit PID SECONDS: waits for the process to end; sets EXIT_CODE, or
# returns 1 (and kills it) when it is still running after SECONDS.
wait_exit() {
    local pid=$1 limit=$2 waited=0
    while kill -0 "$pid" 2>/dev/null; do
        if [ "$waited" -ge $((limit * 10)) ]; then
            kill -9 "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
            EXIT_CODE=timeout
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    wait "$pid"
    EXIT_CODE=$?
    return 0
}

# wait_window TITLE SECONDS: waits for a visible window of exactly that title;
# sets WINDOW to its id.
wait_window() {
    local title=$1 limit=$2 waited=0
    WINDOW=
    while [ "$waited" -lt $((limit * 10)) ]; do
        WINDOW=$(xdotool search --onlyvisible --name "^$(printf '%s' "$title" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$" 2>/dev/null | head -1)
        [ -n "$WINDOW" ] && return 0
        sleep 0.1
        waited=$((waited + 1))
    done
    return 1
}

# visible_windows TITLE: how many visible windows have exactly that title.
visible_windows() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}

# geometry WINDOW: sets X, Y, WIDTH, HEIGHT of the window on the screen.
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
}

# screen_size: sets SCREEN_WIDTH and SCREEN_HEIGHT of the display.
screen_size() {
    read -r SCREEN_WIDTH SCREEN_HEIGHT < <(xdotool getdisplaygeometry)
}

# press WINDOW KEYS...: gives the window the focus and types the keys.
press() {
    local window=$1
    shift
    # Keys go through XTEST to the focused window: Wine ignores sent events.
    timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window" 2>/dev/null
    sleep 0.2
    xdotool key "$@"
}

wine_prefix_ready

# make_halves_bmp WIDTH HEIGHT NAME LEFT_RGB RIGHT_RGB: a 24-bit BMP whose left half
# has one colour and right half another, colours as "r,g,b".
make_halves_bmp() {
    python3 - "$@" <<'PY'
import struct, sys
w, h, name = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
left = [int(v) for v in sys.argv[4].split(',')]
right = [int(v) for v in sys.argv[5].split(',')]
stride = (3 * w + 3) // 4 * 4
row = bytearray()
for x in range(w):
    r, g, b = left if x < w // 2 else right
    row += bytes((b, g, r))
row += b'\0' * (stride - len(row))
pixels = bytes(row) * h
header = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
with open(name, 'wb') as f:
    f.write(b'BM' + struct.pack('<IHHI', 54 + len(pixels), 0, 0, 54) + header + pixels)
PY
}

# screen_pixel X Y: prints "r,g,b" of a pixel of the screen.
screen_pixel() {
    python3 "$E2E_ROOT/tests/e2e/screen_colour.py" "$1" "$2"
}

# screen_colour X Y WIDTH HEIGHT: prints the mean "r,g,b" of a rectangle of the screen.
screen_colour() {
    python3 "$E2E_ROOT/tests/e2e/screen_colour.py" "$@"
}

# make_photo WIDTHxHEIGHT FILE [OPTION...]: a photo of that size, a gradient,
# made with ImageMagick (a JPEG or a PNG as FILE's extension says, with the
# options given); when it cannot be made, the test fails and ends.
make_photo() {
    local size=$1 file=$2 convert=(convert)
    shift 2
    command -v magick >/dev/null && convert=(magick)
    if ! "${convert[@]}" -size "$size" gradient:navy-gold "$@" "$file" 2>/dev/null; then
        fail "ImageMagick cannot make the test photo (tools/setup.sh test installs it)"
        finish
    fi
}

# clip_picture FILE TYPE: offers the picture on the X clipboard as TYPE, as a
# player would with xclip (kept in the foreground, so that it ends with the test).
clip_picture() {
    xclip -quiet -selection clipboard -t "$2" -i "$1" </dev/null >/dev/null 2>&1 &
    E2E_PIDS+=("$!")
    sleep 2
}

# clip_bmp FILE: the same for a BMP, as image/bmp.
clip_bmp() {
    clip_picture "$1" image/bmp
}

# clip_text TEXT: offers a text on the X clipboard for a moment, which also
# replaces whatever picture Wine has taken from it before.
clip_text() {
    printf '%s' "$1" | xclip -quiet -selection clipboard >/dev/null 2>&1 &
    local pid=$!
    sleep 2
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

CREATE_TITLE="ZKV: Create new jigsaw"

# continue_to_second_dialog FIRST: presses Continue in the first create dialog
# until the second one shows; sets SECOND_DIALOG, or returns 1. Wine takes
# an X selection over a moment after it is offered: a press of Continue
# before that is told there is no image, so the box is answered and Continue
# pressed again.
continue_to_second_dialog() {
    local first=$1 attempt waited w
    SECOND_DIALOG=
    for attempt in 1 2 3 4 5; do
        press "$first" Return # Continue
        for waited in $(seq 1 25); do
            for w in $(xdotool search --onlyvisible --name "^$CREATE_TITLE\$" 2>/dev/null); do
                [ "$w" != "$first" ] && SECOND_DIALOG=$w && return 0
            done
            sleep 0.2
        done
        if wait_window "Error" 2; then
            log "attempt $attempt: no image yet"
            press "$WINDOW" Return
        fi
    done
    return 1
}

# ------------------------------------------------------------ the desktop mode
# Without a window manager Wine leaves window order to nobody: owned popups
# are not kept above their owners and some windows stay black. A test of what
# is on screen calls use_desktop first: its games then run in a Wine virtual
# desktop of the display's size, which stacks windows as Windows does, and
# window_probe.exe (built beside the game) reads their order from Wine.
E2E_DESKTOP=vextari-e2e
PROBE=$(dirname "$GAME")/window_probe.exe
# use_desktop's start of the probe on the desktop stays in the prefix: a
# later test without the desktop takes it away again, or its probe would
# bring the desktop up and see none of the game's windows.
E2E_DESKTOP_MARK=$WINEPREFIX/vextari-e2e-desktop
if [ -e "$E2E_DESKTOP_MARK" ]; then
    timeout 60 wine reg delete 'HKCU\Software\Wine\AppDefaults\window_probe.exe' /f </dev/null >/dev/null 2>&1
    rm -f "$E2E_DESKTOP_MARK"
fi
# unmanaged, desktop (use_desktop) or wm (use_window_manager).
E2E_MODE=unmanaged

use_desktop() {
    screen_size
    local settings=$E2E_FILES/desktop.reg
    # The desktop's size, and the probe's own start on that desktop (a probe
    # started elsewhere would bring up a second desktop and disturb the order).
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]\r\n"%s"="%sx%s"\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\AppDefaults\\window_probe.exe\\Explorer]\r\n"Desktop"="%s"\r\n' \
        "$E2E_DESKTOP" "$SCREEN_WIDTH" "$SCREEN_HEIGHT" "$E2E_DESKTOP" >"$settings"
    touch "$E2E_DESKTOP_MARK"
    timeout 60 wine regedit /S "$settings" </dev/null >/dev/null 2>&1
    export VEXTARI_E2E_DESKTOP=$E2E_DESKTOP
    E2E_MODE=desktop
}

# probe_windows: sets WINDOWS to what the probe prints: "active", "focus" and
# "menu" lines for the game, then the visible top-level windows, topmost first,
# as tab-separated HWND, class, enabled|disabled, normal|iconic, x, y, width,
# height, title.
probe_windows() {
    WINDOWS=$(timeout 30 wine "$PROBE" windows 2>/dev/null </dev/null | tr -d '\r')
}

# window_texts TITLE: the texts of the child windows of the visible window of
# that title, one a line: a message box's text is among them.
window_texts() {
    timeout 30 wine "$PROBE" texts "$1" 2>/dev/null </dev/null | tr -d '\r'
}

# window_line CLASS [TITLE]: the first line of WINDOWS of that class (and
# title); sets HWND, STATE, SHOWN, X, Y, WIDTH, HEIGHT and TITLE from it.
window_line() {
    local line
    line=$(printf '%s\n' "$WINDOWS" | awk -F '\t' -v c="$1" -v t="${2-}" \
        'NF >= 9 && $2 == c && (t == "" || $9 == t) { print; exit }')
    [ -n "$line" ] || return 1
    IFS=$'\t' read -r HWND _ STATE SHOWN X Y WIDTH HEIGHT TITLE _ <<<"$line"
}

# top_window: the class and title of the topmost visible window, "class|title".
top_window() {
    printf '%s\n' "$WINDOWS" | awk -F '\t' 'NF >= 9 { print $2 "|" $9; exit }'
}

# above CLASS1 CLASS2: whether a window of CLASS1 lies above one of CLASS2.
above() {
    printf '%s\n' "$WINDOWS" | awk -F '\t' -v a="$1" -v b="$2" \
        'NF >= 9 && $2 == a { found = 1; exit } NF >= 9 && $2 == b { exit } END { exit !found }'
}

# game_state NAME: the value of the probe's "active", "focus" or "menu" line.
game_state() {
    printf '%s\n' "$WINDOWS" | awk -F '\t' -v n="$1" 'NF == 2 && $1 == n { print $2; exit }'
}

# wait_probe SECONDS CLASS [TITLE]: waits until a window of that class (and
# title) is shown; leaves WINDOWS and its window_line set.
wait_probe() {
    local limit=$1 waited=0
    shift
    while [ "$waited" -lt "$limit" ]; do
        probe_windows
        window_line "$@" && return 0
        sleep 1
        waited=$((waited + 1))
    done
    return 1
}

# game_keys KEYS...: types keys as the player does. In the virtual desktop
# Wine hands them to the focus window of the active window; under the window
# manager they go to the window that has the X focus, which the test leaves
# to the window manager and the game.
game_keys() {
    local desktop
    if [ "$E2E_MODE" = desktop ]; then
        desktop=$(xdotool search --name "^$E2E_DESKTOP - Wine desktop\$" 2>/dev/null | head -1)
        [ -n "$desktop" ] && { timeout 5 xdotool windowfocus --sync "$desktop" 2>/dev/null || xdotool windowfocus "$desktop" 2>/dev/null; }
    fi
    sleep 0.2
    xdotool key --delay 100 "$@"
}

# minimise CLASS: minimises the game's window of that class as the player
# does: its minimise box (the window manager's, under one).
minimise() {
    if [ "$E2E_MODE" = wm ]; then
        window_line "$1" && wait_window "$TITLE" 5 && xdotool windowminimize "$WINDOW"
    else
        timeout 30 wine "$PROBE" minimize "$1" </dev/null >/dev/null 2>&1
    fi
}

# ------------------------------------------------------ the window-manager mode
# What a player of ./play.sh has: openbox, the smallest common window
# manager, on the test display, and a prefix of the game's own that Wine
# manages as play.sh's is (the window manager decorates, places, raises and
# focuses the windows), apart from the other tests' unmanaged prefix. The
# probe then reads Wine's order on its default desktop, and openbox and the
# prefix's wineserver end with the test.
use_window_manager() {
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        fail "a window manager already runs on $DISPLAY"
        finish
    fi
    if ! command -v openbox >/dev/null; then
        fail "openbox is not installed (tools/setup.sh test installs it)"
        finish
    fi
    openbox --sm-disable </dev/null >/dev/null 2>&1 &
    E2E_PIDS+=("$!")
    local waited=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        waited=$((waited + 1))
        if [ "$waited" -ge 100 ]; then
            fail "openbox did not start within 10 s"
            finish
        fi
        sleep 0.1
    done
    export WINEPREFIX=${E2E_MANAGED_PREFIX:-$WINEPREFIX-managed} VEXTARI_TEST_PREFIX=managed
    wine_prefix_ready
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        fail "the managed Wine prefix $WINEPREFIX could not be made"
        finish
    fi
    E2E_OWN_WINESERVER=1
    wineserver -p </dev/null >/dev/null 2>&1
    timeout 120 wineboot </dev/null >/dev/null 2>&1
    export VEXTARI_E2E_DESKTOP=Default
    E2E_MODE=wm
    E2E_NAME="$E2E_NAME (window manager)"
}

# click_at X Y [BUTTON]: a press and release of a mouse button at a screen point.
click_at() {
    timeout 5 xdotool mousemove --sync "$1" "$2" 2>/dev/null || xdotool mousemove "$1" "$2"
    xdotool click "${3:-1}"
    sleep 0.3
}
