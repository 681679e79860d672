; The Windows installer. makensis gets VERSION, STAGE (the files to install), ICON, INSTALLS
; and REMOVALS (include files naming each file and folder, written by
; scripts/build-windows-packages.sh) and OUTFILE.
; Installs for the user alone or, with /AllUsers or the choice on its first page, for everyone;
; /S installs silently. The uninstaller removes what was installed and keeps the player's
; settings unless "Settings" is ticked.
Unicode true
; A 64-bit installer for a 64-bit game; it also runs where Wine has no 32-bit half.
Target amd64-unicode
!define NAME "Zelvo 3D"
!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\zelvo3d"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Zelvo 3D"
!define MULTIUSER_USE_PROGRAMFILES64
; The uninstaller finds by this key whether the game was installed for the user or for all.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh

Name "${NAME}"
OutFile "${OUTFILE}"
SetCompressor /SOLID lzma

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\zelvo3d.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Zelvo 3D" game
  SectionIn RO
  !include "${INSTALLS}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The shortcuts start the game in its folder, where it finds its pictures and sounds.
  CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\zelvo3d.exe" "" "$INSTDIR\zelvo3d.exe" 0
  CreateShortCut "$SMPROGRAMS\${NAME} - Play with guides.lnk" "$INSTDIR\zelvo3d.exe" \
                 "--guides" "$INSTDIR\zelvo3d.exe" 0
  WriteRegStr SHCTX "${KEY}" "DisplayName" "${NAME}"
  WriteRegStr SHCTX "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${KEY}" "DisplayIcon" "$INSTDIR\zelvo3d.exe"
  WriteRegStr SHCTX "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${KEY}" "NoRepair" 1
SectionEnd

Section "un.Zelvo 3D" ungame
  SectionIn RO
  !include "${REMOVALS}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  Delete "$SMPROGRAMS\${NAME} - Play with guides.lnk"
  DeleteRegKey SHCTX "${KEY}"
SectionEnd

; The player's own file: left unless asked for.
Section /o "un.Settings" unsettings
  SetShellVarContext current
  Delete "$APPDATA\zelvo3d\settings.ini"
  RMDir "$APPDATA\zelvo3d"
SectionEnd
