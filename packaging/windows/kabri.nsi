; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer (made by scripts/windows with makensis). Defines from the command line:
; VERSION, QUELLE (the portable folder), LIZENZ (the GPL text), SYMBOL (the icon),
; DATEILISTE (the uninstaller's Delete lines for the files of QUELLE), AUSGABE (the setup file).
; Installed into Program Files, the program keeps the director's files in the user's
; application-data folder: the marker file beside kabri.exe tells it so.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

Name "Kabri"
OutFile "${AUSGABE}"
InstallDir "$PROGRAMFILES64\Kabri"
RequestExecutionLevel admin
BrandingText "Kabri ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "Kabri"
VIAddVersionKey /LANG=1031 "FileDescription" "Kabri ${VERSION} Setup"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${SYMBOL}"
!define MUI_UNICON "${SYMBOL}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kabri"
; The phones reach the program's page over the local network: an inbound firewall rule for
; kabri.exe, on private and public networks (a venue's Wi-Fi is often taken as public).
; netsh from the system folder by its full path, never one beside the setup file.
!define NETSH '"$SYSDIR\netsh.exe" advfirewall firewall'
!define PROGRAMM 'program="$INSTDIR\kabri.exe"'

!insertmacro MUI_PAGE_LICENSE "${LIZENZ}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Section
  SetShellVarContext all
  SetRegView 64
  SetOutPath "$INSTDIR"
  File /r "${QUELLE}/*"
  FileOpen $0 "$INSTDIR\kabri-installiert.txt" w
  FileWrite $0 "Installiert: Kabri legt seine Dateien im Anwendungsdatenordner des Benutzers ab.$\r$\n"
  FileClose $0
  WriteUninstaller "$INSTDIR\Deinstallieren.exe"

  CreateDirectory "$SMPROGRAMS\Kabri"
  CreateShortcut "$SMPROGRAMS\Kabri\Kabri.lnk" "$INSTDIR\kabri.exe" "" "$INSTDIR\kabri.exe" 0
  CreateShortcut "$SMPROGRAMS\Kabri\Kabri deinstallieren.lnk" "$INSTDIR\Deinstallieren.exe"
  CreateShortcut "$DESKTOP\Kabri.lnk" "$INSTDIR\kabri.exe" "" "$INSTDIR\kabri.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Kabri"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Kabri"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kabri.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1

  ; A rule left by an earlier installation into the same folder is replaced, not doubled.
  nsExec::Exec '${NETSH} delete rule name="Kabri" ${PROGRAMM}'
  Pop $0
  nsExec::ExecToLog '${NETSH} add rule name="Kabri" dir=in action=allow ${PROGRAMM} enable=yes profile=private,public'
  Pop $0
  StrCmp $0 "0" +2
    DetailPrint "Die Firewall-Regel für Kabri wurde nicht angelegt (netsh: $0). Handys erreichen Kabri erst, wenn die Windows-Firewall es zulässt."
SectionEnd

; Removes what the installer put there, by name; the director's files in the user's folder stay.
Section "Uninstall"
  SetShellVarContext all
  SetRegView 64
  nsExec::ExecToLog '${NETSH} delete rule name="Kabri" ${PROGRAMM}'
  Pop $0
  Delete "$DESKTOP\Kabri.lnk"
  Delete "$SMPROGRAMS\Kabri\Kabri.lnk"
  Delete "$SMPROGRAMS\Kabri\Kabri deinstallieren.lnk"
  RMDir "$SMPROGRAMS\Kabri"
  !include "${DATEILISTE}"
  Delete "$INSTDIR\kabri-installiert.txt"
  Delete "$INSTDIR\Deinstallieren.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
