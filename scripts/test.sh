#!/usr/bin/env bash
# What CI runs: sets up a Debian 12 machine, then builds Plimsa and checks it in stages. Every
# stage runs even when an earlier one failed, so that one failure hides no other; a table of
# stage, result and time ends the run, and the exit status is non-zero if any stage failed.
#   format      clang-format over every C++ file; every translation up to date with the
#               program's texts, with no unfinished or obsolete entry
#   build       the g++ build with Debian's hardening flags (warnings are errors) and every test
#               under CTest but the checks on a real X server
#   tidy        clang-tidy (.clang-tidy) over the sources, on the g++ build's compile commands
#   sanitizers  the clang build under AddressSanitizer and UndefinedBehaviorSanitizer, with the
#               fuzz targets: every test, the checks on a real X server among them
#   package     the Debian packages of the g++ build, checked with dpkg-deb and lintian,
#               installed apart from the host (a private mount namespace) and run
#   fuzz        each libFuzzer target of the sanitizer build for 60 seconds, two at a time
#   windows     the MinGW-w64 cross-build and its tests under Wine
# Every compiler runs through ccache, its cache in the user's cache folder (scripts/lib.sh).
# Usage: scripts/test.sh [stage ...]   (default: every stage, in this order)
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
scripts/setup.sh || exit 1

stage_format() {
  scripts/check.sh format translations
}
# The developer's loop's build and tests. The checks on a real X server run once, in the
# sanitizer build, which sees more.
stage_build() {
  scripts/check.sh build tests
}
stage_tidy() {
  scripts/tidy.sh
}
stage_sanitizers() {
  configure_sanitizer_build &&
    cmake --build build-asan &&
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
      LSAN_OPTIONS=suppressions=$PWD/tests/leaks_outside_plimsa.supp \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
}
stage_package() {
  scripts/package.sh
}
stage_fuzz() {
  scripts/fuzz.sh
}
stage_windows() {
  scripts/windows.sh
}

stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(format build tidy sanitizers package fuzz windows)
summary=()
failed=0
for stage in "${stages[@]}"; do
  echo "== $stage"
  started=$SECONDS
  if "stage_$stage"; then
    result=passed
  else
    result=FAILED
    failed=$((failed + 1))
  fi
  summary+=("$(printf '%-12s %-7s %5d s' "$stage" "$result" $((SECONDS - started)))")
done

echo
echo "stage        result   time"
printf '%s\n' "${summary[@]}"
echo "$(( ${#stages[@]} - failed )) passed, $failed failed"
[ "$failed" -eq 0 ]
