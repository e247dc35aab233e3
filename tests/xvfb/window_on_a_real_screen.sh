#!/usr/bin/env bash
# Starts the program on a real X server (Xvfb) of the given screen size and checks where its
# window lands and how large it is: the screen width picks the display scale, and the window is
# centred for its unscaled size and then grows to the right and downward.
# Usage: window_on_a_real_screen.sh PROGRAM WIDTH HEIGHT EXPECTED_X EXPECTED_Y EXPECTED_W EXPECTED_H
# Exits 77 (skipped) when Xvfb or the X tools are not installed.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
program=$1 width=$2 height=$3
expected="$4 $5 $6 $7"
require_tools Xvfb xauth xdotool xwininfo || exit 77
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
measure() {
  XDG_CONFIG_DIRS="$settings" XDG_CONFIG_HOME="$settings/user" "$program" &
  local pid=$! window
  window=$(wait_for_window Plimsa) || { kill $pid; return 1; }
  window_geometry "$window"
  kill $pid
}
actual=$(with_xvfb "${width}x${height}" -- measure)
echo "screen ${width}x${height}: window at x y w h = $actual (expected $expected)"
[ "$actual" = "$expected" ]
