#!/usr/bin/env bash
# Save as CSV on a real X server (Xvfb) with real key presses: the dialog opens first in the
# user's documents folder, then in the folder saved to last, also after the program has ended and
# started again.
# Usage: schedule_csv_folder_on_a_real_screen.sh PROGRAM
# Exits 77 (skipped) when Xvfb, xdotool or xclip is not installed.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
source "$(dirname "$0")/example_schedule.sh"
program=$1
require_schedule_tools
store_example_loan
# A home of the check's own, with a documents folder and a folder of loans.
export HOME=$settings/home
mkdir -p "$HOME/Documents" "$HOME/loans"

# Alt+S opens the save dialog; TYPED (a name, or a path) and Enter save; the file FILE appears.
save_as() {
  # Without a window manager the keyboard does not go back by itself once the dialog closes.
  xdotool windowfocus --sync "$schedule"
  sleep 0.3
  xdotool key alt+s
  local dialog
  dialog=$(wait_for_window "Save the payment schedule") || fail "Alt+S opened no save dialog"
  xdotool windowfocus --sync "$dialog"
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Return
  within 10 test -s "$2" || fail "typing $1 in the dialog saved no $2"
  wait_for_window_gone "Save the payment schedule" || fail "the dialog stayed open"
  echo "typing $1 saved $2"
}

drive() {
  open_example_schedule "$program"
  # A bare name goes to the documents folder on first use.
  save_as loan "$HOME/Documents/loan.csv"
  # Another folder typed; the dialog then opens there.
  save_as "$HOME/loans/house.csv" "$HOME/loans/house.csv"
  save_as car "$HOME/loans/car.csv"

  # Closing the schedule keeps the folder; Ctrl+Q ends the program.
  xdotool windowfocus --sync "$schedule" key Escape
  wait_for_window_gone "Payment schedule.*" || fail "Escape did not close the schedule"
  xdotool windowfocus --sync "$calculator" key ctrl+q
  within 10 bash -c "! kill -0 $pid 2>/dev/null" || fail "Ctrl+Q did not end the program"

  open_example_schedule "$program"
  save_as boat "$HOME/loans/boat.csv"
  kill "$pid"
}
with_xvfb 1920x1080 -- drive
echo "the CSV dialog opens in the documents folder, then in the folder saved to last, across runs"
