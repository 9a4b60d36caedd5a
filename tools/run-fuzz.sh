#!/bin/bash
# run-fuzz.sh: builds the fuzz targets with clang and runs each for a bounded time
#
# Usage: tools/run-fuzz.sh [SECONDS]   (default: $VEXTARI_FUZZ_SECONDS, else 60)
# Builds in build/fuzz, writes fresh seed corpora with make_fuzz_seeds (real
# data files for load_fuzz, BMP files and packed DIBs for bmp_fuzz), fuzzes
# each target from its own for SECONDS, and exits non-zero on a build
# failure, a crash, a leak or any sanitizer report (the input is kept in
# build/fuzz/artifacts).
set -euo pipefail

seconds=${1:-${VEXTARI_FUZZ_SECONDS:-60}}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build/fuzz

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DVEXTARI_FUZZ=ON -DVEXTARI_SANITIZE=ON >/dev/null
cmake --build "$build" --target load_fuzz bmp_fuzz make_fuzz_seeds

rm -rf "$build/seeds" "$build/corpus" "$build/artifacts"
mkdir -p "$build/seeds/load" "$build/seeds/bmp" "$build/corpus/load" "$build/corpus/bmp" "$build/artifacts"
"$build/make_fuzz_seeds" "$build/seeds/load" "$build/seeds/bmp"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Each fuzzer's progress goes to a log; its end is shown, all of it on a finding.
for kind in load bmp; do
    log=$build/fuzz-$kind.log
    status=0
    "$build/${kind}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$kind-" "$build/corpus/$kind" "$build/seeds/$kind" >"$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        cat "$log"
        echo "run-fuzz: ${kind}_fuzz stopped with status $status; the input is in $build/artifacts/" >&2
        exit "$status"
    fi
    echo "--- ${kind}_fuzz"
    tail -n 12 "$log"
done
