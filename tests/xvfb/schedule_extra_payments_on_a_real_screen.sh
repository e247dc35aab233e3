#!/usr/bin/env bash
# The payment schedule window's extra payments on a real X server (Xvfb), with real key presses
# and the real clipboard: Enter calculates a stored loan, Ctrl+T opens the schedule, Alt+X opens
# the extra payments, Alt+N goes to the amount with every payment and $200 is typed there. The
# savings line, reached with Shift+Tab and copied, says what that saves, and the table copied with
# Alt+C has the Extra column and fewer payments. Then a lump sum whose amount is 2,000 pasted digits,
# and more lump sums added and typed by keyboard after it: the program goes on, no box opens, and
# while the faulty amount stands the table leaves the extra payments out. Then the faulty row is
# deleted with the Delete key, two columns are pasted into the list, and an edit is taken back
# with Esc: the table carries the pasted lump sums and not the edit.
# The C locale's currency format has no symbol: amounts read "200.00".
# Usage: schedule_extra_payments_on_a_real_screen.sh PROGRAM
# Exits 77 (skipped) when Xvfb, xdotool or xclip is not installed.
set -euo pipefail
source "$(dirname "$0")/example_schedule.sh"
program=$1
prepare_example_schedule

drive() {
  local savings table
  open_example_schedule "$program"

  # Each key rebuilds the schedule: no Calculate, no Enter.
  xdotool key alt+x
  sleep 0.3
  xdotool key alt+n
  xdotool type --delay 50 200
  sleep 0.5

  # The savings line sits before the fields in the Tab order, once it has something to say.
  savings=$(copied_by xdotool key shift+Tab ctrl+a ctrl+c) || fail "the savings line copied nothing"
  echo "the savings line: $savings"
  printf '%s' "$savings" |
    grep -Eq '^Paying [^ ]*[0-9]\.[0-9]{2} extra in all saves [^ ]*[0-9]\.[0-9]{2} interest; the loan ends .* sooner' ||
    fail "the savings line does not say what the extra saves"

  table=$(copied_by xdotool key alt+c) || fail "Alt+C copied nothing"
  echo "Alt+C copied $(printf '%s\n' "$table" | wc -l) lines, beginning:"
  printf '%s\n' "$table" | sed -n 1,3p
  first_line "$table" | grep -q $'^No\.\tPayment\tExtra\tInterest' ||
    fail "the table has no Extra column after the payment"
  printf '%s\n' "$table" | sed -n 2p | cut -f3 | grep -Eqx '\$?200\.00' ||
    fail "the first payment carries no extra of \$200.00"
  [ "$(printf '%s\n' "$table" | wc -l)" -lt 361 ] || fail "the extra did not shorten the loan"
  kill -0 $pid 2>/dev/null || fail "the program ended"

  # Alt+U reaches the lump sums, Alt+A adds a row whose place cell opens for typing; Right goes
  # to its amount, where a key starts the edit and Ctrl+V pastes over it.
  head -c 2000 /dev/zero | tr '\0' 9 | xclip -selection clipboard
  xdotool key alt+u alt+a
  sleep 0.3
  xdotool type --delay 50 5
  xdotool key Return Right
  xdotool type 1
  xdotool key ctrl+a ctrl+v Return
  sleep 0.5
  local row
  for row in 10 11 12; do
    xdotool key alt+a
    sleep 0.3
    xdotool type --delay 50 "$row"
    xdotool key Return Right
    xdotool type --delay 50 100
    xdotool key Return
  done
  sleep 0.5
  kill -0 $pid 2>/dev/null || fail "the program ended after the lump sums"
  # The calculator is the one window titled as the program; a box would be a second.
  [ "$(xdotool search --onlyvisible --name '^Plimsa$' | wc -l)" -eq 1 ] ||
    fail "a box opened over the lump sums"
  table=$(copied_by xdotool key alt+c) || fail "Alt+C copied nothing after the lump sums"
  first_line "$table" | grep -q $'^No\.\tPayment\tInterest' ||
    fail "the table follows a plan with an amount that cannot be read"

  # Up goes to the faulty row, selecting it, and Delete removes it; two columns pasted with
  # Ctrl+V add a row for each line. F2 and typed keys change a place, which Esc takes back.
  printf '20\t50\n21\t50\n' | xclip -selection clipboard
  xdotool key Up Up Up Up Delete
  sleep 0.3
  xdotool key ctrl+v
  sleep 0.3
  xdotool key F2
  xdotool type --delay 50 30
  xdotool key Escape
  sleep 0.5
  kill -0 $pid 2>/dev/null || fail "the program ended after the paste"
  table=$(copied_by xdotool key alt+c) || fail "Alt+C copied nothing after the paste"
  first_line "$table" | grep -q $'^No\.\tPayment\tExtra\tInterest' ||
    fail "the schedule left out the plan once the faulty row was deleted"
  local payment extra
  for payment in 10 20 21 30; do
    extra=$(printf '%s\n' "$table" | sed -n "$((payment + 1))p" | cut -f3)
    echo "payment $payment carries $extra"
    case $payment in
      10) [ "$extra" = 300.00 ] || fail "Esc did not take back the edit of the lump sum at 10" ;;
      20 | 21) [ "$extra" = 250.00 ] || fail "the pasted lump sum at $payment is not paid" ;;
      30) [ "$extra" = 200.00 ] || fail "the edit Esc took back is still paid" ;;
    esac
  done
}
with_xvfb 1920x1080 -- drive
echo "an extra payment typed on a real screen: the savings line and the Extra column follow; a pasted 2,000-digit lump sum is refused and the list goes on; Delete, a paste of two columns and Esc work in the list"
