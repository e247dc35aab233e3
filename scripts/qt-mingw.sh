#!/usr/bin/env bash
# Gives the static Qt 6.4.2 for 64-bit Windows that scripts/windows.sh builds with, and prints
# its prefix (the folder holding lib/cmake/Qt6) as the only line on standard output.
#
# - PLIMSA_QT_MINGW_ARCHIVE names a prebuilt archive (a .tar.xz holding one such prefix): it is
#   unpacked into the cache once and reused while the archive's contents stay the same.
# - Otherwise Qt is built from Debian's own source package of qtbase (Core, Gui, Widgets,
#   PrintSupport, Test; platform plugins windows, offscreen, minimal) with Debian's MinGW-w64
#   g++ and Debian's host Qt tools (moc, rcc, uic), about half an hour on 2 cores, once.
#
# The cache is PLIMSA_QT_MINGW_CACHE, by default ~/.cache/plimsa/qt-mingw.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
source scripts/lib.sh
cache=${PLIMSA_QT_MINGW_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/plimsa/qt-mingw}
qt_version=6.4.2
log() { echo "qt-mingw: $*" >&2; }

# The folder under $1 that holds lib/cmake/Qt6, or nothing.
prefix_in() {
  local toolchain
  toolchain=$(find "$1" -maxdepth 5 -path '*/lib/cmake/Qt6/qt.toolchain.cmake' -print -quit)
  [ -n "$toolchain" ] && dirname "$(dirname "$(dirname "$(dirname "$toolchain")")")"
}

unpack_archive() {
  local archive=$1 key dir
  [ -f "$archive" ] || { log "no such archive: $archive"; exit 1; }
  key=$(sha256sum "$archive" | cut -c1-16)
  dir=$cache/archive-$key
  if [ ! -f "$dir/.complete" ]; then
    log "unpacking $archive into $dir"
    rm -rf "$dir" && mkdir -p "$dir"
    tar -xJf "$archive" -C "$dir"
    [ -n "$(prefix_in "$dir")" ] || { log "the archive holds no Qt (lib/cmake/Qt6)"; exit 1; }
    touch "$dir/.complete"
  fi
  prefix_in "$dir"
}

# Downloads Debian's source package of qtbase into the current folder, through an apt
# configuration of its own: the deb-src twins of the system's binary archives, so that the
# system's sources and lists stay as they are.
download_debian_source() {
  local apt=$PWD/apt
  mkdir -p "$apt/lists/partial" "$apt/parts" "$apt/cache/archives/partial"
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' |
    sort -u | sed 's/^/deb-src /' >"$apt/sources.list"
  local options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root")
  apt-get "${options[@]}" update >/dev/null
  apt-get "${options[@]}" source --download-only "qt6-base=$(dpkg-query -W -f='${Version}' \
    qt6-base-dev-tools)" >/dev/null
}

# Debian's source drops Qt's bundled WinTab headers, which the Windows platform plugin includes.
# Wine's own (LGPL-2.1+, package libwine-dev) serve, with the two Wine-only macros they use.
add_wintab_headers() {
  local wintab=$1
  mkdir -p "$wintab"
  cp /usr/include/wine/wine/windows/wintab.h "$wintab/wine_wintab.h"
  cp /usr/include/wine/wine/windows/pktdef.h "$wintab/pktdef.h"
  cat >"$wintab/wintab.h" <<'H'
/* Shim: Wine's WinTab header (LGPL-2.1+) with the two Wine-only macros it relies on. */
#ifndef QT_WINTAB_SHIM_H
#define QT_WINTAB_SHIM_H
#include <windows.h>
#ifndef DECL_WINELIB_TYPE_AW
#  ifdef UNICODE
#    define DECL_WINELIB_TYPE_AW(type) typedef type##W type;
#  else
#    define DECL_WINELIB_TYPE_AW(type) typedef type##A type;
#  endif
#endif
#ifndef API
#  define API WINAPI
#endif
#include "wine_wintab.h"
#endif
H
}

build_from_source() {
  local dir=$cache/source-$qt_version
  if [ -f "$dir/.complete" ]; then
    echo "$dir/qt6-mingw-static"
    return
  fi
  log "building Qt $qt_version for Windows from Debian's sources in $dir (about half an hour)"
  "$repo/scripts/setup.sh" >&2
  ensure_packages dpkg-dev libwine-dev >&2
  rm -rf "$dir" && mkdir -p "$dir/work" && cd "$dir/work"
  download_debian_source
  tar -xJf qt6-base_*.orig.tar.xz
  local src=$PWD/qtbase-everywhere-src-$qt_version
  add_wintab_headers "$src/src/3rdparty/wintab"
  # Qt 6.4.2's Windows plugin uses OpenGL in isSoftwareGl() whenever dynamicgl is on, even in a
  # build without OpenGL; guard it (fixed upstream in later releases).
  sed -i '/^static inline bool isSoftwareGl()/,/^}/ s/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
    "$src/src/plugins/platforms/windows/qwindowswindow.cpp"
  cmake -S "$src" -B build -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$dir/qt6-mingw-static" -DBUILD_SHARED_LIBS=OFF \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_libpng=OFF \
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_doubleconversion=OFF -DFEATURE_icu=OFF \
    -DINPUT_openssl=no -DFEATURE_sql_sqlite=OFF >&2
  nice -n 19 cmake --build build -j2 >&2
  cmake --install build >/dev/null
  cd "$dir" && rm -rf work
  touch "$dir/.complete"
  echo "$dir/qt6-mingw-static"
}

if [ -n "${PLIMSA_QT_MINGW_ARCHIVE:-}" ]; then
  unpack_archive "$PLIMSA_QT_MINGW_ARCHIVE"
else
  build_from_source
fi
