#!/usr/bin/env bash
# The release: builds the product (the win32 preset's Promptwright.exe, and
# only it) and packs it with its user guide and licence into
# dist/Promptwright-VERSION-win32.zip, with dist/SHA256SUMS. VERSION is the
# project's version in the top CMakeLists.txt; the user guide is the one the
# build filled in with it and with the addresses set there (its cache
# variables PROMPTWRIGHT_CONTACT_ADDRESS and PROMPTWRIGHT_PROBLEMS_ADDRESS,
# which "cmake --preset win32 -D..." sets); every file of the zip carries
# the time of the commit (SOURCE_DATE_EPOCH when it is set), so the same
# commit gives the same zip in any folder at any time (scripts/reproducible.sh
# proves it).
# Usage: bash scripts/release.sh [OUTDIR]   (default: dist)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
outdir=$(realpath -m "${1:-dist}")

"$root/scripts/install-deps"
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j"$(nproc)" --target Promptwright

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/win32/CMakeCache.txt)
epoch=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "release.sh: the work tree has changes that are not committed: this zip is not the commit's" >&2
fi
python3 "$root/scripts/pack-release.py" build/win32/app/Promptwright.exe build/win32/generated/README.txt \
    "$version" win32 "$epoch" "$outdir"
