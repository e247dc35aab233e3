#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Plimsa and runs it. Until the window exists this runs
# plimsa-calc: with no arguments on an example loan, otherwise with the arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ $# -eq 0 ]; then
  set -- --solve payment --amount 100000 --rate 6 --years 30
fi
exec build/cli/plimsa-calc "$@"
