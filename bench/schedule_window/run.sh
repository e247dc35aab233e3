#!/usr/bin/env bash
# Ctrl+T to the payment schedule window's first paint (table and chart), one fresh process per
# run, under one Xvfb server, for a monthly loan of 300 payments and a weekly one of 1,560.
# Prints the medians.
# Usage: bench/schedule_window/run.sh [RUNS] [BUILD_DIR]
set -euo pipefail
runs=${1:-30}
build=${2:-build}

if [ "${PLIMSA_BENCH_INNER:-}" != 1 ]; then
  source "$(dirname "$0")/../../scripts/lib.sh"
  PLIMSA_BENCH_INNER=1 with_xvfb 1920x1080 -- bash "$0" "$runs" "$build" | python3 -c '
import sys, statistics
data = {}
for line in sys.stdin:
    name, value, _ = line.split()
    data.setdefault(name, []).append(float(value))
for name, ms in data.items():
    print("schedule window after Ctrl+T, %-7s median %.1f ms  min %.1f  max %.1f  (%d runs)"
          % (name, statistics.median(ms), min(ms), max(ms), len(ms)))
'
  exit
fi

# Settings of its own, so the machine's stored loan cannot change what is measured.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
for _ in $(seq "$runs"); do
  for loan in monthly weekly; do
    echo "$loan $(XDG_CONFIG_DIRS="$settings" XDG_CONFIG_HOME="$settings/user" \
      "$build/bench/schedule_window/plimsa_schedule_window_bench" "$loan" | sed -n 's/^schedule window: //p')"
  done
done
