#!/usr/bin/env bash
# scripts/language-screenshots.sh keeps working: for every shipped language it writes the three
# windows' pictures, each a PNG image.
# Usage: language_screenshots.sh BUILD_DIR. Exits 77 (skipped) when Xvfb is not installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/lib.sh"
build=$1
require_tools Xvfb xauth mcookie || exit 77
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$root/scripts/language-screenshots.sh" "$out" "$build"

languages=$(cd "$root" && ls translations/plimsa_*.ts | sed 's|.*/plimsa_||; s|\.ts$||')
for language in $languages; do
  for window in calculator about schedule; do
    picture=$out/$language-$window.png
    if [ ! -s "$picture" ] || [ "$(head -c 4 "$picture" | tail -c 3)" != PNG ]; then
      echo "FAIL: no picture of the $window window in $language"
      exit 1
    fi
  done
done
echo "pictures of $(echo "$languages" | wc -w) languages"
