#!/usr/bin/env bash
# The program started as a user of another language starts it, on a real X server: with only the
# environment to go by (LANGUAGE), the payment schedule (Ctrl+T) and the About window (F1) must
# open under that language's titles, as its translation names them.
# Usage: language_on_a_real_screen.sh PROGRAM LANGUAGE TS_FILE
# Exits 77 (skipped) when Xvfb, xdotool, xclip or python3 is not installed.
set -euo pipefail
source "$(dirname "$0")/example_schedule.sh"
program=$1 language=$2 ts=$3
require_schedule_tools
require_tools python3 || exit 77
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
  LANGUAGE="$language" open_example_schedule "$program" "$schedule"
  # F1 in the calculator opens the About window, which would have covered it.
  xdotool windowfocus --sync "$calculator" key F1
  wait_for_window "$about" 10 >/dev/null || fail "no window titled \"$about\" after F1"
  echo "both windows opened under their $language titles"
}
with_xvfb 1920x1080 -- drive
