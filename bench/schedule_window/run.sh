#!/usr/bin/env bash
# Ctrl+T to the payment schedule window's first paint (table and chart), one fresh process per
# run, under one Xvfb server. Prints the median.
# Usage: bench/schedule_window/run.sh [RUNS] [BUILD_DIR]
set -euo pipefail
runs=${1:-30}
build=${2:-build}

if [ "${PLIMSA_BENCH_INNER:-}" != 1 ]; then
  PLIMSA_BENCH_INNER=1 xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" \
    bash "$0" "$runs" "$build" | python3 -c '
import sys, statistics
ms = [float(line.split()[2]) for line in sys.stdin if line.startswith("schedule window:")]
print("schedule window after Ctrl+T: median %.1f ms  min %.1f  max %.1f  (%d runs)"
      % (statistics.median(ms), min(ms), max(ms), len(ms)))
'
  exit
fi

# Settings of its own, so the machine's stored loan cannot change what is measured.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
for _ in $(seq "$runs"); do
  XDG_CONFIG_DIRS="$settings" XDG_CONFIG_HOME="$settings/user" \
    "$build/bench/schedule_window/plimsa_schedule_window_bench"
done
