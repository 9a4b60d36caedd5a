#!/bin/bash
# zkvtool_memory.sh: the peak memory of zkvtool new on the largest picture against the data file it writes
#
#   bench/zkvtool_memory.sh path/to/zkvtool [RUNS]
# Makes a 3750 x 3750 24-bit BMP, cuts it RUNS (3) times at the smallest
# pieces with GNU time watching, and prints each run's peak resident size,
# the data file's size and their ratio.
set -eu
TOOL=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
RUNS=${2:-3}
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/zkvtool-memory.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
python3 "$ROOT/tests/e2e/zkv_file.py" bmp 3750 3750 "$WORK/picture.bmp"
for _ in $(seq 1 "$RUNS"); do
    rm -f "$WORK"/OUT.ZKV*
    peak=$(/usr/bin/time -f %M "$TOOL" new "$WORK/picture.bmp" "$WORK/OUT.ZKV" --size 25 --seed 3 2>&1 >/dev/null | tail -1)
    file=$(($(stat -c %s "$WORK/OUT.ZKV") / 1024))
    awk -v p="$peak" -v f="$file" 'BEGIN { printf "peak %d KB, data file %d KB, ratio %.2f\n", p, f, p / f }'
done
