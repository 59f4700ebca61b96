#!/usr/bin/env bash
# Builds a fuzzer (clang's libFuzzer with address and undefined-behaviour
# sanitizers) in the fuzz preset, build/fuzz/, and runs it for a bounded time
# on a copy of its seed corpus:
#   snippet_fuzzer      fuzz/snippet_fuzzer.cpp, corpus fuzz/corpus/
#   call_reader_fuzzer  fuzz/call_reader_fuzzer.cpp, corpus fuzz/call_reader_corpus/
#   scripts/fuzz.sh [seconds [fuzzer]]     (default 10 s, snippet_fuzzer)
# Prints the number of inputs run; exits non-zero when an input fails a check
# or trips a sanitizer, leaving that input in build/fuzz/findings/ as crash-*.
set -euo pipefail
seconds=${1:-10}
fuzzer=${2:-snippet_fuzzer}
case "$fuzzer" in
    snippet_fuzzer) corpus=corpus; limits=() ;;
    call_reader_fuzzer) corpus=call_reader_corpus; limits=(-max_len=8192) ;;
    *) echo "no fuzzer $fuzzer (snippet_fuzzer, call_reader_fuzzer)" >&2; exit 2 ;;
esac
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
    cp "$out/fuzz/$fuzzer" "$work/$fuzzer"
) 9>"$out/build.lock"

mkdir "$work/corpus"
cp "$root/fuzz/$corpus"/* "$work/corpus/"

status=0
"$work/$fuzzer" -max_total_time="$seconds" "${limits[@]}" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$out/findings/" "$work/corpus" >"$work/log" 2>&1 || status=$?

grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/log" || true
echo "corpus after the run: $(ls "$work/corpus" | wc -l) inputs (seed: $(ls "$root/fuzz/$corpus" | wc -l))"
if [ "$status" -ne 0 ]; then
    tail -n 40 "$work/log"
    echo "$fuzzer failed (exit $status); the failing input is in $out/findings/" >&2
fi
exit "$status"
