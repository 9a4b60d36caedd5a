#!/bin/bash
# wine-run.sh: runs a Windows test program under Wine (CTest's emulator for the Windows build)
export VEXTARI_TEST_PREFIX=1
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
wine_prefix_ready
exec wine "$@"
