#!/usr/bin/env bash
# Runs Plimsa under Xvfb on a screen of the given width and saves a picture of the screen.
# Usage: scripts/screenshot.sh OUTPUT.png [SCREEN_WIDTH [SCREEN_HEIGHT]]
set -euo pipefail
out=${1:?usage: scripts/screenshot.sh OUTPUT.png [WIDTH [HEIGHT]]}
width=${2:-1920}
height=${3:-1080}
program=${PLIMSA:-build/app/plimsa}
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
XDG_CONFIG_DIRS="$settings" xvfb-run --auto-servernum --server-args="-screen 0 ${width}x${height}x24" bash -c "
  \"$program\" & pid=\$!
  sleep 2
  import -window root \"$out\"
  kill \$pid"
echo "saved $out (${width}x${height})"
