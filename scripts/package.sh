#!/usr/bin/env bash
# Builds the Debian packages in build-pkg/ (installed under /usr, with the distribution's
# hardening flags): plimsa, the window, and plimsa-calc, the command line, which needs no Qt.
# Checks them as a packager would: their control fields and contents with dpkg-deb, then
# lintian, which must report no error and no warning (but the few accepted below) and no missing
# hardening. Validates the menu entry and the metainfo, installs both packages with apt-get, runs
# both programs from /usr/bin (the window under Xvfb, closed with its Exit button, once as root
# and once as an ordinary user, whose settings go to their own folder), and removes them again.
# Whatever fails, nothing the check installed stays behind in /usr.
# Needs root, or sudo, for apt-get and dpkg. Usage: scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."

app_id=example.kestrinsoftware.Plimsa
packages=(plimsa plimsa-calc)
# Lintian tags that only an upload to Debian can clear, accepted here:
# - initial-upload-closes-no-bugs: the first Debian revision of a package should close the bug
#   that announced the intent to package it (ITP), which exists only for a package filed with
#   Debian. (Not raised at present: the changelog has a second revision.)
accepted_tags=(initial-upload-closes-no-bugs)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
fail() {
  echo "package: $*" >&2
  exit 1
}

echo "-- validating the menu entry and the metainfo"
desktop-file-validate resources/linux/$app_id.desktop
appstreamcli validate --no-net resources/linux/$app_id.metainfo.xml

echo "-- building the packages with the distribution's hardening flags"
# Fortify, stack protector, relro, bindnow and PIE; the build type None adds nothing of its own,
# as in Debian's own builds. CMake reads no CPPFLAGS, so they go with the compiler's flags.
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" \
  -DPLIMSA_WERROR=ON -DPLIMSA_BENCHMARKS=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build-pkg
rm -f build-pkg/*.deb
(cd build-pkg && cpack -G DEB >/dev/null)
debs=()
for package in "${packages[@]}"; do
  found=(build-pkg/"${package}"_*.deb)
  if [ ${#found[@]} -ne 1 ] || [ ! -f "${found[0]}" ]; then
    fail "cpack made no single ${package}_*.deb"
  fi
  debs+=("${found[0]}")
done
[ "$(find build-pkg -maxdepth 1 -name '*.deb' | wc -l)" -eq ${#packages[@]} ] ||
  fail "cpack made packages other than ${packages[*]}"
window_deb=${debs[0]}
calc_deb=${debs[1]}

echo "-- inspecting the packages with dpkg-deb"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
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

echo "-- installing ${debs[*]}"
for package in "${packages[@]}"; do
  ! dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q ' installed$' ||
    fail "$package is installed already; remove it before checking the package"
done
# What apt would install along with them (dependencies the machine lacks), to take away again.
mapfile -t extras < <(apt-get install -s -qq --no-install-recommends "${debs[@]/#/./}" |
  sed -n 's/^Inst \([^ ]*\) .*/\1/p' | grep -vx -e plimsa -e plimsa-calc || true)
cleanup() {
  local status=$?
  # dpkg --purge also takes away a package that failed half-way through its installation, and
  # passes over one that is not installed.
  as_root dpkg --purge "${packages[@]}" "${extras[@]}" >/dev/null 2>&1 ||
    echo "package: could not remove ${packages[*]} ${extras[*]}" >&2
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "${debs[@]/#/./}" >/dev/null
for f in /usr/bin/plimsa /usr/bin/plimsa-calc /usr/share/applications/$app_id.desktop \
  /usr/share/metainfo/$app_id.metainfo.xml /usr/share/icons/hicolor/48x48/apps/$app_id.png \
  /usr/share/icons/hicolor/scalable/apps/$app_id.svg /usr/share/man/man1/plimsa-calc.1.gz \
  /usr/share/man/man1/plimsa.1.gz /usr/share/doc/plimsa/copyright \
  /usr/share/doc/plimsa-calc/copyright /usr/share/bash-completion/completions/plimsa-calc; do
  [ -f "$f" ] || fail "the packages did not install $f"
done
desktop-file-validate /usr/share/applications/$app_id.desktop
appstreamcli validate --no-net /usr/share/metainfo/$app_id.metainfo.xml >/dev/null
for page in plimsa plimsa-calc; do
  man -l /usr/share/man/man1/$page.1.gz 2>&1 >/dev/null | (! grep .) || fail "man $page: errors"
done

echo "-- plimsa-calc from /usr/bin"
json=$(LC_ALL=en_US.UTF-8 /usr/bin/plimsa-calc --json --solve payment --amount 100000 --rate 6 \
  --years 30)
echo "$json"
expected='{"amount":"$100,000.00","rate":"6.00%","payment":"$599.55","years":"30",'
expected+='"totalPaid":"$215,838.19","interestPaid":"$115,838.19","values":{"amount":100000.0,'
expected+='"rate":6.0,"payment":599.55,"years":30.0,"totalPaid":215838.19,"interestPaid":115838.19},'
expected+='"message":null,"error":null}'
[ "$json" = "$expected" ] || fail "plimsa-calc printed $json, not $expected"

# Starts the window from /usr/bin under Xvfb with the given settings folders, and prints its
# WM_CLASS, its icons' sizes and then the program's exit status after its Exit button (Alt+X).
# The rest of the arguments run the whole as another user.
run_window() {
  local machine=$1 user=$2 runtime=$3
  shift 3
  "$@" env XDG_CONFIG_DIRS="$machine" XDG_CONFIG_HOME="$user" XDG_RUNTIME_DIR="$runtime" \
    TMPDIR="$runtime" xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" bash -c '
    /usr/bin/plimsa & pid=$!
    for _ in $(seq 100); do
      window=$(xdotool search --onlyvisible --name "^Plimsa\$" 2>/dev/null | head -n 1) &&
        [ -n "$window" ] && break
      sleep 0.1
    done
    [ -n "${window:-}" ] || { echo "no window"; kill $pid; exit 1; }
    xprop -id "$window" WM_CLASS | sed -n "s/^WM_CLASS(STRING) = //p"
    echo "icons $(xprop -id "$window" _NET_WM_ICON | grep -o "Icon ([0-9]* x [0-9]*)" |
      sed "s/Icon (\([0-9]*\) x .*/\1/" | tr "\n" " ")"
    xdotool windowfocus --sync "$window" key alt+x
    for _ in $(seq 50); do
      kill -0 $pid 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 $pid 2>/dev/null; then echo "still running"; kill $pid; exit 1; fi
    wait $pid; echo "exit status $?"' || true # the checks below say what went wrong
}

echo "-- the window from /usr/bin under Xvfb"
mkdir -m 700 "$work/runtime"
result=$(run_window "$work/machine" "$work/user" "$work/runtime")
echo "$result"
grep -q '"plimsa", "plimsa"' <<<"$result" || fail "the window's class is not plimsa"
grep -qx 'icons 16 22 24 32 48 64 ' <<<"$result" || fail "the window lacks the program icon's sizes"
grep -qx 'exit status 0' <<<"$result" || fail "the window did not close cleanly"
[ -s "$work/machine/KestrinSoftware/Plimsa.ini" ] || fail "the window wrote no settings"
[ ! -e "$work/user" ] || fail "the window touched the per-user settings"

if [ "$(id -u)" -eq 0 ]; then
  echo "-- the window as an ordinary user, who may not write the machine-wide settings"
  chmod 755 "$work" "$work/machine" "$work/machine/KestrinSoftware"
  before=$(cat "$work/machine/KestrinSoftware/Plimsa.ini")
  mkdir -m 700 "$work/home" "$work/home/runtime"
  chown -R nobody:nogroup "$work/home"
  result=$(run_window "$work/machine" "$work/home/.config" "$work/home/runtime" \
    setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env)
  echo "$result"
  grep -qx 'exit status 0' <<<"$result" || fail "the window did not close cleanly"
  [ -s "$work/home/.config/KestrinSoftware/Plimsa.ini" ] ||
    fail "the window wrote no per-user settings"
  [ "$(cat "$work/machine/KestrinSoftware/Plimsa.ini")" = "$before" ] ||
    fail "the window changed the machine-wide settings"
fi

echo "-- removing the packages"
as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq "${packages[@]}" >/dev/null
for deb in "${debs[@]}"; do
  while read -r f; do
    [ -d "/$f" ] || [ ! -e "/$f" ] || fail "/$f is still there after removing the packages"
  done < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./||')
done
echo "package: ${debs[*]} built, inspected, installed, run and removed"
