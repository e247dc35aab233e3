#!/usr/bin/env bash
# Configures and builds Plimsa in build/ (Ninja, warnings as errors) as Debian builds a package:
# the distribution's hardening flags (fortify, stack protector, relro, bindnow, PIE), the build
# type None so that only those flags count (-O2 -g), installed under /usr. The tests run on
# these very binaries, and scripts/package.sh packs them. The compiler runs through ccache, and
# the window tests' Qt and GoogleTest headers are precompiled (cmake/precompiled_headers.cmake).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
use_ccache
# CMake reads no CPPFLAGS, so they go with the compiler's flags.
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" \
  -DPLIMSA_WERROR=ON "${ccache_args[@]}" >/dev/null
cmake --build build
