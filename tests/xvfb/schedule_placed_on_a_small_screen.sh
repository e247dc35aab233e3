#!/usr/bin/env bash
# Where the payment schedule opens on a real 1366 x 768 X server (Xvfb), with no window manager or
# with the one named: no side of the centred calculator has room for it, so it opens wholly on the
# screen, narrowed as far as need be, and hides at most a tenth of the calculator. Each window is
# measured with its frame, where a window manager draws one.
# Usage: schedule_placed_on_a_small_screen.sh PROGRAM [WINDOW_MANAGER]
# Exits 77 (skipped) when Xvfb, the X tools or the window manager is not installed.
set -euo pipefail
source "$(dirname "$0")/placed_windows.sh"
program=$1 manager=${2:-}
require_placement_tools $manager
store_placement_loan

# Runs in a subshell of its own with the X server: fail ends it.
drive() {
  local calculated scheduled
  start_placed_program "$program" "$manager"
  place_both_windows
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
