#!/usr/bin/env bash
# Pictures of the three windows in every language the program ships, for checking a translation
# by eye: the calculator after a calculation, the About window, and the payment schedule with its
# extra payments, each as the program starts for a user of that language (LANGUAGE and LANG).
# Usage: scripts/language-screenshots.sh OUTPUT_DIR [BUILD_DIR]
#   writes OUTPUT_DIR/<language>-calculator.png, -about.png and -schedule.png
# SCREEN=1366x768 takes them on a screen of that size (1920x1080 unless said), and
# DESIGNED=1 shows the schedule dated, at its designed size made no larger than the screen.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
out=${1:?"usage: $0 OUTPUT_DIR [BUILD_DIR]"}
build=${2:-build}
tool=$build/tests/xvfb/plimsa_language_screenshot
[ -x "$tool" ] || cmake --build "$build" -j2 --target plimsa_language_screenshot
mkdir -p "$out"

# The languages the program carries: one for each translation.
languages=$(ls translations/plimsa_*.ts | sed 's|.*/plimsa_||; s|\.ts$||')
[ -n "$languages" ] || { echo "no shipped languages found" >&2; exit 1; }

# Settings of its own, so the machine's stored loan does not show.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
for language in $languages; do
  # A language's usual country: de -> de_DE, pt_BR as it is.
  case $language in
    *_*) locale=$language ;;
    *) locale=${language}_$(echo "$language" | tr '[:lower:]' '[:upper:]') ;;
  esac
  LANGUAGE=$language LANG=$locale.UTF-8 LC_ALL='' \
    XDG_CONFIG_DIRS="$settings" XDG_CONFIG_HOME="$settings/user" \
    with_xvfb "${SCREEN:-1920x1080}" -- "$tool" "$out/$language" ${DESIGNED:+designed} ||
    { echo "no pictures of $language" >&2; exit 1; }
  echo "saved $out/$language-calculator.png, -about.png, -schedule.png"
done
