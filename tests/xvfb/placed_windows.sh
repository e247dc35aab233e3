# shellcheck shell=bash
# What the checks of where the windows open share, sourced (it sources scripts/lib.sh): the tools
# they need, a stored loan of their own, the window manager and the program started on the X
# server, and the calculator's and the payment schedule's places, each with its frame.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"

# Exits 77 (skipped) when Xvfb, the X tools or the window manager (the arguments) is missing.
require_placement_tools() {
  require_tools Xvfb xauth xdotool xprop xwininfo "$@" || exit 77
}

# $100,000 at 6 % over 30 years, monthly, with any further lines (escapes as printf's %b reads
# them), in a machine-wide store of its own (the folder in `settings`), removed on exit.
store_placement_loan() {
  settings=$(mktemp -d)
  trap 'rm -rf "$settings"' EXIT
  mkdir -p "$settings/machine/KestrinSoftware" "$settings/user"
  printf '[General]\nAmt=100000\nRate=6\nYears=30\nPeriod=1\nSolveFor=3\n%b' "${1:-}" \
    >"$settings/machine/KestrinSoftware/Plimsa.ini"
}

fail() { echo "FAIL: $*"; exit 1; }

# Starts WINDOW_MANAGER (none when empty), then PROGRAM on that store; both end with the
# subshell (the one with_xvfb runs its command in).
start_placed_program() {
  local program=$1 manager=$2
  # Not local: the clean-up runs when the function has returned.
  pid="" managed=()
  trap 'kill "${managed[@]}" $pid 2>/dev/null || true' EXIT
  if [ -n "$manager" ]; then
    start_window_manager "$manager"
    managed=("$window_manager_pid")
  fi
  XDG_CONFIG_DIRS="$settings/machine" XDG_CONFIG_HOME="$settings/user" LC_ALL=C.UTF-8 \
    "$program" &
  pid=$!
}

# "X Y W H" of a window with the frame its window manager drew around it. The client's place
# comes from xwininfo: under a window manager that reparents, xdotool getwindowgeometry adds the
# frame's offset once more.
framed() {
  local x y w h extents left=0 right=0 top=0 bottom=0
  read -r x y w h <<<"$(window_geometry "$1")"
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  if [ -n "$extents" ]; then
    IFS=, read -r left right top bottom <<<"$extents"
  fi
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# Waits for the calculator and measures it, calculates (Alt+C) and opens the payment schedule
# (Ctrl+T), and measures that: sets `calculated` and `scheduled`, each "X Y W H".
place_both_windows() {
  local calculator schedule
  calculator=$(wait_for_window Plimsa) || fail "the calculator window did not appear"
  sleep 1
  calculated=$(framed "$calculator")
  xdotool windowactivate --sync "$calculator" 2>/dev/null || xdotool windowfocus --sync "$calculator"
  xdotool key --window "$calculator" --clearmodifiers alt+c
  sleep 0.5
  xdotool key --clearmodifiers ctrl+t
  schedule=$(wait_for_window "Payment schedule.*" 10) || fail "the payment schedule did not open"
  sleep 1
  scheduled=$(framed "$schedule")
}
