#!/usr/bin/env bash
# Drives the window on a real X server (Xvfb) with real mouse and keyboard input, where the
# offscreen platform cannot tell: clicks on the solve-for buttons' indicators must leave one
# choice, and a press on a spinner arrow over a text that is no number must open one error box
# (the press's release goes to the box, not to the arrow). Then Exit must still end the program
# and store the settings.
# Usage: choices_and_spinner_on_a_real_screen.sh PROGRAM
# Exits 77 (skipped) when Xvfb or xdotool is not installed.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
program=$1
require_tools Xvfb xauth xdotool || exit 77
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
mkdir -p "$settings/KestrinSoftware"

# Runs in a subshell of its own with the X server: fail ends it.
drive() {
  XDG_CONFIG_DIRS="$settings" XDG_CONFIG_HOME="$settings/user" LC_ALL=C.UTF-8 "$program" &
  local pid=$! window open box
  trap "kill $pid 2>/dev/null || true" EXIT
  fail() { echo "FAIL: $*"; exit 1; }
  windows() { xdotool search --onlyvisible --name "^Plimsa$" 2>/dev/null | wc -l; }
  window=$(wait_for_window Plimsa) || fail "the window did not appear"
  sleep 0.5
  at() { xdotool mousemove --window "$window" "$@"; }

  # Loan Amount, then Interest Rate, then Interest Rate again, on their indicators.
  at 32 178 click 1; sleep 0.5
  at 32 218 click 1; sleep 0.5
  at 32 218 click 1; sleep 0.5

  # A text that is no number in the amount field, and a 150 ms press on its up arrow.
  at 260 180 click 1; sleep 0.5
  xdotool type --delay 20 "x1.2.3"; sleep 0.5
  at 336 174 mousedown 1; sleep 0.15; xdotool mouseup 1
  for _ in $(seq 100); do [ "$(windows)" -ge 2 ] && break; sleep 0.1; done
  sleep 1.5  # an arrow still repeating would have opened a dozen more by now
  open=$(windows)
  echo "windows named Plimsa 1.5 s after the box: $open (the window and one box expected)"
  [ "$open" -eq 2 ] || fail "expected exactly one error box, found $((open - 1))"
  box=$(xdotool search --onlyvisible --name "^Plimsa$" | grep -vx "$window" | head -1)
  xdotool windowfocus --sync "$box" key Return
  for _ in $(seq 50); do [ "$(windows)" -le 1 ] && break; sleep 0.1; done
  sleep 0.5
  open=$(windows)
  [ "$open" -eq 1 ] || fail "$((open - 1)) boxes still open after Enter closed the first"

  # Exit ends the program, which stores its settings.
  at 48 448 click 1
  for _ in $(seq 150); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  ! kill -0 $pid 2>/dev/null || fail "Exit did not end the program"
}
with_xvfb 1920x1080 -- drive

ini="$settings/KestrinSoftware/Plimsa.ini"
cat "$ini"
grep -qx 'SolveFor=2' "$ini" || { echo "FAIL: the stored choice is not Interest Rate"; exit 1; }
grep -qx 'Amt=x1.2.3' "$ini" || { echo "FAIL: the amount field did not keep its text"; exit 1; }
echo "one choice, one error box, settings stored"
