#!/usr/bin/env bash
# Builds the snippet fuzzer (fuzz/snippet_fuzzer.cpp: clang's libFuzzer with
# address and undefined-behaviour sanitizers) in the fuzz preset, build/fuzz/,
# and runs it for a bounded time on a copy of the seed corpus in fuzz/corpus/.
#   scripts/fuzz.sh [seconds]     (default 10)
# Prints the number of inputs run; exits non-zero when an input fails a check
# or trips a sanitizer, leaving that input in build/fuzz/findings/ as crash-*.
set -euo pipefail
seconds=${1:-10}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
out="$root/build/fuzz"
mkdir -p "$out/findings"

# Each run works in its own directory, on its own copy of the fuzzer, so
# that runs can overlap; only the build is taken one at a time.
work=$(mktemp -d "$out/run.XXXXXX")
trap 'rm -rf "$work"' EXIT
(
    flock 9
    cmake --preset fuzz >"$work/build.log" 2>&1 &&
        cmake --build --preset fuzz >>"$work/build.log" 2>&1 ||
        { cat "$work/build.log" >&2; exit 1; }
    cp "$out/fuzz/snippet_fuzzer" "$work/snippet_fuzzer"
) 9>"$out/build.lock"

mkdir "$work/corpus"
cp "$root"/fuzz/corpus/* "$work/corpus/"

status=0
"$work/snippet_fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$out/findings/" "$work/corpus" >"$work/log" 2>&1 || status=$?

grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/log" || true
echo "corpus after the run: $(ls "$work/corpus" | wc -l) inputs (seed: $(ls "$root/fuzz/corpus" | wc -l))"
if [ "$status" -ne 0 ]; then
    tail -n 40 "$work/log"
    echo "snippet_fuzzer failed (exit $status); the failing input is in $out/findings/" >&2
fi
exit "$status"
