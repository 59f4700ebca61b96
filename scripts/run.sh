#!/usr/bin/env bash
# The run command: installs what the machine lacks, builds Promptwright.exe
# and runs it under Wine. On a machine with a desktop (DISPLAY set) the window
# opens there; otherwise on a virtual display of its own, which is said.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

"$root/scripts/install-deps"

# The product is the 32-bit build; where this machine cannot run 32-bit Wine,
# the 64-bit build of the same sources runs instead.
# shellcheck source=wine32.sh
. "$root/scripts/wine32.sh"
preset=$(runnable_windows_preset)
[ "$preset" = win32 ] || echo "run: 32-bit Wine cannot run on this machine; running the 64-bit build" >&2
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)" --target Promptwright >/dev/null
exec "$root/scripts/wine-run" "$root/build/$preset/app/Promptwright.exe"
