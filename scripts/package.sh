#!/usr/bin/env bash
# Builds the Debian packages from the g++ build in build/ (scripts/build.sh: installed under
# /usr, with the distribution's hardening flags), the very binaries the tests ran on: plimsa,
# the window, and plimsa-calc, the command line, which needs no Qt.
# Checks them as a packager would: their control fields and contents with dpkg-deb, then
# lintian, which must report no error and no warning (but the few accepted below) and no missing
# hardening. Validates the menu entry and the metainfo, then installs both packages where the
# host cannot see them (scripts/package-installed.sh) and runs both programs from /usr/bin there
# (the window under Xvfb, closed with its Exit button, once as root and once as an ordinary
# user, whose settings go to their own folder). The host's /usr and package database stay as
# they were, whatever fails. Needs root, or sudo. Usage: scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

app_id=example.kestrinsoftware.Plimsa
packages=(plimsa plimsa-calc)
# Lintian tags that only an upload to Debian can clear, accepted here:
# - initial-upload-closes-no-bugs: the first Debian revision of a package should close the bug
#   that announced the intent to package it (ITP), which exists only for a package filed with
#   Debian. (Not raised at present: the changelog has a second revision.)
accepted_tags=(initial-upload-closes-no-bugs)

fail() {
  echo "package: $*" >&2
  exit 1
}

echo "-- validating the menu entry and the metainfo"
desktop-file-validate resources/linux/$app_id.desktop
appstreamcli validate --no-net resources/linux/$app_id.metainfo.xml

echo "-- packing the g++ build (build/), which the tests ran on"
# scripts/build.sh builds with the distribution's hardening flags, installed under /usr; it only
# brings build/ up to date when CI's build stage has built it already.
scripts/build.sh
rm -f build/*.deb
(cd build && cpack -G DEB >/dev/null)
debs=()
for package in "${packages[@]}"; do
  found=(build/"${package}"_*.deb)
  if [ ${#found[@]} -ne 1 ] || [ ! -f "${found[0]}" ]; then
    fail "cpack made no single ${package}_*.deb"
  fi
  debs+=("${found[0]}")
done
[ "$(find build -maxdepth 1 -name '*.deb' | wc -l)" -eq ${#packages[@]} ] ||
  fail "cpack made packages other than ${packages[*]}"
window_deb=${debs[0]}
calc_deb=${debs[1]}

echo "-- inspecting the packages with dpkg-deb"
work=$(mktemp -d)
trap 'rm -rf "$work" 2>/dev/null || as_root rm -rf "$work"' EXIT
changelog=$(dpkg-parsechangelog -l resources/linux/changelog.Debian -S Version)
for deb in "${debs[@]}"; do
  dpkg-deb --info "$deb" >/dev/null || fail "$deb is no valid package"
  dpkg-deb --field "$deb" Package Version Section Source Depends Recommends Breaks Replaces
  echo
  package=$(dpkg-deb --field "$deb" Package)
  [ "$(dpkg-deb --field "$deb" Version)" = "$changelog" ] ||
    fail "$package's version is not $changelog, the one in resources/linux/changelog.Debian"
  [ "$(dpkg-deb --field "$deb" Section)" = math ] || fail "$package's section is not math"
  [ "$(dpkg-deb --field "$deb" Source)" = plimsa ] || fail "$package's source is not plimsa"
  dpkg-deb --extract "$deb" "$work/$package"
  head -n 1 "$work/$package/usr/share/doc/$package/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "$package's copyright file is not machine-readable"
  for program in "$work/$package"/usr/bin/*; do
    ! readelf --dynamic "$program" | grep -E 'R(UN)?PATH' || fail "$program has a search path"
  done
done
# The computed dependencies name the libraries the programs link against; only the window
# needs Qt.
depends=$(dpkg-deb --field "$window_deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
  qt6-qpa-plugins; do
  grep -q "\b$library\b" <<<"$depends" || fail "plimsa's Depends lacks $library: $depends"
done
grep -q '\bxdg-utils\b' <<<"$(dpkg-deb --field "$window_deb" Recommends)" ||
  fail "plimsa does not recommend xdg-utils"
depends=$(dpkg-deb --field "$calc_deb" Depends)
grep -q '\blibc6\b' <<<"$depends" || fail "plimsa-calc's Depends lacks libc6: $depends"
! grep -qi qt <<<"$depends" || fail "plimsa-calc depends on Qt: $depends"
for f in usr/bin/plimsa usr/share/applications/$app_id.desktop \
  usr/share/metainfo/$app_id.metainfo.xml usr/share/icons/hicolor/48x48/apps/$app_id.png \
  usr/share/icons/hicolor/scalable/apps/$app_id.svg usr/share/man/man1/plimsa.1.gz \
  usr/share/doc/plimsa/changelog.Debian.gz; do
  [ -f "$work/plimsa/$f" ] || fail "plimsa lacks /$f"
done
for f in usr/bin/plimsa-calc usr/share/man/man1/plimsa-calc.1.gz \
  usr/share/doc/plimsa-calc/changelog.Debian.gz; do
  [ -f "$work/plimsa-calc/$f" ] || fail "plimsa-calc lacks /$f"
done

echo "-- lintian"
# Root may run lintian; it says it would rather not.
report=$(lintian --display-info --suppress-tags "$(IFS=,; echo "${accepted_tags[*]}")" \
  "${debs[@]}" 2>&1 | grep -v '^running with root privileges' || true)
[ -z "$report" ] || echo "$report"
! grep -q '^[EW]: ' <<<"$report" || fail "lintian reports errors or warnings"
! grep -q 'hardening-no-' <<<"$report" || fail "lintian finds hardening missing"
grep -q '^[A-Z]: ' <<<"$report" || echo "lintian: no tags"

echo "-- the packages as installed, apart from the host's /usr"
# A private mount namespace where /usr, /etc and /var are overlays that vanish with it: the
# packages are installed there as on a user's machine, and nothing reaches the host. Where no
# such namespace may be made, the packages are unpacked into a folder instead.
chmod 755 "$work"
if as_root unshare --mount --propagation private true 2>/dev/null; then
  as_root unshare --mount --propagation private scripts/package-installed.sh overlay "$work" \
    "${debs[@]}"
else
  echo "package: no private mount namespace here; checking the unpacked packages instead"
  scripts/package-installed.sh unpacked "$work" "${debs[@]}"
fi
echo "package: ${debs[*]} built, inspected, installed and run, the host untouched"
