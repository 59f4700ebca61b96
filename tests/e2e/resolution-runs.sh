#!/usr/bin/env bash
# The resolution checks at 96, 120, 144 and 192 dots an inch, one run each
# of the checking program under scripts/at-resolution.sh, which gives the
# prefix 96 again after each.
#   tests/e2e/resolution-runs.sh CHECKING_PROGRAM.exe
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# A screen of its own, as large as the screens that 200 % is made for, so
# that the task dialog designer is whole on it at every resolution.
# shellcheck source=../../scripts/display.sh
. "$root/scripts/display.sh"
trap stop_virtual_display EXIT
VIRTUAL_SCREEN=2560x1600x24 start_virtual_display || exit 1
failed=()
for resolution in 96 120 144 192; do
    echo "== $resolution dots an inch"
    timeout 600 "$root/scripts/at-resolution.sh" "$resolution" \
        "$root/scripts/wine-run" "$1" --resolution="$resolution" || failed+=("$resolution")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "failed at: ${failed[*]} dots an inch"
    exit 1
fi
