#!/usr/bin/env bash
# Takes the README's picture of the calculator: starts Plimsa under Xvfb with an example loan
# typed in, presses Calculate, and saves the window alone.
# Usage: scripts/screenshot.sh [OUTPUT.png [SCREEN_WIDTH [SCREEN_HEIGHT]]]
# The screen's width picks the display scale (up to 1920: 100 %, 2560: 125 %, wider: 150 %).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
out=${1:-docs/screenshot.png}
width=${2:-1920}
height=${3:-1080}
program=${PLIMSA:-build/app/plimsa}

command -v import >/dev/null || ensure_packages imagemagick
[ -x "$program" ] || scripts/build.sh

# A settings folder of its own, holding the example: $250,000 at 5.5 % over 25 years, monthly,
# solving for the payment.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
mkdir -p "$settings/KestrinSoftware"
cat >"$settings/KestrinSoftware/Plimsa.ini" <<'INI'
[General]
Amt=250000
Rate=5.5
Payment=
Years=25
Period=1
SolveFor=3
INI

shoot() {
  LC_ALL=${SCREENSHOT_LOCALE:-en_US.UTF-8} XDG_CONFIG_DIRS="$settings" \
    XDG_CONFIG_HOME="$settings/user" "$program" &
  local pid=$! window
  window=$(wait_for_window Plimsa 5) || { kill $pid; exit 1; }
  sleep 0.5
  xdotool windowfocus --sync "$window" key alt+c
  sleep 0.5
  import -window "$window" "$out"
  xdotool key alt+x
  wait $pid
}
mkdir -p "$(dirname "$out")"
with_xvfb "${width}x${height}" -- shoot
echo "saved $out (screen ${width}x${height})"
