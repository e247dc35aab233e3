#!/usr/bin/env bash
# The Debian packages as a user gets them, checked where the host cannot see them; run by
# scripts/package.sh, as root. Installs plimsa and plimsa-calc, checks the installed files, the
# menu entry, the metainfo and the manual pages, runs plimsa-calc (in English and in German), and
# runs the window under Xvfb, closed with its Exit button, once as root and once as an ordinary
# user (nobody), who may not write the machine-wide settings and keeps their own.
#   overlay   inside a private mount namespace (unshare --mount): /usr, /etc and /var become
#             overlays whose changes live in WORK and end with the namespace; the packages are
#             installed with apt-get as on any machine, and the host's /usr and package
#             database are never written, so nothing is left to remove and no lock is waited on.
#   unpacked  where no such namespace may be made: the packages are unpacked into WORK/root,
#             apt-get checks (without installing) that their dependencies can be met, and the
#             programs run from there.
# Usage: scripts/package-installed.sh overlay|unpacked WORK WINDOW_DEB CALC_DEB
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

mode=$1 work=$2 window_deb=$3 calc_deb=$4
app_id=example.kestrinsoftware.Plimsa
ordinary_user=nobody
fail() {
  echo "package: $*" >&2
  exit 1
}

# Mounts an overlay on DIR. Mounts inside DIR (a bind-mounted /etc/resolv.conf in a container,
# say) are mounted again on the overlay, so that they show through as before.
overlay() {
  local dir=$1 layer=$work/overlay/${1//\//_} nested bound=()
  mkdir -p "$layer/upper" "$layer/work" "$layer/merged"
  mount -t overlay overlay -o "lowerdir=$dir,upperdir=$layer/upper,workdir=$layer/work" \
    "$layer/merged"
  while read -r nested; do
    for outer in "${bound[@]}"; do [[ $nested == "$outer"/* ]] && continue 2; done
    mount --rbind "$nested" "$layer/merged${nested#"$dir"}"
    bound+=("$nested")
  done < <(findmnt -rn -o TARGET | grep "^$dir/" | sort)
  mount --move "$layer/merged" "$dir"
}

debs=("$(realpath "$window_deb")" "$(realpath "$calc_deb")")
case $mode in
  overlay)
    [ "$(id -u)" -eq 0 ] || fail "the overlay mode runs as root in a mount namespace of its own"
    for dir in /usr /etc /var; do overlay "$dir"; done
    echo "-- installing ${debs[*]} on the overlays"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${debs[@]}" \
      >/dev/null
    root=""
    ;;
  unpacked)
    echo "-- unpacking ${debs[*]}; apt-get checks their dependencies"
    apt-get install -s -qq --no-install-recommends "${debs[@]}" >/dev/null ||
      fail "the packages' dependencies cannot be met here"
    root=$work/root
    for deb in "${debs[@]}"; do dpkg-deb --extract "$deb" "$root"; done
    chmod 755 "$root"
    ;;
  *) fail "usage: package-installed.sh overlay|unpacked WORK WINDOW_DEB CALC_DEB" ;;
esac

for f in /usr/bin/plimsa /usr/bin/plimsa-calc /usr/share/applications/$app_id.desktop \
  /usr/share/metainfo/$app_id.metainfo.xml /usr/share/icons/hicolor/48x48/apps/$app_id.png \
  /usr/share/icons/hicolor/scalable/apps/$app_id.svg /usr/share/man/man1/plimsa-calc.1.gz \
  /usr/share/man/man1/plimsa.1.gz /usr/share/doc/plimsa/copyright \
  /usr/share/doc/plimsa-calc/copyright /usr/share/bash-completion/completions/plimsa-calc; do
  [ -f "$root$f" ] || fail "the packages did not install $f"
done
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null
for page in plimsa plimsa-calc; do
  man -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null | (! grep .) ||
    fail "man $page: errors"
done

echo "-- plimsa-calc from /usr/bin"
json=$(LC_ALL=en_US.UTF-8 "$root/usr/bin/plimsa-calc" --json --solve payment --amount 100000 \
  --rate 6 --years 30)
echo "$json"
expected='{"amount":"$100,000.00","rate":"6.00%","payment":"$599.55","years":"30",'
expected+='"totalPaid":"$215,838.19","interestPaid":"$115,838.19","values":{"amount":100000.0,'
expected+='"rate":6.0,"payment":599.55,"years":30.0,"totalPaid":215838.19,"interestPaid":115838.19},'
expected+='"message":null,"error":null}'
[ "$json" = "$expected" ] || fail "plimsa-calc printed $json, not $expected"
# The translations are in the program: a German user reads German labels.
german=$(LANGUAGE=de LC_ALL=de_DE.UTF-8 "$root/usr/bin/plimsa-calc" --solve payment \
  --amount 100000 --rate 6 --years 30)
echo "$german"
label=$(sed -n '/<source>Monthly Payment<\/source>/{n;s/.*<translation>\(.*\)<\/translation>.*/\1/p;q}' \
  translations/plimsa_de.ts)
[ -n "$label" ] && grep -q "^$label " <<<"$german" ||
  fail "plimsa-calc in German did not name the payment \"$label\""

# The window with the given settings folders: prints its WM_CLASS, its icons' sizes and then the
# program's exit status after its Exit button (Alt+X). Further arguments run the program as
# another user, whom the X server lets in by a server access rule.
window_session() {
  local machine=$1 user=$2 runtime=$3
  shift 3
  [ $# -eq 0 ] || xvfb_allow_user "$ordinary_user"
  "$@" env DISPLAY="$DISPLAY" XDG_CONFIG_DIRS="$machine" XDG_CONFIG_HOME="$user" \
    XDG_RUNTIME_DIR="$runtime" TMPDIR="$runtime" "$root/usr/bin/plimsa" &
  local pid=$! window
  if ! window=$(wait_for_window Plimsa 10); then
    kill "$pid"
    echo "no window"
    return 1
  fi
  xprop -id "$window" WM_CLASS | sed -n "s/^WM_CLASS(STRING) = //p"
  echo "icons $(xprop -id "$window" _NET_WM_ICON | grep -o "Icon ([0-9]* x [0-9]*)" |
    sed "s/Icon (\([0-9]*\) x .*/\1/" | tr "\n" " ")"
  xdotool windowfocus --sync "$window" key alt+x
  local _
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "still running"
    kill "$pid"
    return 1
  fi
  wait "$pid"
  echo "exit status $?"
}
run_window() {
  with_xvfb 1920x1080 -- window_session "$@" || true # the checks below say what went wrong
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
  chown -R "$ordinary_user:" "$work/home"
  result=$(run_window "$work/machine" "$work/home/.config" "$work/home/runtime" \
    setpriv --reuid="$ordinary_user" --regid="$(id -g "$ordinary_user")" --clear-groups \
    --reset-env)
  echo "$result"
  grep -qx 'exit status 0' <<<"$result" || fail "the window did not close cleanly"
  [ -s "$work/home/.config/KestrinSoftware/Plimsa.ini" ] ||
    fail "the window wrote no per-user settings"
  [ "$(cat "$work/machine/KestrinSoftware/Plimsa.ini")" = "$before" ] ||
    fail "the window changed the machine-wide settings"
fi
