#!/usr/bin/env bash
# Builds the snippet fuzzer (fuzz/snippet_fuzzer.cpp, clang's libFuzzer with
# address and undefined-behaviour sanitizers) into build/fuzz/ and runs it for
# a bounded time on a copy of the seed corpus in fuzz/corpus/.
#   scripts/fuzz.sh [seconds]     (default 10)
# Prints the number of inputs run; exits non-zero when an input fails a check
# or trips a sanitizer, leaving that input in build/fuzz/ as crash-*.
set -euo pipefail
seconds=${1:-10}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out="$root/build/fuzz"
mkdir -p "$out"

# Each run builds and works in its own directory, so that runs can overlap.
work=$(mktemp -d "$out/run.XXXXXX")
trap 'rm -rf "$work"' EXIT

clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$root/engine" "$root/fuzz/snippet_fuzzer.cpp" "$root/engine/BoxStyle.cpp" "$root/engine/Snippets.cpp" \
    -o "$work/snippet_fuzzer"

mkdir "$work/corpus"
cp "$root"/fuzz/corpus/* "$work/corpus/"

status=0
"$work/snippet_fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$out/" "$work/corpus" >"$work/log" 2>&1 || status=$?

mv -f "$work/snippet_fuzzer" "$out/snippet_fuzzer"  # the last build, to run by hand
grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/log" || true
echo "corpus after the run: $(ls "$work/corpus" | wc -l) inputs (seed: $(ls "$root/fuzz/corpus" | wc -l))"
if [ "$status" -ne 0 ]; then
    tail -n 40 "$work/log"
    echo "snippet_fuzzer failed (exit $status); the failing input is in $out/" >&2
fi
exit "$status"
