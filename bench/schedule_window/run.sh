#!/usr/bin/env bash
# Ctrl+T to the payment schedule window's first paint (table and chart), one fresh process per
# run, under one Xvfb server, for a monthly loan of 300 payments and a weekly one of 1,560, with
# settings of their own, so that the machine's stored loan cannot change what is measured.
# Prints the medians.
# Usage: bench/schedule_window/run.sh [RUNS] [BUILD_DIR]
set -euo pipefail
runs=${1:-30}
build=${2:-build}

if [ "${PLIMSA_BENCH_INNER:-}" != 1 ]; then
  source "$(dirname "$0")/../../scripts/lib.sh"
  bench_under_xvfb schedule_window "$0" "$runs" "$build"
  exit
fi

for _ in $(seq "$runs"); do
  for loan in monthly weekly; do
    echo "$loan $("$build/bench/schedule_window/plimsa_schedule_window_bench" "$loan" |
      sed -n 's/^schedule window: //p')"
  done
done
