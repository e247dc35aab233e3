#!/usr/bin/env bash
# The developer's loop: formatting, the g++ build and the unit and window tests (not the checks
# on a real X server), in two minutes at most from a warm build. CI's first stages
# (scripts/test.sh) run the same steps, then the real-screen checks and the slower stages.
# Usage: scripts/check.sh [format] [translations] [build] [tests]   (default: all, in this order)
set -euo pipefail
cd "$(dirname "$0")/.."

steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(format translations build tests)
for step in "${steps[@]}"; do
  case $step in
    format) git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror ;;
    translations) scripts/translations.sh check ;;
    build) scripts/build.sh ;;
    tests) ctest --test-dir build --output-on-failure -j "$(nproc)" -E '^xvfb\.' ;;
    *)
      echo "check: no step $step (format, translations, build, tests)" >&2
      exit 2
      ;;
  esac
done
