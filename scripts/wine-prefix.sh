#!/usr/bin/env bash
# Makes WINEPREFIX (a new, empty folder) a Windows machine for Plimsa's checks: a persistent
# Wine server, so that each program starts in a fraction of a second, and the fonts a Windows
# machine has. Wine itself finds only the fonts of fontconfig and of C:\windows\Fonts: Tahoma,
# the windows' font, comes from Debian's fonts-wine, and Arial is served by Liberation Sans
# (fonts-liberation2), as Wine's own font replacement.
set -euo pipefail
: "${WINEPREFIX:?set WINEPREFIX to the folder of the new prefix}"
wineserver -p
wine wineboot --init >/dev/null 2>&1
fonts="$WINEPREFIX/drive_c/windows/Fonts"
cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$fonts/"
cp /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf "$fonts/"
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null
