# shellcheck shell=bash
# What the real-screen checks of the payment schedule share, sourced (it sources scripts/lib.sh):
# the tools they need, a stored loan of their own, and the program started on it with the loan
# calculated and its schedule open.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"

# Exits 77 (skipped) when Xvfb, xdotool or xclip is not installed.
require_schedule_tools() {
  local tool
  require_tools Xvfb xauth xdotool xclip || exit 77
}

# $100,000 at 6 % over 30 years, monthly, the payment to be solved for: 360 payments, in a
# store of its own (the folder in `settings`), removed on exit.
store_example_loan() {
  settings=$(mktemp -d)
  trap 'rm -rf "$settings"' EXIT
  mkdir -p "$settings/KestrinSoftware"
  printf '[General]\nAmt=100000\nRate=6\nPayment=\nYears=30\nPeriod=1\nSolveFor=3\n' \
    >"$settings/KestrinSoftware/Plimsa.ini"
}

# Both of the above: a check's start.
prepare_example_schedule() {
  require_schedule_tools
  store_example_loan
}

fail() { echo "FAIL: $*"; exit 1; }
# A copied text's first line. Not `printf … | head -1`: under pipefail, a long text cut off when
# head has read its line fails the whole check.
first_line() { printf '%s\n' "${1%%$'\n'*}"; }

# Starts PROGRAM on that store in the C locale (the language is the environment's: LANGUAGE);
# Enter in the amount field calculates and Ctrl+T opens the schedule, titled TITLE (a pattern;
# by default the English one), which gets the keyboard. Sets `pid` (ended on exit), `calculator`
# and `schedule`.
open_example_schedule() {
  XDG_CONFIG_DIRS="$settings" XDG_CONFIG_HOME="$settings/user" LC_ALL=C.UTF-8 "$1" &
  pid=$!
  # shellcheck disable=SC2064 # the program started now is the one to end
  trap "kill $pid 2>/dev/null || true" EXIT
  calculator=$(wait_for_window Plimsa) || fail "the calculator did not appear"
  sleep 0.5
  xdotool mousemove --window "$calculator" 260 180 click 1
  sleep 0.3
  xdotool key Return
  sleep 0.5
  xdotool key ctrl+t
  schedule=$(wait_for_window "${2:-Payment schedule.*}") || fail "Ctrl+T opened no schedule window"
  xdotool windowfocus --sync "$schedule"
  sleep 0.5
}
