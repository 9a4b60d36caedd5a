#!/bin/bash
# test_executable.sh: vextari.exe is a 32-bit Windows GUI program that needs no MinGW runtime DLL and carries its version and manifest
source "$(dirname "$0")/lib.sh" "$@"

HEADERS=$(i686-w64-mingw32-objdump -p "$GAME")
check "a PE32 executable for Intel 80386" grep -q 'file format pei-i386' <<<"$HEADERS"
check "the GUI subsystem" grep -Eq '^Subsystem[[:space:]]+0*2[[:space:]]' <<<"$HEADERS"
IMPORTS=$(grep 'DLL Name:' <<<"$HEADERS" | awk '{print tolower($3)}' | sort -u | tr '\n' ' ')
log "imports: $IMPORTS"
check "no MinGW runtime DLL among the imports" \
    bash -c "! grep -Eq 'libgcc|libstdc|libwinpthread|mingw' <<<'$IMPORTS'"
check "only system DLLs among the imports" \
    bash -c "for dll in $IMPORTS; do case \$dll in kernel32.dll|user32.dll|gdi32.dll|winmm.dll|msvcrt.dll|comdlg32.dll|comctl32.dll|advapi32.dll|shell32.dll|ole32.dll) ;; *) exit 1 ;; esac; done"
WIDE=$(strings -el "$GAME")
check "the version information names the product" grep -qx 'ProductName' <<<"$WIDE"
check "the version information gives version 1.01" grep -qx '1.01' <<<"$WIDE"
check "a manifest asks for the themed common controls" \
    bash -c "strings '$GAME' | grep -q 'name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"'"
finish
