#!/usr/bin/env bash
# Where the windows open on a real 1920 x 1080 X server (Xvfb), with no window manager or with
# the one named: a calculator stored at Left=2500, Top=1500 (left there by a larger monitor) must
# open on the screen, and the payment schedule must open beside it, not over it, wholly on the
# screen. Each window is measured with its frame, where a window manager draws one.
# Usage: windows_placed_on_a_real_screen.sh PROGRAM [WINDOW_MANAGER]
# Exits 77 (skipped) when Xvfb, the X tools or the window manager is not installed.
set -euo pipefail
source "$(dirname "$0")/placed_windows.sh"
program=$1 manager=${2:-}
require_placement_tools $manager
store_placement_loan 'Left=2500\nTop=1500\n'

# Runs in a subshell of its own with the X server: fail ends it.
drive() {
  local calculated scheduled
  on_screen() {
    local x y w h
    read -r x y w h <<<"$2"
    echo "$1 at x y w h = $2"
    if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt 1920 ] || [ $((y + h)) -gt 1080 ]; then
      fail "the $1 is not wholly on the 1920x1080 screen"
    fi
  }
  start_placed_program "$program" "$manager"
  place_both_windows
  on_screen calculator "$calculated"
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
