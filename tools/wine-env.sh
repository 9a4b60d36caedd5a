# wine-env.sh: the Wine environment of the tests and of the game on Linux (source it)
#
# Every run gets its own prefix inside the build tree, no debug chatter and no
# prompts to install Mono or Gecko.
VEXTARI_ROOT=${VEXTARI_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
export WINEPREFIX=${WINEPREFIX:-$VEXTARI_ROOT/build/wineprefix}
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# Creates the prefix when it does not exist yet.
wine_prefix_ready() {
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        mkdir -p "$WINEPREFIX"
        timeout 600 wineboot --init >/dev/null 2>&1
        if [ -n "${VEXTARI_TEST_PREFIX:-}" ]; then
            # No sound device: every beep would otherwise wait for one.
            wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d '' /f >/dev/null 2>&1
            # Wine's own decorations make a window's X geometry its whole
            # rectangle; a managed test prefix (VEXTARI_TEST_PREFIX=managed)
            # leaves windows to the window manager, as the player's prefix does.
            if [ "$VEXTARI_TEST_PREFIX" != managed ]; then
                wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
                wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
            fi
        fi
        # Bounded: a wineserver that some other start keeps going never ends.
        timeout 120 wineserver -w
    fi
}
