# The helpers every script and real-screen check shares; source it, do not run it:
#   source "$(dirname "$0")/lib.sh"          (from scripts/; adjust the path elsewhere)
#
#   as_root CMD...                 CMD as root: directly, through sudo, or a plain failure
#   ensure_packages PKG...         installs the Debian packages that are missing
#   require_tools TOOL...          fails, saying which is missing, unless every TOOL is installed
#                                  (a check runs `require_tools … || exit 77`: skipped)
#   with_xvfb WxH [ARGS] -- CMD... CMD (a program or a shell function) with an X server of its own;
#                                  fails if the real settings files changed meanwhile
#   xvfb_start WxH [ARGS]          an X server for the rest of the script; xvfb_stop ends it
#   start_window_manager MANAGER   starts it on the X server and waits until it is in charge
#   xvfb_allow_user USER           lets another local user's programs use that server
#   within SECONDS CMD...          runs CMD until it succeeds, for at most SECONDS
#   wait_for_window [--any] TITLE [SECONDS]   prints the id of the window titled TITLE
#   wait_for_window_gone TITLE [SECONDS]      waits until no window titled TITLE is shown
#   copied_by CMD...               empties the clipboard, runs CMD (keys that copy) and prints
#                                  what the program put there, once it has
#   window_geometry ID             prints "x y width height" of a window on the screen
#   wine_env                       Wine's environment for the checks: quiet, no Mono or Gecko
#   wine_prefix_make               makes WINEPREFIX a Windows machine with the windows' fonts
#   bench_under_xvfb KIND SCRIPT ARGS...  a benchmark's runs (SCRIPT again, PLIMSA_BENCH_INNER=1)
#                                  under an X server, with settings of their own, summarised
#   use_ccache                     the compiler cache for the builds; sets ccache_args for CMake
#   configure_sanitizer_build      configures build-asan/ (clang, sanitizers, the fuzz targets)
#
# The X servers are started as the user running the script, each on a display it picks itself
# (-displayfd: no race for a free number), with a cookie of its own in a private Xauthority file;
# nothing here needs a world-writable /tmp beyond what the X server itself creates as that user.

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "needs root to run: $*" >&2
    return 1
  fi
}

ensure_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "installing ${missing[*]}" >&2
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      "${missing[@]}" >/dev/null
}

require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
      return 1
    fi
  done
}

# The program's real settings, the machine's and the user's: what no check or benchmark may
# change. Prints each file with its size and time; nothing when there is none.
real_settings_state() {
  local folder
  for folder in /etc/xdg/KestrinSoftware "${HOME:-/nonexistent}/.config/KestrinSoftware"; do
    [ ! -d "$folder" ] || find "$folder" -type f -printf '%p %s %T@\n'
  done | sort
}

# Starts Xvfb with a screen of WxH pixels (24-bit colour) and any further server arguments;
# exports DISPLAY and XAUTHORITY and sets xvfb_pid and xvfb_dir.
xvfb_start() {
  local size=$1
  shift
  xvfb_dir=$(mktemp -d "${TMPDIR:-/tmp}/plimsa-xvfb.XXXXXX") || return 1
  local cookie
  cookie=$(mcookie) || return 1
  export XAUTHORITY=$xvfb_dir/Xauthority
  # The server reads every cookie of its -auth file whatever its display; the client's entry
  # for the real display number is added once the server has told it.
  xauth -q -f "$XAUTHORITY" add :0 . "$cookie" 2>/dev/null || return 1
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset -auth "$XAUTHORITY" "$@" \
    3>"$xvfb_dir/display" 2>"$xvfb_dir/log" &
  xvfb_pid=$!
  local _
  for _ in $(seq 100); do
    [ -s "$xvfb_dir/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$xvfb_dir/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$xvfb_dir/log" >&2
    xvfb_stop
    return 1
  fi
  DISPLAY=":$(tr -d '[:space:]' <"$xvfb_dir/display")"
  export DISPLAY
  xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie" 2>/dev/null
}

xvfb_stop() {
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  [ -z "${xvfb_dir:-}" ] || rm -rf "$xvfb_dir"
  xvfb_pid="" xvfb_dir=""
}

# Runs CMD in a subshell with an X server of its own, which ends with it; returns CMD's status.
with_xvfb() {
  local size=$1 args=()
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    args+=("$1")
    shift
  done
  [ "${1:-}" = -- ] && shift
  local settings_before
  settings_before=$(real_settings_state)
  (
    trap xvfb_stop EXIT
    trap 'exit 143' TERM INT HUP
    xvfb_start "$size" "${args[@]}" || exit 1
    # A subshell again, so that CMD's own traps leave the server's clean-up alone.
    ("$@")
  ) || return
  [ "$(real_settings_state)" = "$settings_before" ] && return 0
  echo "FAIL: the real settings (/etc/xdg/KestrinSoftware or ~/.config/KestrinSoftware) changed" >&2
  return 1
}

# A server access rule for USER's programs (Linux reads the peer's credentials from the socket).
xvfb_allow_user() {
  xhost "+si:localuser:$1" >/dev/null
}

# Starts the window manager MANAGER and waits until it is in charge (it names itself on the root
# window); sets window_manager_pid for the caller to end it.
start_window_manager() {
  "$1" >/dev/null 2>&1 &
  window_manager_pid=$!
  local _
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
}

# Runs CMD every tenth of a second until it succeeds, for at most SECONDS.
within() {
  local tenths=$(($1 * 10)) _
  shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Prints the id of a window titled TITLE, searched for with xdotool's OPTIONS; fails if none is.
window_titled() {
  local window
  window=$(xdotool search "${@:2}" --name "^$1\$" 2>/dev/null | head -n 1)
  [ -n "$window" ] && echo "$window"
}

wait_for_window() {
  local options=(--onlyvisible)
  if [ "$1" = --any ]; then
    options=()
    shift
  fi
  within "${2:-30}" window_titled "$1" "${options[@]}" && return 0
  echo "no window titled $1 appeared in ${2:-30} s" >&2
  return 1
}

shown_nowhere() { ! window_titled "$1" --onlyvisible >/dev/null; }

wait_for_window_gone() {
  within "${2:-10}" shown_nowhere "$1" && return 0
  echo "the window titled $1 was still shown after ${2:-10} s" >&2
  return 1
}

# Prints the clipboard's text; fails while it is empty.
clipboard_filled() {
  local text
  text=$(xclip -o -selection clipboard 2>/dev/null) && [ -n "$text" ] && printf '%s\n' "$text"
}

# A program under load serves its copy late: the clipboard is read until it holds something,
# never once after a fixed pause. The program sets it whole, so the first text read is all of it.
copied_by() {
  printf '' | xclip -selection clipboard >/dev/null 2>&1
  "$@"
  within 10 clipboard_filled && return 0
  echo "nothing was copied in 10 s" >&2
  return 1
}

window_geometry() {
  xwininfo -id "$1" |
    sed -n 's/^ *\(Absolute upper-left [XY]\|Width\|Height\): *//p' | paste -sd' '
}

wine_env() {
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
}

# Wine itself finds only the fonts of fontconfig and of C:\windows\Fonts: Tahoma, the windows'
# font, comes from Debian's fonts-wine, and Arial is served by Liberation Sans
# (fonts-liberation2), as Wine's own font replacement. The prefix's server stays up, so that
# each program starts in a fraction of a second.
wine_prefix_make() {
  : "${WINEPREFIX:?set WINEPREFIX to the folder of the new prefix}"
  wineserver -p &&
    wine wineboot --init >/dev/null 2>&1 || return 1
  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$fonts/" &&
    cp /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf "$fonts/" &&
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f \
      >/dev/null
}

# Debian's ccache in front of every compiler, its cache in the user's cache folder (or
# CCACHE_DIR). Paths inside the clone are hashed relative to it, so that a fresh clone of the
# same sources finds what an earlier one compiled. Sets ccache_args, the CMake arguments.
use_ccache() {
  ccache_args=()
  command -v ccache >/dev/null 2>&1 || return 0
  local repo
  repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/plimsa/ccache}
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$repo}
  # The build folder's own path left out of the key as well: only the debug information's
  # compile folder may then name another clone's, which no test reads.
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
  # Compiles that use build/'s precompiled headers are cached only so (the sources use no
  # __DATE__ or __TIME__: g++ -Wdate-time, an error there, would say so).
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:+$CCACHE_SLOPPINESS,}pch_defines,time_macros
  ccache_args=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
}

# The clang build under AddressSanitizer and UndefinedBehaviorSanitizer, which also holds the
# libFuzzer targets over the same engine: CI's sanitizer stage builds and tests it all,
# scripts/fuzz.sh builds only the fuzz targets when run alone.
configure_sanitizer_build() {
  use_ccache
  cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DPLIMSA_SANITIZE=ON \
    -DPLIMSA_FUZZ=ON -DPLIMSA_WERROR=ON -DPLIMSA_BENCHMARKS=OFF "${ccache_args[@]}" >/dev/null
}

# SCRIPT prints "NAME VALUE..." lines for bench/summarise.py KIND; its settings go to a folder
# of their own (the machine's and the user's), never to the real ones.
bench_under_xvfb() {
  local kind=$1 script=$2 summarise
  shift 2
  summarise="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/bench/summarise.py"
  (
    settings=$(mktemp -d "${TMPDIR:-/tmp}/plimsa-settings.XXXXXX") || exit 1
    trap 'rm -rf "$settings"' EXIT
    export XDG_CONFIG_DIRS=$settings/machine XDG_CONFIG_HOME=$settings/user
    PLIMSA_BENCH_INNER=1 with_xvfb 1920x1080 -- bash "$script" "$@" | python3 "$summarise" "$kind"
  )
}
