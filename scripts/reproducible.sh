#!/usr/bin/env bash
# Proves that the release is reproducible: clones the commit checked out here
# into two fresh folders of different names and builds the release in each
# (scripts/release.sh), one after the other, so at different times, the second
# also under another time zone and umask; then the two zips must have the
# same SHA-256. Prints each zip's size and SHA-256.
# Usage: bash scripts/reproducible.sh   (run by .ci/run after the test command)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
commit=$(git -C "$root" rev-parse HEAD)
work=$(mktemp -d "${TMPDIR:-/tmp}/promptwright-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT

# release_in FOLDER [VAR=VALUE...]: a fresh clone of the commit, its release
# built there with the environment given.
release_in() {
    local folder=$1
    shift
    git clone -q "$root" "$folder"
    git -C "$folder" checkout -q --detach "$commit"
    (cd "$folder" && env "$@" bash scripts/release.sh >"$folder.log" 2>&1) || {
        cat "$folder.log" >&2
        return 1
    }
}

release_in "$work/first" TZ=UTC
(umask 077 && release_in "$work/second build, in a longer folder" TZ=Pacific/Kiritimati)

status=0
for folder in "$work/first" "$work/second build, in a longer folder"; do
    zip=$(echo "$folder"/dist/Promptwright-*-win32.zip)
    echo "$(basename "$zip") from '$(basename "$folder")': $(stat -c %s "$zip") bytes, SHA-256 $(sha256sum "$zip" | cut -d' ' -f1)"
done
if cmp -s "$work/first/dist/SHA256SUMS" "$work/second build, in a longer folder/dist/SHA256SUMS"; then
    echo "reproducible: the two release builds are byte for byte the same"
else
    echo "NOT reproducible: the two release builds differ" >&2
    cmp -l "$work/first/build/win32/app/Promptwright.exe" \
        "$work/second build, in a longer folder/build/win32/app/Promptwright.exe" | head -20 >&2 || true
    status=1
fi
exit "$status"
