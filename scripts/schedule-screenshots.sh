#!/usr/bin/env bash
# Pictures of the payment schedule window (table and chart) of the example loan, light and dark,
# at 1x and 2x, for checking by eye; the light 1x one is the README's docs/schedule-window.png.
# Usage: scripts/schedule-screenshots.sh [OUTPUT_DIR [BUILD_DIR]]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
out=${1:-build/screenshots}
build=${2:-build}
tool=$build/bench/schedule_window/plimsa_schedule_screenshot
[ -x "$tool" ] || cmake --build "$build" -j2 --target plimsa_schedule_screenshot
mkdir -p "$out"

# Settings of its own, so the machine's stored loan does not show.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
for palette in light dark; do
  for scale in 1 2; do
    LC_ALL=${SCREENSHOT_LOCALE:-en_US.UTF-8} QT_SCALE_FACTOR=$scale \
      XDG_CONFIG_DIRS="$settings" XDG_CONFIG_HOME="$settings/user" \
      with_xvfb 2560x1600 -- "$tool" "$out/schedule-$palette-${scale}x.png" "$palette"
    echo "saved $out/schedule-$palette-${scale}x.png"
  done
done
