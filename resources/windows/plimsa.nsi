; The Windows installer: plimsa.exe and plimsa-calc.exe for all users under Program Files, a
; Start menu shortcut, and an entry in Apps & features whose uninstaller removes every file it
; installed. The settings key (HKEY_LOCAL_MACHINE\SOFTWARE\KestrinSoftware\Plimsa) stays, as
; the settings of a program usually do. CMake passes VERSION, STAGE (the folder holding the
; files), ICON and OUTFILE (resources/windows/CMakeLists.txt).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Plimsa"

Name "Plimsa ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Plimsa"
RequestExecutionLevel admin
BrandingText "Kestrin Software"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "Plimsa"
VIAddVersionKey "CompanyName" "Kestrin Software"
VIAddVersionKey "FileDescription" "Plimsa ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright (C) 2026 Kestrin Software"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\plimsa.exe"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Plimsa"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "${STAGE}\plimsa.exe"
  File "${STAGE}\plimsa-calc.exe"
  File "${STAGE}\README.md"
  File "${STAGE}\LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Plimsa.lnk" "$INSTDIR\plimsa.exe" "" "$INSTDIR\plimsa.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Plimsa"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Kestrin Software"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\plimsa.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Only what the installer put there; the folder goes only when nothing else is left in it.
Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Plimsa.lnk"
  Delete "$INSTDIR\plimsa.exe"
  Delete "$INSTDIR\plimsa-calc.exe"
  Delete "$INSTDIR\README.md"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
