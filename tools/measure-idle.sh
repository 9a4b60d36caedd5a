#!/bin/bash
# measure-idle.sh: the processor time that an idle vextari.exe uses, measured under Wine
#
#   tools/measure-idle.sh path/to/vextari.exe [SECONDS]
# Needs DISPLAY (any X display, Xvfb will do). Starts the game in an empty
# directory, lets it settle, then reads its user and system time from /proc
# over SECONDS (10) and prints the share of one core that it used.
set -eu
GAME=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
SECONDS_TO_MEASURE=${2:-10}
export VEXTARI_TEST_PREFIX=1
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
wine_prefix_ready
DIR=$(mktemp -d)
(cd "$DIR" && exec wine "$GAME") </dev/null >/dev/null 2>&1 &
PID=$!
trap 'kill -9 $PID 2>/dev/null; rm -rf "$DIR"' EXIT
sleep 5
ticks() { awk '{print $14 + $15}' "/proc/$PID/stat"; }
HZ=$(getconf CLK_TCK)
before=$(ticks)
sleep "$SECONDS_TO_MEASURE"
after=$(ticks)
awk -v t=$((after - before)) -v hz="$HZ" -v s="$SECONDS_TO_MEASURE" \
    'BEGIN { printf "idle vextari.exe: %.2f s of processor time in %d s, %.2f%% of one core\n", t / hz, s, 100 * t / hz / s }'
