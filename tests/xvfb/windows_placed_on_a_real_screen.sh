#!/usr/bin/env bash
# Where the windows open on a real 1920 x 1080 X server (Xvfb), with no window manager or with
# the one named: a calculator stored at Left=2500, Top=1500 (left there by a larger monitor) must
# open on the screen, and the payment schedule must open beside it, not over it, wholly on the
# screen. Each window is measured with its frame, where a window manager draws one.
# Usage: windows_placed_on_a_real_screen.sh PROGRAM [WINDOW_MANAGER]
# Exits 77 (skipped) when Xvfb, the X tools or the window manager is not installed.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
program=$1 manager=${2:-}
for tool in Xvfb xauth xdotool xprop xwininfo $manager; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
    exit 77
  fi
done
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
mkdir -p "$settings/machine/KestrinSoftware" "$settings/user"
printf '[General]\nAmt=100000\nRate=6\nYears=30\nPeriod=1\nSolveFor=3\nLeft=2500\nTop=1500\n' \
  >"$settings/machine/KestrinSoftware/Plimsa.ini"

# Runs in a subshell of its own with the X server: fail ends it.
drive() {
  local calculator schedule _
  fail() { echo "FAIL: $*"; exit 1; }
  # Not local: the clean-up runs when the function has returned.
  pid="" managed=()
  trap 'kill "${managed[@]}" $pid 2>/dev/null || true' EXIT
  if [ -n "$manager" ]; then
    "$manager" >/dev/null 2>&1 &
    managed=($!)
    # The window manager is in charge once it names itself on the root window.
    for _ in $(seq 50); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.1
    done
  fi
  XDG_CONFIG_DIRS="$settings/machine" XDG_CONFIG_HOME="$settings/user" LC_ALL=C.UTF-8 \
    "$program" &
  pid=$!

  # "X Y W H" of a window with the frame its window manager drew around it. The client's place
  # comes from xwininfo: under a window manager that reparents, xdotool getwindowgeometry adds the
  # frame's offset once more.
  framed() {
    local x y w h extents left=0 right=0 top=0 bottom=0
    read -r x y w h <<<"$(window_geometry "$1")"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
    if [ -n "$extents" ]; then
      IFS=, read -r left right top bottom <<<"$extents"
    fi
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
  }
  on_screen() {
    local x y w h
    read -r x y w h <<<"$2"
    echo "$1 at x y w h = $2"
    if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt 1920 ] || [ $((y + h)) -gt 1080 ]; then
      fail "the $1 is not wholly on the 1920x1080 screen"
    fi
  }

  calculator=$(wait_for_window Plimsa) || fail "the calculator window did not appear"
  sleep 1
  local calculated scheduled
  calculated=$(framed "$calculator")
  on_screen calculator "$calculated"

  xdotool windowactivate --sync "$calculator" 2>/dev/null || xdotool windowfocus --sync "$calculator"
  xdotool key --window "$calculator" --clearmodifiers alt+c
  sleep 0.5
  xdotool key --clearmodifiers ctrl+t
  schedule=$(wait_for_window "Payment schedule.*" 10) || fail "the payment schedule did not open"
  sleep 1
  scheduled=$(framed "$schedule")
  on_screen "payment schedule" "$scheduled"

  local cx cy cw ch sx sy sw sh
  read -r cx cy cw ch <<<"$calculated"
  read -r sx sy sw sh <<<"$scheduled"
  if [ "$sx" -lt $((cx + cw)) ] && [ "$cx" -lt $((sx + sw)) ] &&
     [ "$sy" -lt $((cy + ch)) ] && [ "$cy" -lt $((sy + sh)) ]; then
    fail "the payment schedule covers the calculator"
  fi
}
with_xvfb 1920x1080 -- drive
echo "the calculator on the screen, the payment schedule beside it${manager:+ (window manager: $manager)}"
