#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Plimsa and runs every test: once in the normal build
# (g++), once under AddressSanitizer and UndefinedBehaviorSanitizer (clang, build-asan/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
echo "== formatting"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"

echo "== the same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DPLIMSA_SANITIZE=ON \
  -DPLIMSA_WERROR=ON -DPLIMSA_BENCHMARKS=OFF >/dev/null
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)"

echo "== the Debian package"
scripts/package.sh

echo "== fuzzing"
scripts/fuzz.sh

echo "== the whole program cross-built for Windows, tested under Wine, and its downloads"
scripts/windows.sh
