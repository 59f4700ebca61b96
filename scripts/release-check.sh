#!/usr/bin/env bash
# The release as a user meets it, after scripts/release.sh has made it:
#  1. the zip read as files: its three entries in order, the product byte for
#     byte (PE32, i386), the texts with CR LF, the version in its name, in
#     README.txt and in SHA256SUMS; README.txt giving the contact address and
#     where to report problems as the build was set, and naming every command
#     and key of the two windows' form descriptions;
#  2. unpacked into a fresh Wine prefix, in "C:\Program Files (x86)\Prompt
#     wright Ü", and started from there by the end-to-end driver
#     (tests/release): the help box at the first activation, one command of
#     each kind (F5, F8, reading a call back), the About box saying the
#     project's version and the contact address;
#  3. no trace: the prefix's files and registry after that use are as they
#     were before it, apart from what Wine itself changes for every program
#     (scripts/release-check.py names it).
# Where 32-bit Wine cannot run, step 2 runs the win64 build of the same
# sources, packed by the same routine into a zip of the same shape; step 1
# always checks the win32 zip.
# Usage: bash scripts/release-check.sh   (run by .ci/run after the test command)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
check() { python3 "$root/scripts/release-check.py" "$@"; }

bash scripts/release.sh
cached() { sed -n "s/^$1:[A-Z]*=//p" build/win32/CMakeCache.txt; }
version=$(cached CMAKE_PROJECT_VERSION)
contact=$(cached PROMPTWRIGHT_CONTACT_ADDRESS)
problems=$(cached PROMPTWRIGHT_PROBLEMS_ADDRESS)
echo "== the release as files"
check contents "dist/Promptwright-$version-win32.zip" dist/SHA256SUMS build/win32/app/Promptwright.exe "$version" \
    "$contact" "$problems"

# shellcheck source=wine32.sh
. "$root/scripts/wine32.sh"
preset=$(runnable_windows_preset)
bits=${preset#win}
# The same addresses as the product's.
cmake --preset "$preset" -DPROMPTWRIGHT_CONTACT_ADDRESS="$contact" -DPROMPTWRIGHT_PROBLEMS_ADDRESS="$problems" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)" --target Promptwright e2e_release_tests
work="$root/build/release-check"
rm -rf "$work"
mkdir -p "$work"
if [ "$preset" = win32 ]; then
    zip="dist/Promptwright-$version-win32.zip"
else
    python3 scripts/pack-release.py "build/$preset/app/Promptwright.exe" "build/$preset/generated/README.txt" "$version" "$preset" \
        "$(git log -1 --format=%ct)" "$work/zip" >/dev/null
    zip="$work/zip/Promptwright-$version-$preset.zip"
fi

export PROMPTWRIGHT_WINE_BITS=$bits WINEPREFIX="$work/prefix"
if [ "$bits" = 32 ]; then wineserver=/usr/lib/wine/wineserver32; else wineserver=/usr/lib/wine/wineserver64; fi
# shellcheck source=display.sh
. "$root/scripts/display.sh"
trap stop_virtual_display EXIT
start_virtual_display

echo "== $(basename "$zip") unpacked into a fresh Wine prefix"
# A Wine session that runs a program doing nothing; it ends with the Wine
# server, so that the registry files on disk are complete.
session_of_nothing() {
    scripts/wine-run cmd /c exit 0
    WINEPREFIX="$WINEPREFIX" "$wineserver" -w
}
# The first makes the prefix, as every Wine run of the project makes it; the
# second lets Wine rewrite the keys that its second session in a prefix
# rewrites.
session_of_nothing
session_of_nothing
folder="$WINEPREFIX/drive_c/Program Files (x86)/Prompt wright Ü"
check unpack "$zip" "$folder"
check snapshot "$WINEPREFIX" "$work/before.json"

echo "== started from $folder"
status=0
(cd "$folder" &&
    PROMPTWRIGHT_RELEASED_EXE='C:\Program Files (x86)\Prompt wright Ü\Promptwright.exe' \
        PROMPTWRIGHT_RELEASED_CONTACT="$contact" \
        "$root/scripts/wine-run" "$root/build/$preset/tests/release/e2e_release_tests.exe") || status=$?
WINEPREFIX="$WINEPREFIX" "$wineserver" -w
[ "$status" -eq 0 ] || { echo "the released program failed its use" >&2; exit "$status"; }

echo "== no trace"
check snapshot "$WINEPREFIX" "$work/after.json"
check compare "$work/before.json" "$work/after.json"

# The comparison finds a trace where there is one: a registry value and a
# file left by a program in the same prefix.
scripts/wine-run reg add 'HKCU\Software\Promptwright' /v Left /d 1 /f >/dev/null
scripts/wine-run cmd /c 'echo left>%APPDATA%\promptwright.ini'
WINEPREFIX="$WINEPREFIX" "$wineserver" -w
check snapshot "$WINEPREFIX" "$work/traced.json"
if check compare "$work/before.json" "$work/traced.json" >"$work/traced.log" 2>&1 ||
    ! grep -q 'TRACE: registry user.reg:\[Software\\Promptwright\]' "$work/traced.log" ||
    ! grep -q 'TRACE: files /drive_c/users/.*/promptwright.ini' "$work/traced.log"; then
    cat "$work/traced.log" >&2
    echo "the comparison misses a trace put in on purpose" >&2
    exit 1
fi
echo "the comparison finds a registry value and a file put in on purpose"
