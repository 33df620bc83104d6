; The installer of Quindle for 64-bit Windows, made from the portable folder by
; `cmake --build --preset mingw --target package` (cmake/PackageWindows.cmake), which defines
; VERSION (as the program shows it), FILE_VERSION (its four numbers), STAGE (the folder),
; UNINSTALL_FILES (the uninstaller's list of that folder's files), ICON and OUTFILE.
; It installs into Program Files for all users, adds a Start menu shortcut and an entry under
; the installed programs, and runs silently with /S, as its uninstaller does. It speaks the
; game's nine languages, chosen by Windows' display language. Before it replaces any file it
; waits for a running quindle.exe to be closed, and removes an installed version (the one its
; entry under the installed programs names) with that version's own silent uninstaller, so
; that no file of it remains.
;
; Its finish page offers no "Run Quindle": the installer runs elevated, to write Program Files
; for all users, and a program it started would have its administrator rights. Windows gives no
; plain call that starts a program unelevated from an elevated one; the known ways go through
; the desktop shell's COM objects or a plugin that Debian's nsis does not ship, and neither can
; be tried under Wine. The Start menu shortcut starts the game as the user.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Quindle"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey "CompanyName" "The Quindle authors"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 Quindle developers (MIT License)"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The game's languages; the first is the one for any other display language.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Russian"

LangString RUNNING ${LANG_ENGLISH} "Quindle is running. Close it, then choose Retry."
LangString RUNNING ${LANG_GERMAN} "Quindle läuft. Beenden Sie es und wählen Sie dann Wiederholen."
LangString RUNNING ${LANG_SPANISH} "Quindle se está ejecutando. Ciérrelo y elija Reintentar."
LangString RUNNING ${LANG_FRENCH} "Quindle est en cours d'exécution. Fermez-le, puis choisissez Réessayer."
LangString RUNNING ${LANG_ITALIAN} "Quindle è in esecuzione. Chiudetelo, poi scegliete Riprova."
LangString RUNNING ${LANG_DUTCH} "Quindle is actief. Sluit het en kies dan Opnieuw."
LangString RUNNING ${LANG_POLISH} "Quindle jest uruchomiony. Zamknij go, a potem wybierz Ponów próbę."
LangString RUNNING ${LANG_PORTUGUESEBR} "O Quindle está em execução. Feche-o e escolha Repetir."
LangString RUNNING ${LANG_RUSSIAN} "Quindle запущен. Закройте его и выберите «Повтор»."
LangString OLD_FAILED ${LANG_ENGLISH} "The installed version of Quindle could not be removed."
LangString OLD_FAILED ${LANG_GERMAN} "Die installierte Version von Quindle konnte nicht entfernt werden."
LangString OLD_FAILED ${LANG_SPANISH} "No se pudo quitar la versión instalada de Quindle."
LangString OLD_FAILED ${LANG_FRENCH} "La version installée de Quindle n'a pas pu être supprimée."
LangString OLD_FAILED ${LANG_ITALIAN} "Non è stato possibile rimuovere la versione installata di Quindle."
LangString OLD_FAILED ${LANG_DUTCH} "De geïnstalleerde versie van Quindle kon niet worden verwijderd."
LangString OLD_FAILED ${LANG_POLISH} "Nie można usunąć zainstalowanej wersji Quindle."
LangString OLD_FAILED ${LANG_PORTUGUESEBR} "Não foi possível remover a versão instalada do Quindle."
LangString OLD_FAILED ${LANG_RUSSIAN} "Не удалось удалить установленную версию Quindle."

; Waits while a process of quindle.exe runs, asking the user to close it (Retry) or to give up
; (Cancel, the answer of a silent run), which ends the installer or uninstaller with status 2.
; The processes are read from a snapshot (CreateToolhelp32Snapshot); the name of each lies at
; byte 44 of its PROCESSENTRY32W, which is 568 bytes long on 64-bit Windows.
!macro WAIT_FOR_QUINDLE un
Function ${un}WaitForQuindle
    Push $0
    Push $1
    Push $2
    Push $3
    System::Alloc 568
    Pop $1
    retry:
        StrCpy $3 ""
        System::Call 'kernel32::CreateToolhelp32Snapshot(i 2, i 0) p .r0'
        System::Call '*$1(i 568)'
        System::Call 'kernel32::Process32FirstW(p r0, p r1) i .r2'
        ${DoWhile} $2 <> 0
            IntOp $2 $1 + 44
            System::Call '*$2(&w260 .r2)'
            ${If} $2 == "quindle.exe"
                StrCpy $3 "running"
            ${EndIf}
            System::Call 'kernel32::Process32NextW(p r0, p r1) i .r2'
        ${Loop}
        System::Call 'kernel32::CloseHandle(p r0)'
        ${If} $3 == "running"
            MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(RUNNING)" /SD IDCANCEL IDRETRY retry
            System::Free $1
            SetErrorLevel 2
            Quit
        ${EndIf}
    System::Free $1
    Pop $3
    Pop $2
    Pop $1
    Pop $0
FunctionEnd
!macroend
!insertmacro WAIT_FOR_QUINDLE ""
!insertmacro WAIT_FOR_QUINDLE "un."

; Removes the version installed before, if any, with its own uninstaller, silently, and waits
; for it (_?= keeps it in its folder); then its uninstaller and its folder go too.
Function RemoveInstalled
    Push $0
    Push $1
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\uninstall.exe"
        ClearErrors
        ExecWait '"$0\uninstall.exe" /S _?=$0' $1
        ${If} ${Errors}
        ${OrIf} $1 <> 0
            MessageBox MB_OK|MB_ICONSTOP "$(OLD_FAILED)" /SD IDOK
            SetErrorLevel 2
            Quit
        ${EndIf}
        Delete "$0\uninstall.exe"
        RMDir "$0"
    ${EndIf}
    Pop $1
    Pop $0
FunctionEnd

Section "Install"
    SetShellVarContext all
    Call WaitForQuindle
    Call RemoveInstalled
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\quindle.exe" "" "$INSTDIR\quindle.exe" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quindle.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Quindle authors"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Removes exactly the files the installer wrote, then the folders if nothing else is in them.
Section "Uninstall"
    SetShellVarContext all
    Call un.WaitForQuindle
    Delete "${SHORTCUT}"
    !include "${UNINSTALL_FILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
