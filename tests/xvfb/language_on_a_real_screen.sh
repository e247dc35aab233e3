#!/usr/bin/env bash
# The program started as a user of another language starts it, on a real X server: with only the
# environment to go by (LANGUAGE, LANG), the About window (F1) and the payment schedule (Ctrl+T)
# must open under that language's titles, as its translation names them.
# Usage: language_on_a_real_screen.sh PROGRAM LANGUAGE LOCALE TS_FILE
# Exits 77 (skipped) when Xvfb or xdotool is not installed.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
program=$1 language=$2 locale=$3 ts=$4
for tool in Xvfb xauth xdotool python3; do
  if ! command -v $tool >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
    exit 77
  fi
done
source "$(dirname "$0")/example_schedule.sh"
store_example_loan

# A text's translation in the .ts file, by its context and English text.
translation() {
  python3 - "$ts" "$1" "$2" <<'PY'
import sys
import xml.etree.ElementTree as tree
ts, context, source = sys.argv[1:]
for c in tree.parse(ts).getroot().iter("context"):
    if c.findtext("name") == context:
        for m in c.iter("message"):
            if m.findtext("source") == source:
                print(m.findtext("translation"))
PY
}
about=$(translation TAboutForm "About this program")
schedule=$(translation plimsa::ScheduleWindow "Payment schedule — %1")
schedule=${schedule//%1/Plimsa}
echo "expecting the windows \"$about\" and \"$schedule\""
[ -n "$about" ] && [ "$about" != "About this program" ] || {
  echo "FAIL: the $language translation has no title for the About window"
  exit 1
}

drive() {
  XDG_CONFIG_DIRS="$settings" XDG_CONFIG_HOME="$settings/user" LANGUAGE="$language" \
    LANG="$locale" LC_ALL='' LC_MESSAGES='' "$program" &
  local pid=$! window
  trap "kill $pid 2>/dev/null || true" EXIT
  window=$(wait_for_window Plimsa) || fail "the window did not appear"
  sleep 0.5
  # Enter in the amount field calculates and Ctrl+T opens the schedule beside the calculator;
  # then F1 there opens the About window, which would cover the calculator.
  xdotool mousemove --window "$window" 260 180 click 1
  sleep 0.3
  xdotool key Return
  sleep 0.5
  xdotool key ctrl+t
  wait_for_window "$schedule" 10 >/dev/null || fail "no window titled \"$schedule\" after Ctrl+T"
  xdotool windowfocus --sync "$window" key F1
  wait_for_window "$about" 10 >/dev/null || fail "no window titled \"$about\" after F1"
  echo "both windows opened under their $language titles"
}
with_xvfb 1920x1080 -- drive
