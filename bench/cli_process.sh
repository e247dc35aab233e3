#!/usr/bin/env bash
# Wall time and peak memory of one plimsa-calc process (hyperfine and GNU time).
# Usage: bench/cli_process.sh [path/to/plimsa-calc]
set -euo pipefail
program=${1:-build/cli/plimsa-calc}
args=(--solve rate --amount 100000 --payment 599.55 --years 30 --json)
if command -v hyperfine >/dev/null 2>&1; then
  hyperfine --warmup 20 --runs 300 -N "$program ${args[*]}" --export-json /tmp/plimsa-cli.json
  python3 -c "import json; r=json.load(open('/tmp/plimsa-cli.json'))['results'][0]; print('median wall: %.2f ms' % (r['median']*1000))" 2>/dev/null || true
else
  echo "hyperfine is not installed (apt-get install hyperfine)" >&2
fi
rss=$( { /usr/bin/time -f '%M' "$program" "${args[@]}" >/dev/null; } 2>&1 )
echo "peak RSS: ${rss} KiB"
