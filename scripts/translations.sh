#!/usr/bin/env bash
# The translations' sources, translations/plimsa_<language>.ts, kept in step with the program's
# texts by Qt's lupdate (Debian package qt6-l10n-tools):
#   scripts/translations.sh update       every .ts brought up to date: new texts are added as
#                                        unfinished, texts no longer in the program removed
#   scripts/translations.sh add LANGUAGE a .ts for a new language (de, pt_BR), every entry unfinished
#   scripts/translations.sh check        fails when a .ts is not up to date with the program or
#                                        has an entry that is unfinished or obsolete, or when the
#                                        menu entry or the metainfo lacks the language
# The texts are found in every call of tr() and QT_TRANSLATE_NOOP, in the forms' .ui files and in
# calc/messages.h's PLIMSA_TRANSLATE_NOOP definitions.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate_tool() {
  local bins
  bins=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || true)
  if [ -x "$bins/lupdate" ]; then
    echo "$bins/lupdate"
  elif [ -x /usr/lib/qt6/bin/lupdate ]; then
    echo /usr/lib/qt6/bin/lupdate
  else
    echo "translations: Qt 6's lupdate is missing (Debian package qt6-l10n-tools)" >&2
    exit 1
  fi
}

# Writes the given .ts files from the sources. No file positions are kept, so that a .ts changes
# only where a text does.
run_lupdate() {
  "$(lupdate_tool)" -silent -locations none -no-obsolete -extensions cpp,h,ui -I . \
    -tr-function-alias QT_TRANSLATE_NOOP+=PLIMSA_TRANSLATE_NOOP,QT_TRANSLATE_N_NOOP+=PLIMSA_TRANSLATE_N_NOOP \
    about app calc cli platform schedule resources/mainform.ui resources/about.ui "$@"
}

case "${1:-}" in
  update)
    run_lupdate -ts translations/plimsa_*.ts
    ;;
  add)
    language=${2:?"usage: $0 add LANGUAGE"}
    run_lupdate -source-language en -target-language "$language" \
      -ts "translations/plimsa_${language}.ts"
    ;;
  check)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    failed=0
    for ts in translations/plimsa_*.ts; do
      cp "$ts" "$scratch/"
      run_lupdate -ts "$scratch/$(basename "$ts")"
      if ! cmp -s "$ts" "$scratch/$(basename "$ts")"; then
        echo "translations: $ts is not up to date with the program's texts" \
          "(run scripts/translations.sh update, then translate what it adds):" >&2
        diff -u "$ts" "$scratch/$(basename "$ts")" | head -40 >&2 || true
        failed=1
      fi
      if grep -nE 'type="(unfinished|obsolete|vanished)"' "$ts" >&2; then
        echo "translations: $ts has the entries above unfinished or obsolete" >&2
        failed=1
      fi
      # The menu entry and the software centres' metainfo speak every shipped language too.
      language=$(basename "$ts" .ts)
      language=${language#plimsa_}
      for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." resources/linux/example.kestrinsoftware.Plimsa.desktop || {
          echo "translations: the menu entry has no $key[$language]" >&2
          failed=1
        }
      done
      for tag in summary keyword; do
        grep -q "<$tag xml:lang=\"$language\">" \
          resources/linux/example.kestrinsoftware.Plimsa.metainfo.xml || {
          echo "translations: the metainfo has no $tag in $language" >&2
          failed=1
        }
      done
    done
    exit "$failed"
    ;;
  *)
    sed -n '2,10p' "$0" >&2
    exit 64
    ;;
esac
