#!/usr/bin/env bash
# Starts the program on a real X server (Xvfb) whose desktop scales every program, by Qt's scale
# factor or by the X resource Xft.dpi, and checks that the window lies wholly on the screen, is
# centred, and is as large as the display scale makes it on top of the desktop's: the client
# area is the designed 371 x 490 times the display scale, in device-independent pixels.
# Usage: window_on_a_scaled_screen.sh PROGRAM WIDTH HEIGHT (QT_SCALE_FACTOR=F | XFT_DPI=D) DISPLAY_SCALE
# Exits 77 (skipped) when Xvfb or the X tools are not installed.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
program=$1 width=$2 height=$3 desktop=$4 display_scale=$5
require_tools Xvfb xauth xwininfo xdotool xrdb || exit 77
case $desktop in
  QT_SCALE_FACTOR=*) ratio=${desktop#*=}; export QT_SCALE_FACTOR=$ratio; xresources="" ;;
  XFT_DPI=*) ratio=$(awk -v d="${desktop#*=}" 'BEGIN { print d / 96 }'); xresources="Xft.dpi: ${desktop#*=}" ;;
  *) echo "usage: the desktop's scale is QT_SCALE_FACTOR=F or XFT_DPI=D" >&2; exit 2 ;;
esac
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
measure() {
  [ -z "$xresources" ] || echo "$xresources" | xrdb -nocpp -merge
  XDG_CONFIG_DIRS="$settings" XDG_CONFIG_HOME="$settings/user" "$program" &
  local pid=$! window
  window=$(wait_for_window Plimsa) || { kill $pid; return 1; }
  window_geometry "$window"
  kill $pid
}
geometry=$(with_xvfb "${width}x${height}" -- measure)
echo "screen ${width}x${height}, $desktop: window at x y w h = $geometry (physical pixels)"
# In physical pixels: the size is the designed size times both scales, give or take the rounding
# of one device-independent pixel; the centre is the screen's within one of them.
awk -v g="$geometry" -v W="$width" -v H="$height" -v r="$ratio" -v s="$display_scale" '
  function mulDiv(a) { return int(a * s * 100 / 100 + 0.5) }
  function abs(v) { return v < 0 ? -v : v }
  BEGIN {
    split(g, v, " "); x = v[1]; y = v[2]; w = v[3]; h = v[4]
    ew = mulDiv(371) * r; eh = mulDiv(490) * r
    bad = 0
    if (x < 0 || y < 0 || x + w > W || y + h > H) { print "not wholly on the screen"; bad = 1 }
    if (abs(w - ew) > r + 1 || abs(h - eh) > r + 1) {
      printf "size %dx%d, expected %.1fx%.1f\n", w, h, ew, eh; bad = 1 }
    if (abs(2 * x + w - W) > 2 * r + 1 || abs(2 * y + h - H) > 2 * r + 1) {
      printf "not centred: centre (%.1f, %.1f), screen centre (%.1f, %.1f)\n",
             x + w / 2, y + h / 2, W / 2, H / 2; bad = 1 }
    exit bad
  }'
