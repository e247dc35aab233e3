#!/usr/bin/env bash
# Start-up to first paint, and peak RSS, of Plimsa beside a bare Qt window with as many
# controls, alternating runs under one Xvfb server, with settings of their own. Plimsa is
# bench/'s copy of the program, which reports its first paint. Prints the medians and the ratios.
# Usage: bench/startup/run.sh [RUNS] [BUILD_DIR]
set -euo pipefail
runs=${1:-30}
build=${2:-build}

if [ "${PLIMSA_BENCH_INNER:-}" != 1 ]; then
  source "$(dirname "$0")/../../scripts/lib.sh"
  bench_under_xvfb startup "$0" "$runs" "$build"
  exit
fi

measure() {  # program -> "ms kib"
  local start out
  start=$(date +%s%N)
  out=$( { PLIMSA_BENCH_START_NS=$start /usr/bin/time -f 'rss %M' "$1" 2>&1 >/dev/null; } 2>&1 )
  echo "$(sed -n 's/^first paint: \([0-9.]*\) ms$/\1/p' <<<"$out") $(sed -n 's/^rss //p' <<<"$out")"
}
for _ in $(seq "$runs"); do
  echo "plimsa $(measure "$build/bench/startup/plimsa_with_first_paint_probe")"
  echo "bare $(measure "$build/bench/startup/plimsa_bare_window")"
done
