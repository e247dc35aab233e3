#!/usr/bin/env bash
# The payment schedule window's rate changes and fees on a real X server (Xvfb), with real key
# presses: Enter calculates a stored loan, Ctrl+T opens the schedule, Alt+G opens the rate changes
# and fees, Alt+D adds a rate change whose place is typed, Right goes to its rate, and a fee with
# every payment is typed after Alt+I. The summary, selected with the mouse (X's primary
# selection), says what the change did and what the fees cost; the table copied with Alt+C has a
# Rate column, keeps payment 60 and carries the new rate and payment from 61 on. Esc closes the window and the program ends:
# its store then holds the change and the fee in the portable form.
# The C locale's currency format has no symbol: amounts read "599.55".
# Usage: schedule_rate_changes_on_a_real_screen.sh PROGRAM
# Exits 77 (skipped) when Xvfb, xdotool or xclip is not installed.
set -euo pipefail
source "$(dirname "$0")/example_schedule.sh"
program=$1
prepare_example_schedule

drive() {
  local summary table geometry width
  open_example_schedule "$program"

  # Each key rebuilds the schedule: no Calculate, no Enter but the cell's.
  xdotool key alt+g
  sleep 0.3
  xdotool key alt+d
  sleep 0.3
  xdotool type --delay 50 61
  xdotool key Return Right
  xdotool type --delay 50 7.5
  xdotool key Return
  xdotool key alt+i
  xdotool type --delay 50 5
  sleep 0.5
  kill -0 $pid 2>/dev/null || fail "the program ended"

  # The summary stands at the window's top, over the view's choices: a drag across it selects it
  # whole, which X keeps as the primary selection.
  geometry=$(xdotool getwindowgeometry --shell "$schedule")
  width=$(printf '%s\n' "$geometry" | sed -n 's/^WIDTH=//p')
  xdotool mousemove --window "$schedule" 12 14 mousedown 1
  xdotool mousemove --window "$schedule" $((width - 8)) 90 mouseup 1
  sleep 0.3
  summary=$(xclip -o -selection primary 2>/dev/null) || fail "the summary selected nothing"
  echo "the summary: $summary"
  printf '%s' "$summary" | grep -Eq 'From payment 61: 7\.5%, payment [^ ]*[0-9]\.[0-9]{2}\.' ||
    fail "the summary does not say what the rate change did"
  printf '%s' "$summary" | grep -Eq 'APR [0-9]+\.[0-9]{3}%; total cost with the fees [^ ]*[0-9]\.[0-9]{2}\.' ||
    fail "the summary does not give the APR and the cost with the fees"

  table=$(copied_by xdotool key alt+c) || fail "Alt+C copied nothing"
  first_line "$table" | grep -q $'^No\.\tRate\tPayment\tInterest' ||
    fail "the table has no Rate column before the payment"
  printf '%s\n' "$table" | sed -n 61p | cut -f2,3 | grep -Eqx $'6%\t\\$?599\\.55' ||
    fail "payment 60 is not the loan's own payment at its own rate"
  printf '%s\n' "$table" | sed -n 62p | cut -f2 | grep -qx '7.5%' ||
    fail "payment 61 is not at 7.5 %"
  printf '%s\n' "$table" | sed -n 62p | cut -f3 | grep -Eqx '\$?599\.55' &&
    fail "payment 61 is not recomputed at 7.5 %"
  [ "$(printf '%s\n' "$table" | wc -l)" -eq 361 ] || fail "the recomputed payment moved the end"

  # Esc closes the window, which keeps the plan; Ctrl+Q ends the program.
  xdotool windowfocus --sync "$schedule" key Escape
  wait_for_window_gone "Payment schedule.*" || fail "Escape did not close the schedule"
  xdotool windowfocus --sync "$calculator" key ctrl+q
  within 10 bash -c "! kill -0 $pid 2>/dev/null" || fail "Ctrl+Q did not end the program"
  local store="$settings/user/KestrinSoftware/Plimsa.ini"
  grep -q '^RateChanges\\1\\Rate=7.5$' "$store" || fail "the store holds no rate change: $(cat "$store")"
  grep -q '^PaymentFee=5.00$' "$store" || fail "the store holds no fee with every payment"
}
with_xvfb 1920x1080 -- drive
echo "a rate change and a fee typed on a real screen: the summary and the table follow, and the store keeps them"
