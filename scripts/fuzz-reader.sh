#!/usr/bin/env bash
# Builds the call reader's fuzzer (fuzz/call_reader_fuzzer.cpp, clang's
# libFuzzer with address and undefined-behaviour sanitizers) into
# build/fuzz-reader/ and runs it for a bounded time on a copy of the seed
# corpus in fuzz/call_reader_corpus/.
#   scripts/fuzz-reader.sh [seconds]     (default 10)
# Prints the number of inputs run; exits non-zero when an input fails a check
# or trips a sanitizer, leaving that input in build/fuzz-reader/ as crash-*.
set -euo pipefail
seconds=${1:-10}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out="$root/build/fuzz-reader"
mkdir -p "$out"

# Each run builds and works in its own directory, so that runs can overlap.
work=$(mktemp -d "$out/run.XXXXXX")
trap 'rm -rf "$work"' EXIT

clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I"$root/engine" \
    "$root/fuzz/call_reader_fuzzer.cpp" "$root/engine/CallReader.cpp" "$root/engine/BoxStyle.cpp" \
    "$root/engine/Snippets.cpp" -o "$work/call_reader_fuzzer"

mkdir "$work/corpus"
cp "$root"/fuzz/call_reader_corpus/* "$work/corpus/"

status=0
"$work/call_reader_fuzzer" -max_total_time="$seconds" -max_len=8192 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$out/" "$work/corpus" >"$work/log" 2>&1 || status=$?

mv -f "$work/call_reader_fuzzer" "$out/call_reader_fuzzer"  # the last build, to run by hand
grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/log" || true
echo "corpus after the run: $(ls "$work/corpus" | wc -l) inputs (seed: $(ls "$root/fuzz/call_reader_corpus" | wc -l))"
if [ "$status" -ne 0 ]; then
    tail -n 40 "$work/log"
    echo "call_reader_fuzzer failed (exit $status); the failing input is in $out/" >&2
fi
exit "$status"
