#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over the program's, the tests' and the benchmarks'
# sources, with the compile commands of the g++ build in build/ (configured here if need be).
# Any finding fails. Usage: scripts/tidy.sh [file regex]
set -euo pipefail
cd "$(dirname "$0")/.."
# The compile commands, and the generated sources (moc, uic) the files include.
scripts/build.sh >/dev/null
run-clang-tidy -p build -j "$(nproc)" -quiet "${1:-$PWD/(app|about|schedule|calc|cli|platform|tests|bench)/}" \
  >build/tidy.log 2>&1 || true
# Findings in a header show once for each file that includes it; colours are dropped.
sed 's/\x1b\[[0-9;]*m//g' build/tidy.log | grep -E '(warning|error): ' | sort -u \
  >build/tidy.findings || true
if [ -s build/tidy.findings ]; then
  cat build/tidy.findings
  echo "tidy: $(wc -l <build/tidy.findings) findings"
  exit 1
fi
echo "tidy: no findings"
