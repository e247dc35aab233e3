#!/usr/bin/env bash
# Takes the README's picture of the calculator: starts Plimsa under Xvfb with an example loan
# typed in, presses Calculate, and saves the window alone.
# Usage: scripts/screenshot.sh [OUTPUT.png [SCREEN_WIDTH [SCREEN_HEIGHT]]]
# The screen's width picks the display scale (up to 1920: 100 %, 2560: 125 %, wider: 150 %).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
width=${2:-1920}
height=${3:-1080}
program=${PLIMSA:-build/app/plimsa}

tools=(xvfb-run xdotool import)
packages=(xvfb xdotool imagemagick)
for i in "${!tools[@]}"; do
  if ! command -v "${tools[$i]}" >/dev/null; then
    echo "screenshot: installing ${packages[$i]}"
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      "${packages[$i]}" >/dev/null
  fi
done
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

mkdir -p "$(dirname "$out")"
LC_ALL=${SCREENSHOT_LOCALE:-en_US.UTF-8} XDG_CONFIG_DIRS="$settings" XDG_CONFIG_HOME="$settings/user" \
  xvfb-run --auto-servernum --server-args="-screen 0 ${width}x${height}x24" bash -c '
  "$1" & pid=$!
  for _ in $(seq 50); do
    window=$(xdotool search --name "^Plimsa\$" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "screenshot: the window did not appear" >&2; kill $pid; exit 1; }
  sleep 0.5
  xdotool windowfocus --sync "$window" key alt+c
  sleep 0.5
  import -window "$window" "$2"
  xdotool key alt+x
  wait $pid' screenshot "$program" "$out"
echo "saved $out (screen ${width}x${height})"
