#!/usr/bin/env bash
# Runs a command while this worktree's Wine prefix gives the screen another
# resolution, then gives it 96 dots an inch again, whatever the command did:
#   scripts/at-resolution.sh DOTS_AN_INCH COMMAND [ARGS...]
# The resolution is LogPixels under HKCU\Control Panel\Desktop, read when the
# prefix's Wine server starts: the server is stopped after each change, which
# ends every Wine program of the prefix. No other Wine program of the prefix
# may run meanwhile (CTest runs the callers alone).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ $# -lt 2 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
    echo "usage: $0 DOTS_AN_INCH COMMAND [ARGS...]" >&2
    exit 2
fi
resolution=$1
shift

# The prefix and the server that scripts/wine-run uses.
# shellcheck source=wine32.sh
. "$root/scripts/wine32.sh"
if [ -z "${PROMPTWRIGHT_WINE_BITS:-}" ]; then
    if wine32_runs; then PROMPTWRIGHT_WINE_BITS=32; else PROMPTWRIGHT_WINE_BITS=64; fi
fi
export PROMPTWRIGHT_WINE_BITS
if [ "$PROMPTWRIGHT_WINE_BITS" = 32 ]; then server=/usr/lib/wine/wineserver32; else server=/usr/lib/wine/wineserver64; fi
export WINEPREFIX="${WINEPREFIX:-$root/build/wineprefix$PROMPTWRIGHT_WINE_BITS}"

set_resolution() {
    "$root/scripts/wine-run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    # Stopped, the server writes the registry out; the next program starts
    # a new one, which reads it.
    "$server" -k 2>/dev/null || true
    timeout 30 "$server" -w 2>/dev/null || true
}

restore() {
    set_resolution 96 || echo "at-resolution: could not give $WINEPREFIX 96 dots an inch again" >&2
}
trap restore EXIT
trap 'exit 130' INT TERM

set_resolution "$resolution"
"$@"
