#!/usr/bin/env bash
# Start-up to first paint, and peak RSS, of Plimsa beside a bare Qt window with as many
# controls, alternating runs under one Xvfb server. Prints the medians and the ratios.
# Usage: bench/startup/run.sh [RUNS] [BUILD_DIR]
set -euo pipefail
runs=${1:-30}
build=${2:-build}

if [ "${PLIMSA_BENCH_INNER:-}" != 1 ]; then
  source "$(dirname "$0")/../../scripts/lib.sh"
  PLIMSA_BENCH_INNER=1 with_xvfb 1920x1080 -- bash "$0" "$runs" "$build" | python3 -c '
import sys, statistics
data = {}
for line in sys.stdin:
    name, ms, kib = line.split()
    data.setdefault(name, []).append((float(ms), int(kib)))
med = {n: (statistics.median(m for m, _ in v), statistics.median(k for _, k in v))
       for n, v in data.items()}
for n in ("bare", "plimsa"):
    ms, kib = med[n]
    print("%-7s first paint median %6.1f ms   peak RSS median %5.1f MiB   (%d runs)"
          % (n, ms, kib / 1024, len(data[n])))
print("ratio   first paint %.2f   peak RSS %.2f"
      % (med["plimsa"][0] / med["bare"][0], med["plimsa"][1] / med["bare"][1]))
'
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
