#!/usr/bin/env bash
# Builds the Debian package in build-pkg/ (Release, installed under /usr), validates its menu
# entry and AppStream metainfo, installs it with apt-get, runs both programs from /usr/bin (the
# window under Xvfb, closed with its Exit button), and removes it again.
# Needs root, or sudo, for apt-get. Usage: scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."

app_id=example.kestrinsoftware.Plimsa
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

echo "-- building the package"
cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DPLIMSA_WERROR=ON -DPLIMSA_BENCHMARKS=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build-pkg
rm -f build-pkg/plimsa_*.deb
(cd build-pkg && cpack -G DEB >/dev/null)
debs=(build-pkg/plimsa_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single plimsa_*.deb"
deb=${debs[0]}
dpkg-deb --field "$deb" Package Version Depends
version=$(dpkg-deb --field "$deb" Version)
changelog=$(dpkg-parsechangelog -l resources/linux/changelog.Debian -S Version)
[ "$version" = "$changelog" ] || fail "version $version, but resources/linux/changelog.Debian has $changelog"

# The computed dependencies name the libraries the programs link against.
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
  grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done

echo "-- installing $deb"
remove() {
  as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq plimsa >/dev/null
}
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" >/dev/null
trap remove EXIT  # also when a check below fails
for f in /usr/bin/plimsa /usr/bin/plimsa-calc /usr/share/applications/$app_id.desktop \
  /usr/share/metainfo/$app_id.metainfo.xml /usr/share/icons/hicolor/48x48/apps/$app_id.png \
  /usr/share/icons/hicolor/scalable/apps/$app_id.svg /usr/share/man/man1/plimsa-calc.1.gz \
  /usr/share/man/man1/plimsa.1.gz /usr/share/doc/plimsa/copyright \
  /usr/share/bash-completion/completions/plimsa-calc; do
  [ -f "$f" ] || fail "the package did not install $f"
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

echo "-- the window from /usr/bin under Xvfb"
settings=$(mktemp -d)
trap 'rm -rf "$settings"; remove' EXIT
mkdir -m 700 "$settings/runtime"
# Prints the window's WM_CLASS, then the program's exit status after its Exit button (Alt+X).
result=$(XDG_CONFIG_DIRS="$settings" XDG_RUNTIME_DIR="$settings/runtime" xvfb-run --auto-servernum \
  --server-args="-screen 0 1920x1080x24" bash -c '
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
  wait $pid; echo "exit status $?"') || true  # the checks below say what went wrong
echo "$result"
grep -q '"plimsa", "plimsa"' <<<"$result" || fail "the window's class is not plimsa"
grep -qx 'icons 16 22 24 32 48 64 ' <<<"$result" || fail "the window lacks the program icon's sizes"
grep -qx 'exit status 0' <<<"$result" || fail "the window did not close cleanly"
[ -s "$settings/KestrinSoftware/Plimsa.ini" ] || fail "the window wrote no settings"

echo "-- removing the package"
trap 'rm -rf "$settings"' EXIT
remove
for f in /usr/bin/plimsa /usr/bin/plimsa-calc /usr/share/applications/$app_id.desktop; do
  [ ! -e "$f" ] || fail "$f is still there after removing the package"
done
echo "package: $deb built, validated, installed, run and removed"
