#!/usr/bin/env bash
# Runs the benchmarks and prints their figures (they assert nothing):
#  - snippet generator throughput against the floor of joining the lines;
#  - time to read a message-box call back from 1 MB and 10 MB of clipboard;
#  - the program file's size;
#  - start-up until the help box is up over the window drawn, against a bare
#    window with Promptwright's manifest that shows a message box at its
#    first activation, and start-up to first activation against a minimal
#    Win32 program, plain and with Promptwright's manifest, under Wine;
#  - resident memory of the running program, read from /proc;
#  - the command benchmarks, when built.
# `bash scripts/bench.sh startup [RUNS [OTHER_PROMPTWRIGHT.exe]]` builds the
# Windows preset and runs only the start-up figures (RUNS rounds, 9 by
# default), with another build of the program (a copy of an older one, say)
# taking its turns in the same rounds: a quicker way to take several samples
# and to compare two builds on a busy machine.
set -euo pipefail
only=${1:-}
startup_runs=${2:-9}
other_build=${3:-}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
"$root/scripts/install-deps"

# shellcheck source=wine32.sh
. "$root/scripts/wine32.sh"
preset=$(runnable_windows_preset)
run_startup() {
    echo "== start-up ($preset build under Wine)"
    "$wine_run" "$bin/bench/StartupBench.exe" "$bin/app/Promptwright.exe" "$bin/bench/MinimalWindow.exe" "$startup_runs" \
        "$bin/bench/ThemedMinimalWindow.exe" "$bin/bench/HelpBoxMinimalWindow.exe" ${other_build:+"$other_build"}
}
bin="$root/build/$preset"
wine_run="$root/scripts/wine-run"
if [ "$only" = startup ]; then
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j"$(nproc)" --target Promptwright StartupBench MinimalWindow \
        ThemedMinimalWindow HelpBoxMinimalWindow >/dev/null
    # shellcheck source=display.sh
    . "$root/scripts/display.sh"
    trap stop_virtual_display EXIT
    start_virtual_display
    run_startup
    exit 0
fi
for p in native "$preset"; do
    cmake --preset "$p" >/dev/null
    cmake --build --preset "$p" -j"$(nproc)" >/dev/null
done
[ "$preset" = win32 ] || { cmake --preset win32 >/dev/null; cmake --build --preset win32 -j"$(nproc)" --target Promptwright >/dev/null; }

echo "== snippet generators"
"$root/build/native/bench/bench_snippets"

echo "== reading a call back"
"$root/build/native/bench/bench_call_reader"

echo "== program file"
for p in win32 win64; do
    exe="$root/build/$p/app/Promptwright.exe"
    [ -f "$exe" ] && printf '  %-6s %s: %d bytes (goal: under 400 KB stripped, for win32)\n' "$p" "$(file -b "$exe" | cut -d, -f1)" "$(stat -c %s "$exe")"
done

# shellcheck source=display.sh
. "$root/scripts/display.sh"
trap stop_virtual_display EXIT
start_virtual_display
run_startup

echo "== memory of the running program (help box up)"
"$wine_run" "$bin/app/Promptwright.exe" &
runner=$!
program=""
for _ in $(seq 1 200); do
    program=$(pgrep -P "$runner" -f Promptwright.exe | head -1 || true)
    [ -n "$program" ] && xwininfo -root -tree 2>/dev/null | grep -q '"Help"' && break
    sleep 0.1
done
if [ -n "$program" ]; then
    grep -E 'VmHWM|VmRSS' "/proc/$program/status" | sed 's/^/  /'
    kill "$program"
fi
wait "$runner" 2>/dev/null || true

if [ -f "$bin/bench/CommandBench.exe" ]; then
    echo "== commands ($preset build under Wine)"
    "$wine_run" "$bin/bench/CommandBench.exe"
fi

if [ -f "$bin/bench/DesignerBench.exe" ]; then
    echo "== the task dialog designer's command ($preset build under Wine)"
    "$wine_run" "$bin/bench/DesignerBench.exe"
fi
