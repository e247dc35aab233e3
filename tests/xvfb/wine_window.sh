#!/usr/bin/env bash
# Drives the Windows program as a user would, under Wine on a real X server (Xvfb), in a fresh
# Wine prefix whose user has the en_US regional settings: types a loan, presses Enter, reads the
# figures through the clipboard, presses Exit, checks the eight values in the registry key, and
# starts the program again to see them restored. The screen's width picks the display scale:
# the window is centred for its unscaled size (the stored Left and Top) and then grows.
# Optionally saves a picture of the window.
# Usage: wine_window.sh PLIMSA_EXE WIDTH HEIGHT LEFT TOP CLIENT_WIDTH CLIENT_HEIGHT [SCREENSHOT]
# Exits 77 (skipped) when Wine, Xvfb, xdotool or xclip is not installed.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
program=$(realpath "$1")
width=$2 height=$3 left=$4 top=$5 client_width=$6 client_height=$7
screenshot=${8:+$(realpath -m "$8")}
require_tools wine wineserver Xvfb xauth xdotool xclip xwininfo || exit 77
if [ -n "$screenshot" ] && ! command -v import >/dev/null; then
  echo "SKIPPED: import (imagemagick) is not installed"
  exit 77
fi

wine_env
export LC_ALL=en_US.UTF-8
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/plimsa-wine-window.XXXXXX")
export WINEPREFIX
cleanup() {
  wineserver -k 2>/dev/null || true
  xvfb_stop
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

xvfb_start "${width}x${height}"
wine_prefix_make

started_pid=""
start_program() {
  wine "$program" >/dev/null 2>&1 &
  started_pid=$!
  window=$(wait_for_window --any Plimsa 20) || fail "the window did not appear"
  sleep 1
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
}
keys() {
  xdotool key --delay 60 "$@"
  sleep 0.3
}
# The text of the focused field, as a user copies it.
copied() {
  copied_by keys ctrl+a ctrl+c || true
}
expect_copied() {
  local what=$1 expected=$2 actual
  actual=$(copied)
  echo "$what: \"$actual\""
  [ "$actual" = "$expected" ] || fail "$what is \"$actual\", expected \"$expected\""
}
exit_program() {
  keys alt+x
  wait "$started_pid" || fail "the program did not end cleanly"
}

start_program
# Solve for the monthly payment of $100,000 at 6 % over 30 years: choosing the unknown puts the
# focus on it; Tab goes on to the loan amount.
keys alt+p Tab
xdotool type --delay 60 '100000'
keys Tab
xdotool type --delay 60 '6'
keys Tab Tab ctrl+a
xdotool type --delay 60 '30'
keys Return
if [ -n "$screenshot" ]; then
  mkdir -p "$(dirname "$screenshot")"
  import -window "$window" "$screenshot"
  echo "saved $screenshot"
fi
expect_copied "Number of Years" "30"
keys shift+Tab
expect_copied "Monthly Payment" '$599.55'
keys Tab Tab
expect_copied "Total paid" '$215,838.19'
keys Tab
expect_copied "Interest paid" '$115,838.19'
geometry=$(window_geometry "$window")
echo "window at x y w h: $geometry"
# Wine puts the client area below the caption it draws itself.
[ "${geometry#* * }" = "$client_width $client_height" ] ||
  fail "the window's client area is not $client_width x $client_height"
exit_program

# The eight values, as strings, in the machine-wide key.
key='HKEY_LOCAL_MACHINE\Software\KestrinSoftware\Plimsa'
stored=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
echo "$stored"
for expected in 'Amt REG_SZ $100,000.00' 'Rate REG_SZ 6.00%' 'Payment REG_SZ $599.55' \
  'Years REG_SZ 30' 'Period REG_SZ 1' 'SolveFor REG_SZ 3' "Left REG_SZ $left" "Top REG_SZ $top"; do
  # reg query separates name, type and data by runs of blanks.
  grep -qxE "\s*$(sed 's/[$.%]/\\&/g; s/ /\\s+/g' <<<"$expected")\s*" <<<"$stored" ||
    fail "the key lacks $expected"
done
[ "$(grep -c REG_ <<<"$stored")" -eq 8 ] || fail "the key holds other than eight values"

# A second start shows what the first left.
start_program
[ "$(window_geometry "$window")" = "$geometry" ] || fail "the window is not where it was"
# A click in the loan amount field, 20 designed pixels into it.
xdotool mousemove --window "$window" $((226 * client_width / 371)) $((180 * client_height / 490)) \
  click 1
sleep 0.3
expect_copied "Loan Amount after a new start" '$100,000.00'
keys Tab
expect_copied "Interest Rate after a new start" '6.00%'
keys Tab
expect_copied "Monthly Payment after a new start" '$599.55'
exit_program
echo "the window under Wine: calculated, stored and restored"
