#!/usr/bin/env bash
# Where the payment schedule opens on a real 1366 x 768 X server (Xvfb), with no window manager or
# with the one named: no side of the centred calculator has room for it, so it opens wholly on the
# screen, narrowed as far as need be, and hides at most a tenth of the calculator. Each window is
# measured with its frame, where a window manager draws one.
# Usage: schedule_placed_on_a_small_screen.sh PROGRAM [WINDOW_MANAGER]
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
printf '[General]\nAmt=100000\nRate=6\nYears=30\nPeriod=1\nSolveFor=3\n' \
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
    for _ in $(seq 50); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.1
    done
  fi
  XDG_CONFIG_DIRS="$settings/machine" XDG_CONFIG_HOME="$settings/user" LC_ALL=C.UTF-8 \
    "$program" &
  pid=$!

  # "X Y W H" of a window with the frame its window manager drew around it.
  framed() {
    local x y w h extents left=0 right=0 top=0 bottom=0
    read -r x y w h <<<"$(window_geometry "$1")"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
    if [ -n "$extents" ]; then
      IFS=, read -r left right top bottom <<<"$extents"
    fi
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
  }

  calculator=$(wait_for_window Plimsa) || fail "the calculator window did not appear"
  sleep 1
  local calculated scheduled
  calculated=$(framed "$calculator")
  xdotool windowactivate --sync "$calculator" 2>/dev/null || xdotool windowfocus --sync "$calculator"
  xdotool key --window "$calculator" --clearmodifiers alt+c
  sleep 0.5
  xdotool key --clearmodifiers ctrl+t
  schedule=$(wait_for_window "Payment schedule.*" 10) || fail "the payment schedule did not open"
  sleep 1
  scheduled=$(framed "$schedule")
  echo "calculator at x y w h = $calculated; payment schedule at $scheduled"

  local cx cy cw ch sx sy sw sh
  read -r cx cy cw ch <<<"$calculated"
  read -r sx sy sw sh <<<"$scheduled"
  if [ "$sx" -lt 0 ] || [ "$sy" -lt 0 ] || [ $((sx + sw)) -gt 1366 ] || [ $((sy + sh)) -gt 768 ]; then
    fail "the payment schedule is not wholly on the 1366x768 screen"
  fi
  # The part of the calculator under the schedule, against a tenth of the calculator.
  local left right top bottom hidden
  left=$((sx > cx ? sx : cx)) right=$((sx + sw < cx + cw ? sx + sw : cx + cw))
  top=$((sy > cy ? sy : cy)) bottom=$((sy + sh < cy + ch ? sy + sh : cy + ch))
  hidden=0
  if [ "$right" -gt "$left" ] && [ "$bottom" -gt "$top" ]; then
    hidden=$(((right - left) * (bottom - top)))
  fi
  echo "hidden: $hidden of $((cw * ch)) square pixels of the calculator"
  if [ $((hidden * 10)) -gt $((cw * ch)) ]; then
    fail "the payment schedule hides more than a tenth of the calculator"
  fi
}
with_xvfb 1366x768 -- drive
echo "the payment schedule on the 1366x768 screen, hiding at most a tenth of the calculator${manager:+ (window manager: $manager)}"
