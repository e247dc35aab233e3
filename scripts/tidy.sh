#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over the program's, the tests' and the benchmarks'
# sources, with the compile commands of the g++ build in build/ (built here if need be). Any
# finding fails. Usage: scripts/tidy.sh [file regex]
#
# A unit checked clean leaves a stamp in the tidy cache (PLIMSA_TIDY_CACHE, by default in the
# user's cache folder), named by a key of all it was checked from: clang-tidy's version,
# .clang-tidy, the unit's compile command and the bytes of its source and of every header it
# includes (scripts/tidy_units.py). A unit whose key has a stamp is not checked again; any
# changed byte makes a new key. A unit with a finding leaves no stamp.
set -euo pipefail
cd "$(dirname "$0")/.."
# The compile commands, the generated sources (moc, uic) the files include, and the header
# lists of each object.
scripts/build.sh >/dev/null
cache=${PLIMSA_TIDY_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/plimsa/tidy}
mkdir -p "$cache" build/tidy/logs
rm -f build/tidy/logs/*
salt="$(clang-tidy --version)
$(cat .clang-tidy)"
python3 scripts/tidy_units.py build "${1:-$PWD/(app|about|schedule|calc|cli|platform|tests|bench)/}" \
  build/tidy "$salt" >build/tidy/units

# One unit: its findings to build/tidy/logs/, its stamp once it is clean.
tidy_unit() {
  local key=$1 file=$2 log
  log=build/tidy/logs/$(basename "$file").$(sha256sum <<<"$file" | cut -c1-12).log
  if ! clang-tidy -p build/tidy --quiet "$file" >"$log" 2>&1; then
    grep -qE '(warning|error): ' "$log" || echo "$file: error: clang-tidy failed" >>"$log"
  elif ! grep -qE '(warning|error): ' "$log" && [ "$key" != - ]; then
    touch "$cache/$key"
  fi
  return 0
}
export -f tidy_unit
export cache
total=$(wc -l <build/tidy/units)
awk -F'\t' -v cache="$cache" '$1 == "-" || system("test -e " cache "/" $1) != 0' \
  build/tidy/units >build/tidy/to-check
echo "tidy: $((total - $(wc -l <build/tidy/to-check))) of $total units unchanged since a clean check"
tr '\t' '\n' <build/tidy/to-check | tr '\n' '\0' |
  xargs -0 -r -n 2 -P "$(nproc)" bash -c 'tidy_unit "$1" "$2"' _
cat build/tidy/logs/* >build/tidy.log 2>/dev/null || : >build/tidy.log
# Findings in a header show once for each file that includes it; colours are dropped.
sed 's/\x1b\[[0-9;]*m//g' build/tidy.log | grep -E '(warning|error): ' | sort -u \
  >build/tidy.findings || true
if [ -s build/tidy.findings ]; then
  cat build/tidy.findings
  echo "tidy: $(wc -l <build/tidy.findings) findings"
  exit 1
fi
echo "tidy: no findings"
