#!/usr/bin/env bash
# The resolution checks at 96, 120, 144 and 192 dots an inch, one run each
# of the checking program under scripts/at-resolution.sh, which gives the
# prefix 96 again after each.
#   tests/e2e/resolution-runs.sh CHECKING_PROGRAM.exe
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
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
