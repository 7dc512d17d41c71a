#!/usr/bin/env bash
# Retakes the README's pictures: a headless player goes into each place, and each picture is kept at 640 × 360, in 256
# colours, in docs/screenshots. Builds the release build with its tests switched on; needs ImageMagick.
# usage: tools/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
command -v convert >/dev/null || { echo "Taking the pictures needs ImageMagick (convert)." >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --preset release -DLARKHOLLOW_TESTS=ON --log-level=WARNING
cmake --build build/release --target screenshots
if ! build/release/screenshots "$work/taken" >"$work/pictures" 2>"$work/log"; then
  tail -n 40 "$work/log" >&2
  exit 1
fi

mkdir -p docs/screenshots
rm -f docs/screenshots/*.png
while read -r picture; do
  convert "$picture" -resize 640x360 -strip -colors 256 -define png:compression-level=9 \
    "docs/screenshots/$(basename "$picture")"
done <"$work/pictures"
ls -l docs/screenshots
