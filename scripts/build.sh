#!/usr/bin/env bash
# Configures and builds Plimsa in build/ (Ninja, warnings as errors).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DPLIMSA_WERROR=ON >/dev/null
cmake --build build
