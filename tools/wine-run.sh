#!/bin/bash
# wine-run.sh: runs a Windows test program under Wine (CTest's emulator for the Windows build)
#
# The program's output goes through a file: Wine's own service processes,
# which a first Wine program may start, would otherwise inherit CTest's pipe
# and keep it open long after the test has ended.
export VEXTARI_TEST_PREFIX=1
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
wine_prefix_ready
output=$(mktemp "${TMPDIR:-/tmp}/vextari-wine-run.XXXXXX")
wine "$@" </dev/null >"$output" 2>&1
status=$?
cat "$output"
rm -f "$output"
exit $status
