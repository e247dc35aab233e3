#!/usr/bin/env bash
# The payment schedule window from the keyboard alone, on a real X server (Xvfb) with real key
# presses and the real clipboard: Enter calculates a stored loan, Ctrl+T opens the schedule, Tab
# goes into the table, Down and Shift+Down select three rows and Ctrl+C copies those rows (not one
# cell); then Tab leaves the table for the buttons and Space on Copy copies the whole table.
# Usage: schedule_keyboard_on_a_real_screen.sh PROGRAM
# Exits 77 (skipped) when Xvfb, xdotool or xclip is not installed.
set -euo pipefail
source "$(dirname "$0")/example_schedule.sh"
program=$1
prepare_example_schedule

drive() {
  local copied
  open_example_schedule "$program"

  # The view choice has the keyboard; Tab past the date's check box into the table, then
  # payment 2 and the two after it.
  copied=$(copied_by xdotool key Tab Tab Down shift+Down shift+Down ctrl+c) ||
    fail "Ctrl+C in the table copied nothing"
  echo "Ctrl+C in the table copied:"
  echo "$copied"
  [ "$(printf '%s\n' "$copied" | wc -l)" -eq 4 ] || fail "expected the headers and three rows"
  first_line "$copied" | grep -q $'^No\.\tPayment\tInterest' ||
    fail "the first line is not the headers"
  printf '%s\n' "$copied" | cut -f1 | tail -3 | paste -sd' ' | grep -qx '2 3 4' ||
    fail "the copied rows are not payments 2, 3 and 4"

  # Tab leaves the table for the chart under it, the next two for the extra payments' and the
  # rate changes' buttons in the plan beside them, and the next reaches Copy.
  copied=$(copied_by xdotool key Tab Tab Tab Tab space) ||
    fail "Tab Tab Tab Tab Space from the table copied nothing"
  [ "$(printf '%s\n' "$copied" | wc -l)" -eq 361 ] ||
    fail "Tab Tab Tab Tab Space from the table did not press Copy"
  echo "Copy, reached by Tab from the table, copied the headers and 360 rows"

  xdotool key Escape
  wait_for_window_gone "Payment schedule.*" || fail "Escape did not close the schedule"
  kill -0 $pid 2>/dev/null || fail "the program ended"
}
with_xvfb 1920x1080 -- drive
echo "the schedule's table is driven from the keyboard: into it, rows copied, out to the buttons"
