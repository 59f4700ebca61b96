#!/usr/bin/env bash
# Saves PNG pictures of Promptwright for people to look at: the window with
# the help box, the window ready for work, a test display (question icon,
# Yes No Cancel, third default), the window with a snippet selected and
# the Buttons menu open.
#   bash scripts/screenshots.sh [FOLDER]     (default: build/screenshots)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(mkdir -p "${1:-$root/build/screenshots}" && cd "${1:-$root/build/screenshots}" && pwd)
cd "$root"
"$root/scripts/install-deps"

# shellcheck source=wine32.sh
. "$root/scripts/wine32.sh"
preset=$(runnable_windows_preset)
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)" --target PictureSteps >/dev/null

# A display of its own, so that the pictures show only Promptwright.
unset DISPLAY
"$root/scripts/wine-run" "$root/build/$preset/tests/pictures/PictureSteps.exe" "Z:${out//\//\\}"
for picture in help window display snippet menu; do
    convert "$out/$picture.bmp" -trim "$out/$picture.png"
    rm -f "$out/$picture.bmp"
    echo "$out/$picture.png"
done
