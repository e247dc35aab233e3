#!/usr/bin/env bash
# The developer's loop: formatting, the g++ build and the unit and window tests, in two
# minutes at most from a warm build. CI (scripts/test.sh) runs these and the slower stages.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)" -E '^xvfb\.'
