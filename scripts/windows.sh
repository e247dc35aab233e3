#!/usr/bin/env bash
# Cross-builds the engine, plimsa-calc and their tests for 64-bit Windows with MinGW-w64
# (build-mingw/) and runs the tests under Wine, in fresh Wine prefixes that are removed
# afterwards. Needs no display. scripts/setup.sh installs mingw-w64 and wine.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-mingw -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DPLIMSA_GUI=OFF -DPLIMSA_BENCHMARKS=OFF -DPLIMSA_WERROR=ON >/dev/null
cmake --build build-mingw

# Quiet, and no installer dialogs for Wine's Mono and Gecko; console programs need no X server.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

# One prefix for the tests, one whose user has the C locale's settings (tests/cli).
WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/plimsa-wine.XXXXXX")"
PLIMSA_C_LOCALE_WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/plimsa-wine-c.XXXXXX")"
export WINEPREFIX PLIMSA_C_LOCALE_WINEPREFIX
prefixes=("$WINEPREFIX" "$PLIMSA_C_LOCALE_WINEPREFIX")
cleanup() {
  for prefix in "${prefixes[@]}"; do
    WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
  done
}
trap cleanup EXIT

# Each prefix is made once and its server kept until the end, so that a test starts in a
# fraction of a second rather than seconds.
for prefix in "${prefixes[@]}"; do
  (WINEPREFIX="$prefix" wineserver -p && WINEPREFIX="$prefix" wine wineboot --init) \
    >/dev/null 2>&1 &
done
wait
ctest --test-dir build-mingw --output-on-failure -j "$(nproc)"
