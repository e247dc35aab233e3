#!/usr/bin/env bash
# Starts the program on a real X server (Xvfb) of the given screen size and checks where its
# window lands and how large it is: the screen width picks the display scale, and the window is
# centred for its unscaled size and then grows to the right and downward.
# Usage: window_on_a_real_screen.sh PROGRAM WIDTH HEIGHT EXPECTED_X EXPECTED_Y EXPECTED_W EXPECTED_H
# Exits 77 (skipped) when Xvfb is not installed.
set -euo pipefail
program=$1 width=$2 height=$3
expected="$4 $5 $6 $7"
if ! command -v xvfb-run >/dev/null || ! command -v xwininfo >/dev/null; then
  echo "SKIPPED: xvfb-run or xwininfo is not installed (scripts/setup.sh installs them)"
  exit 77
fi
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
measure() {
  XDG_CONFIG_DIRS="$settings" xvfb-run --auto-servernum \
  --server-args="-screen 0 ${width}x${height}x24" bash -c '
  "$0" & pid=$!
  for _ in $(seq 300); do
    info=$(xwininfo -name Plimsa 2>/dev/null) && break
    sleep 0.1
  done
  kill $pid
  x=$(sed -n "s/^ *Absolute upper-left X: *//p" <<<"$info")
  y=$(sed -n "s/^ *Absolute upper-left Y: *//p" <<<"$info")
  w=$(sed -n "s/^ *Width: *//p" <<<"$info")
  h=$(sed -n "s/^ *Height: *//p" <<<"$info")
  echo "$x $y $w $h"' "$program"
}
# A server that could not start (another one took its display number) measures nothing: once more.
actual=$(measure) || true
[ -n "${actual// /}" ] || actual=$(measure) || true
echo "screen ${width}x${height}: window at x y w h = $actual (expected $expected)"
[ "$actual" = "$expected" ]
