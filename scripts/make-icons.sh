#!/usr/bin/env bash
# Renders the program icon resources/icons/plimsa.svg to the PNG sizes of the hicolor icon theme
# and to the Windows icon resources/icons/plimsa.ico. Run it after changing the SVG and commit
# what it writes; neither the build nor CI runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

app_id=example.kestrinsoftware.Plimsa
svg=resources/icons/plimsa.svg
png_sizes=(16 22 24 32 48 64 128 256)
ico_sizes=(16 24 32 48 64 256)

need=()
command -v rsvg-convert >/dev/null || need+=(librsvg2-bin)
command -v icotool >/dev/null || need+=(icoutils)
ensure_packages "${need[@]}"

for n in "${png_sizes[@]}"; do
  dir=resources/icons/hicolor/${n}x${n}/apps
  mkdir -p "$dir"
  rsvg-convert --width "$n" --height "$n" --format png --output "$dir/$app_id.png" "$svg"
done

# The Windows icon: small sizes as bitmaps, which every Windows reads; 256 as PNG, which keeps
# the file small (Windows Vista and later read it).
ico_args=()
for n in "${ico_sizes[@]}"; do
  png=resources/icons/hicolor/${n}x${n}/apps/$app_id.png
  if [ "$n" -ge 256 ]; then ico_args+=(--raw="$png"); else ico_args+=("$png"); fi
done
icotool --create --output resources/icons/plimsa.ico "${ico_args[@]}"

echo "make-icons: wrote ${#png_sizes[@]} PNGs under resources/icons/hicolor and resources/icons/plimsa.ico"
