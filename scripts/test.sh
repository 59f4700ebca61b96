#!/usr/bin/env bash
# The test command: installs what the machine lacks, builds every preset and
# runs every test tier.
#   1. engine, natively, also under address and undefined sanitizers, with the
#      compile oracle (g++ and Free Pascal);
#   2./3. Windows programs under Wine on a private virtual display: in-process
#      tests of the window layer and the form, and the end-to-end driver that
#      works the built Promptwright.exe like a user.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
jobs=$(nproc)

"$root/scripts/install-deps"

for preset in native native-asan; do
    echo "== $preset: build and test"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j"$jobs"
    ctest --preset "$preset" -j"$jobs"
done

# The product is the 32-bit build. Where 32-bit Wine cannot run (some virtual
# machines lack 32-bit support), the Windows tiers run on the 64-bit build of
# the same sources.
windows_test_presets=(win64)
if /usr/lib/wine/wine --version >/dev/null 2>&1; then windows_test_presets=(win32); fi

for preset in win32 win64; do
    echo "== $preset: build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j"$jobs"
done

# Tests that click must never touch a real desktop: always a private display.
# shellcheck source=display.sh
. "$root/scripts/display.sh"
trap stop_virtual_display EXIT
start_virtual_display
for preset in "${windows_test_presets[@]}"; do
    echo "== $preset: tests under Wine on $DISPLAY"
    ctest --preset "$preset"
done
