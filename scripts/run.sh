#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Plimsa and starts the calculator window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec build/app/plimsa "$@"
