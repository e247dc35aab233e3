#!/usr/bin/env bash
# Wall time and peak memory of one plimsa-calc process (hyperfine, or a plain timing loop when it
# is missing; GNU time for the memory).
# Usage: bench/cli_process.sh [path/to/plimsa-calc] [calculate|schedule|extras]
#   calculate  the rate solver, as JSON (the default)
#   schedule   the 30-year weekly schedule, 1,560 rows, as CSV
#   extras     the same with every kind of extra payment and ten lump sums (the schedule is
#              built twice: with the extras, and without them for the savings)
set -euo pipefail
program=${1:-build/cli/plimsa-calc}
case ${2:-calculate} in
  calculate) args=(--solve rate --amount 100000 --payment 599.55 --years 30 --json) ;;
  schedule) args=(--period weekly --solve payment --amount 100000 --rate 6 --years 30 --schedule --csv) ;;
  extras)
    args=(--period weekly --solve payment --amount 100000 --rate 6 --years 30 --schedule --csv
      --extra 10 --extra-from 5 --yearly-extra 1000 --yearly-at 26 --start 2027-01-04)
    for payment in 50 120 200 310 420 530 640 750 860; do args+=(--lump "$payment=500"); done
    args+=(--lump 2031-07-01=2500)
    ;;
  *) echo "unknown case '$2' (calculate, schedule or extras)" >&2; exit 64 ;;
esac
if command -v hyperfine >/dev/null 2>&1; then
  hyperfine --warmup 20 --runs 300 -N "$program ${args[*]}" --export-json /tmp/plimsa-cli.json
  python3 -c "import json; r=json.load(open('/tmp/plimsa-cli.json'))['results'][0]; print('median wall: %.2f ms' % (r['median']*1000))" 2>/dev/null || true
else
  # bash's own clock, so that no extra process is timed; 20 runs to warm up, then 300.
  times=()
  for run in $(seq 320); do
    start=$EPOCHREALTIME
    "$program" "${args[@]}" >/dev/null
    end=$EPOCHREALTIME
    if ((run > 20)); then
      times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", (b - a) * 1000 }')")
    fi
  done
  printf '%s\n' "${times[@]}" | sort -n |
    awk '{ t[NR] = $1 } END { printf "median wall: %.2f ms (min %.2f, max %.2f, %d runs; hyperfine not installed)\n", t[int((NR + 1) / 2)], t[1], t[NR], NR }'
fi
rss=$( { /usr/bin/time -f '%M' "$program" "${args[@]}" >/dev/null; } 2>&1 )
echo "peak RSS: ${rss} KiB"
