#!/usr/bin/env bash
# Installs what building and testing Plimsa needs on Debian 12, when it is missing: the
# toolchain and libraries from Debian's packages, and the two locales the tests use.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

packages=(
  g++ clang cmake ninja-build pkg-config
  libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins qt6-translations-l10n
  qt6-l10n-tools qt6-tools-dev python3
  xvfb xauth x11-utils x11-xserver-utils fonts-dejavu-core fonts-liberation2
  locales clang-format clang-tidy ccache
  g++-mingw-w64-x86-64-posix wine64 wine fonts-wine nsis xclip
  file dpkg-dev desktop-file-utils appstream xdotool man-db lintian
  poppler-utils openbox dbus at-spi2-core
)
locales_needed=(en_US de_DE)

ensure_packages "${packages[@]}"

for l in "${locales_needed[@]}"; do
  if ! locale -a 2>/dev/null | grep -qix "${l}.utf8"; then
    echo "setup: generating locale ${l}.UTF-8"
    as_root localedef -i "$l" -c -f UTF-8 "${l}.UTF-8" ||
      echo "setup: could not generate ${l}.UTF-8; the tests that need it are skipped" >&2
  fi
done
