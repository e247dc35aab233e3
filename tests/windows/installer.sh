#!/usr/bin/env bash
# Checks the Windows installer under Wine, in a fresh prefix: a silent install (/S) puts the
# programs, the README, the licence and the uninstaller under Program Files, the shortcut in
# the Start menu of all users and the entry in Apps & features; plimsa-calc.exe from there gives
# the right figures; a silent uninstall leaves nothing of it but the settings key.
# Usage: installer.sh SETUP_EXE VERSION
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
setup=$(realpath "$1")
version=$2
wine_env
export LC_ALL=en_US.UTF-8
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/plimsa-wine-setup.XXXXXX")
export WINEPREFIX
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
# The installer and uninstaller start programs of their own: wait until every one has ended.
run() {
  wine "$@" >/dev/null 2>&1 || fail "$* ended with $?"
  wineserver -w
}
query() { wine reg query "$1" 2>/dev/null | tr -d '\r'; }
has_value() { grep -qE "^\s+$2\s+REG_[A-Z]+\s+$3\s*$" <<<"$1" || fail "no $2 = $3 in: $1"; }

wine wineboot --init >/dev/null 2>&1
wineserver -w
folder="$WINEPREFIX/drive_c/Program Files/Plimsa"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Plimsa.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Plimsa'
settings_key='HKLM\Software\KestrinSoftware\Plimsa'

run "$setup" /S
installed=$(cd "$folder" && ls | LC_ALL=C sort | paste -sd" ")
[ "$installed" = "LICENSE.txt README.md plimsa-calc.exe plimsa.exe uninstall.exe" ] ||
  fail "installed: $installed"
[ -f "$shortcut" ] || fail "no Start menu shortcut"
entry=$(query "$uninstall_key")
has_value "$entry" DisplayName Plimsa
has_value "$entry" DisplayVersion "$version"
has_value "$entry" Publisher "Kestrin Software"
has_value "$entry" DisplayIcon 'C:\\Program Files\\Plimsa\\plimsa\.exe,0'
has_value "$entry" UninstallString '"C:\\Program Files\\Plimsa\\uninstall\.exe"'
size_kb=$(($(sed -nE 's/^\s+EstimatedSize\s+REG_DWORD\s+//p' <<<"$entry")))
expected_kb=$(($(du -sb "$folder" | cut -f1) / 1024))
((size_kb >= expected_kb - 8 && size_kb <= expected_kb + 8)) ||
  fail "EstimatedSize $size_kb KB, the files take $expected_kb KB"
echo "installed: $installed; Start menu shortcut; Apps & features entry of $size_kb KB"

figures=$(wine 'C:\Program Files\Plimsa\plimsa-calc.exe' --solve payment --amount 100000 \
  --rate 6 --years 30 | tr -d '\r')
[ "$figures" = 'Loan Amount      $100,000.00
Interest Rate    6.00%
Monthly Payment  $599.55
Number of Years  30
Total paid       $215,838.19
Interest paid    $115,838.19' ] || fail "plimsa-calc from the install folder printed: $figures"
echo "plimsa-calc.exe from the install folder: the monthly payment of \$100,000 is \$599.55"

# Settings as the program leaves them at exit; the uninstaller keeps them.
wine reg add "$settings_key" /v Amt /d '$100,000.00' /f >/dev/null
run 'C:\Program Files\Plimsa\uninstall.exe' /S
[ ! -e "$folder" ] || fail "left in the install folder: $(ls "$folder")"
[ ! -e "$shortcut" ] || fail "the Start menu shortcut is left"
! query "$uninstall_key" | grep -q DisplayName || fail "the Apps & features entry is left"
has_value "$(query "$settings_key")" Amt '\$100,000\.00'
echo "uninstalled: nothing left but the settings key"
