#!/usr/bin/env bash
# Builds the whole program for 64-bit Windows with MinGW-w64 and a static Qt (build-mingw/):
# plimsa.exe and plimsa-calc.exe, each one file with no DLLs beside it, and their tests; runs
# every test under Wine (the engine's tables, plimsa-calc's cases, the window suite on Qt's
# offscreen platform, the real window on Xvfb); makes the two downloads, the portable zip and
# the installer, and checks the installer under Wine. scripts/setup.sh installs what it needs.
# The compiler runs through ccache (scripts/lib.sh).
#
# The static Qt comes from scripts/qt-mingw.sh: unpacked from PLIMSA_QT_MINGW_ARCHIVE when that
# names a prebuilt archive, otherwise built from Debian's sources once (about half an hour).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

qt=$(scripts/qt-mingw.sh)
use_ccache
# A build folder configured without Qt (or with another Qt) starts afresh.
if ! grep -qF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$qt/" build-mingw/CMakeCache.txt 2>/dev/null; then
  rm -rf build-mingw
fi
# -O2, not CMake's -O3 for Release: at -O3 g++ 12 warns wrongly (-Wrestrict) inside std::string.
cmake -S . -B build-mingw -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DPLIMSA_BENCHMARKS=OFF -DPLIMSA_WERROR=ON "${ccache_args[@]}" >/dev/null
cmake --build build-mingw
cmake --build build-mingw --target windows_downloads
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-mingw/CMakeCache.txt)

wine_env
# One prefix for the tests, and a folder for plimsa-calc's cases, which make a prefix there for
# each locale they run in (tests/cli/wine_locale_prefix.cmake).
WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/plimsa-wine.XXXXXX")"
PLIMSA_WINE_LOCALE_PREFIXES="$(mktemp -d "${TMPDIR:-/tmp}/plimsa-wine-locales.XXXXXX")"
export WINEPREFIX PLIMSA_WINE_LOCALE_PREFIXES
unpacked=$(mktemp -d)
cleanup() {
  rm -rf "$unpacked"
  local prefix
  for prefix in "$WINEPREFIX" "$PLIMSA_WINE_LOCALE_PREFIXES"/*/; do
    [ -d "$prefix" ] && WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
  done
  rm -rf "$WINEPREFIX" "$PLIMSA_WINE_LOCALE_PREFIXES"
  xvfb_stop
}
trap cleanup EXIT
# Wine opens a window for any program that runs Qt's event loop, even on the offscreen
# platform: an X server for the tests.
xvfb_start 1920x1080

# Each prefix is made once and its server kept until the end, so that a test starts in a
# fraction of a second rather than seconds.
wine_prefix_make >/dev/null 2>&1
# A prefix where nothing runs for a while loses its desktop process, and Wine then takes 10 to 20
# seconds more to start each program there: a Notepad kept open holds the desktop for the tests.
wine notepad >/dev/null 2>&1 &
ctest --test-dir build-mingw --output-on-failure -j "$(nproc)"
wine taskkill /f /im notepad.exe >/dev/null 2>&1 || true

# The zip as a user unpacks it, anywhere: its files, plimsa-calc.exe from there, and the window
# from there on X servers and in prefixes of its own, at 100 % and at 150 %. After the tests,
# not among them: a prefix where nothing runs for a while loses its desktop process, and Wine
# then takes 10 to 20 seconds more to start each program there.
echo "== the zip, unpacked into a folder of its own"
(cd "$unpacked" && cmake -E tar xf "$OLDPWD/build-mingw/plimsa-$version-win64.zip")
portable="$unpacked/plimsa-$version-win64"
contents=$(cd "$portable" && ls | LC_ALL=C sort | paste -sd' ')
echo "$contents"
[ "$contents" = "LICENSE.txt README.md plimsa-calc.exe plimsa.exe" ] ||
  { echo "windows: the zip holds other files" >&2; exit 1; }
LC_ALL=en_US.UTF-8 wine "$portable/plimsa-calc.exe" --solve payment --amount 100000 --rate 6 \
  --years 30 | tr -d '\r' | grep -x 'Monthly Payment  \$599\.55'
echo "== the window under Wine on Xvfb"
tests/xvfb/wine_window.sh "$portable/plimsa.exe" 1920 1080 774 295 371 490
tests/xvfb/wine_window.sh "$portable/plimsa.exe" 2561 1440 1095 475 557 735

echo "== the programs as shipped, the zip and the installer"
ls -l "$portable/"*.exe "build-mingw/plimsa-$version-win64.zip" \
  "build-mingw/plimsa-$version-setup.exe"
tests/windows/installer.sh "build-mingw/plimsa-$version-setup.exe" "$version"
