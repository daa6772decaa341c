; The Windows installer: both programs and what they need in one folder under Program Files,
; Start-menu entries, an entry among the installed apps, and an uninstaller that removes every
; installed file and leaves the player's score, history and settings. "/S" installs and
; uninstalls silently.
;
; It speaks the game's languages, the one of Windows' user interface if it is among them, else
; English. Installing over an earlier version first runs that version's own uninstaller, so that
; none of its files stays beside the new ones. While the game or the repair tool runs from the
; folder, nothing is installed or uninstalled: the player is asked to close it and retry, and a
; silent run ends with the exit code 2 and changes nothing.
;
; makensis -DVERSION=x.y.z -DSTAGING=<installed tree> -DFILELIST=<uninstall list>
;          -DSIZE_KB=<size> -DOUTFILE=<exe>
; (packaging/windows/make-installer.sh passes them.) The uninstall list deletes exactly the files
; installed, then their folders if empty.

; The 64-bit stub: the programs are 64-bit, and so is the Wine they are tested under.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true
; A file that cannot be written stops the installation (which then removes what it installed)
; instead of being skipped.
AllowSkipFiles off

!include MUI2.nsh
!include LogicLib.nsh

!define PRODUCT "Quorvane"
!define PUBLISHER "TELMORANS"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvane"
; The repair tool's Start-menu entry is named in the installer's language (RepairEntry below):
; the name the game's "already open" notice, in the same language, sends the player to, as the
; Linux menu entry is. Its description is the name the game's start-up error gives the tool.
!define REPAIR_DESCRIPTION "Repair TELM-NVS Module"
; The entry's name in earlier versions, removed too.
!define OLD_REPAIR_ENTRY "Repair TELM-NVS Module"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PUBLISHER}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${PUBLISHER}"

!define MUI_ABORTWARNING
!define MUI_ICON "${STAGING}\..\quorvane.ico"
!define MUI_UNICON "${STAGING}\..\quorvane.ico"
; Where the installer records its language, which the uninstaller then speaks too.
!define MUI_LANGDLL_REGISTRY_ROOT HKLM
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "InstallerLanguage"

Var EarlierDir  ; the folder of an installed earlier version, if any
Var Changing    ; 1 once the installation has begun to change the machine

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(StartGame)"
!define MUI_FINISHPAGE_RUN_FUNCTION StartGame
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the one spoken where Windows speaks none of them.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "Turkish"
!insertmacro MUI_LANGUAGE "Korean"
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "TradChinese"

LangString StartGame ${LANG_ENGLISH} "Start Quorvane"
LangString StartGame ${LANG_GERMAN} "Quorvane starten"
LangString StartGame ${LANG_FRENCH} "Lancer Quorvane"
LangString StartGame ${LANG_SPANISH} "Iniciar Quorvane"
LangString StartGame ${LANG_ITALIAN} "Avvia Quorvane"
LangString StartGame ${LANG_PORTUGUESEBR} "Iniciar o Quorvane"
LangString StartGame ${LANG_RUSSIAN} "Запустить Quorvane"
LangString StartGame ${LANG_SIMPCHINESE} "启动 Quorvane"
LangString StartGame ${LANG_POLISH} "Uruchom Quorvane"
LangString StartGame ${LANG_JAPANESE} "Quorvane を起動する"
LangString StartGame ${LANG_TURKISH} "Quorvane'i başlat"
LangString StartGame ${LANG_KOREAN} "Quorvane 시작"
LangString StartGame ${LANG_UKRAINIAN} "Запустити Quorvane"
LangString StartGame ${LANG_DUTCH} "Quorvane starten"
LangString StartGame ${LANG_TRADCHINESE} "啟動 Quorvane"

; The repair tool's entry, as packaging/org.telmorans.QuorvaneRepair.desktop.in names it and the
; translated notices and guides call it. The uninstaller removes the entry by every name, whatever
; language it speaks (it may not be the one the entry was made in).
!define REPAIR_ENTRY_ENGLISH "Quorvane Repair"
!define REPAIR_ENTRY_GERMAN "Quorvane-Reparatur"
!define REPAIR_ENTRY_FRENCH "Réparation de Quorvane"
!define REPAIR_ENTRY_SPANISH "Reparar Quorvane"
!define REPAIR_ENTRY_ITALIAN "Ripara Quorvane"
!define REPAIR_ENTRY_PORTUGUESEBR "Reparo do Quorvane"
!define REPAIR_ENTRY_RUSSIAN "Восстановление Quorvane"
!define REPAIR_ENTRY_SIMPCHINESE "Quorvane 修复工具"
!define REPAIR_ENTRY_POLISH "Naprawa Quorvane"
!define REPAIR_ENTRY_JAPANESE "Quorvane 修復ツール"
!define REPAIR_ENTRY_TURKISH "Quorvane Onarımı"
!define REPAIR_ENTRY_KOREAN "Quorvane 복구"
!define REPAIR_ENTRY_UKRAINIAN "Відновлення Quorvane"
!define REPAIR_ENTRY_DUTCH "Quorvane herstellen"
!define REPAIR_ENTRY_TRADCHINESE "Quorvane 修復工具"
LangString RepairEntry ${LANG_ENGLISH} "${REPAIR_ENTRY_ENGLISH}"
LangString RepairEntry ${LANG_GERMAN} "${REPAIR_ENTRY_GERMAN}"
LangString RepairEntry ${LANG_FRENCH} "${REPAIR_ENTRY_FRENCH}"
LangString RepairEntry ${LANG_SPANISH} "${REPAIR_ENTRY_SPANISH}"
LangString RepairEntry ${LANG_ITALIAN} "${REPAIR_ENTRY_ITALIAN}"
LangString RepairEntry ${LANG_PORTUGUESEBR} "${REPAIR_ENTRY_PORTUGUESEBR}"
LangString RepairEntry ${LANG_RUSSIAN} "${REPAIR_ENTRY_RUSSIAN}"
LangString RepairEntry ${LANG_SIMPCHINESE} "${REPAIR_ENTRY_SIMPCHINESE}"
LangString RepairEntry ${LANG_POLISH} "${REPAIR_ENTRY_POLISH}"
LangString RepairEntry ${LANG_JAPANESE} "${REPAIR_ENTRY_JAPANESE}"
LangString RepairEntry ${LANG_TURKISH} "${REPAIR_ENTRY_TURKISH}"
LangString RepairEntry ${LANG_KOREAN} "${REPAIR_ENTRY_KOREAN}"
LangString RepairEntry ${LANG_UKRAINIAN} "${REPAIR_ENTRY_UKRAINIAN}"
LangString RepairEntry ${LANG_DUTCH} "${REPAIR_ENTRY_DUTCH}"
LangString RepairEntry ${LANG_TRADCHINESE} "${REPAIR_ENTRY_TRADCHINESE}"
!macro DELETE_REPAIR_ENTRIES
  !insertmacro DELETE_ENTRY "${REPAIR_ENTRY_ENGLISH}"
  !insertmacro DELETE_ENTRY "${REPAIR_ENTRY_GERMAN}"
  !insertmacro DELETE_ENTRY "${REPAIR_ENTRY_FRENCH}"
  !insertmacro DELETE_ENTRY "${REPAIR_ENTRY_SPANISH}"
  !insertmacro DELETE_ENTRY "${REPAIR_ENTRY_ITALIAN}"
  !insertmacro DELETE_ENTRY "${REPAIR_ENTRY_PORTUGUESEBR}"
  !insertmacro DELETE_ENTRY "${REPAIR_ENTRY_RUSSIAN}"
  !insertmacro DELETE_ENTRY "${REPAIR_ENTRY_SIMPCHINESE}"
  !insertmacro DELETE_ENTRY "${REPAIR_ENTRY_POLISH}"
  !insertmacro DELETE_ENTRY "${REPAIR_ENTRY_JAPANESE}"
  !insertmacro DELETE_ENTRY "${REPAIR_ENTRY_TURKISH}"
  !insertmacro DELETE_ENTRY "${REPAIR_ENTRY_KOREAN}"
  !insertmacro DELETE_ENTRY "${REPAIR_ENTRY_UKRAINIAN}"
  !insertmacro DELETE_ENTRY "${REPAIR_ENTRY_DUTCH}"
  !insertmacro DELETE_ENTRY "${REPAIR_ENTRY_TRADCHINESE}"
  !insertmacro DELETE_ENTRY "${OLD_REPAIR_ENTRY}"
!macroend
!macro DELETE_ENTRY name
  Delete "$SMPROGRAMS\${PRODUCT}\${name}.lnk"
!macroend

; $R9: the folder; $R8: the running program.
LangString InUse ${LANG_ENGLISH} "$R8 is running from $R9.$\r$\n$\r$\nClose it, then click Retry; Cancel leaves everything as it is."
LangString InUse ${LANG_GERMAN} "$R8 wird gerade aus $R9 ausgeführt.$\r$\n$\r$\nBeenden Sie es und klicken Sie dann auf Wiederholen; Abbrechen lässt alles, wie es ist."
LangString InUse ${LANG_FRENCH} "$R8 est en cours d'exécution depuis $R9.$\r$\n$\r$\nFermez-le, puis cliquez sur Réessayer ; Annuler laisse tout en l'état."
LangString InUse ${LANG_SPANISH} "$R8 se está ejecutando desde $R9.$\r$\n$\r$\nCiérrelo y pulse Reintentar; Cancelar lo deja todo como está."
LangString InUse ${LANG_ITALIAN} "$R8 è in esecuzione da $R9.$\r$\n$\r$\nChiudilo, poi fai clic su Riprova; Annulla lascia tutto com'è."
LangString InUse ${LANG_PORTUGUESEBR} "$R8 está em execução a partir de $R9.$\r$\n$\r$\nFeche-o e clique em Repetir; Cancelar deixa tudo como está."
LangString InUse ${LANG_RUSSIAN} "Программа $R8 запущена из папки $R9.$\r$\n$\r$\nЗакройте её и нажмите «Повторить»; «Отмена» оставит всё как есть."
LangString InUse ${LANG_SIMPCHINESE} "$R8 正在从 $R9 运行。$\r$\n$\r$\n请关闭它，然后单击“重试”；单击“取消”则不做任何更改。"
LangString InUse ${LANG_POLISH} "Program $R8 jest uruchomiony z folderu $R9.$\r$\n$\r$\nZamknij go i kliknij Ponów próbę; Anuluj pozostawia wszystko bez zmian."
LangString InUse ${LANG_JAPANESE} "$R8 が $R9 から実行されています。$\r$\n$\r$\n終了してから [再試行] をクリックしてください。[キャンセル] をクリックすると、何も変更されません。"
LangString InUse ${LANG_TURKISH} "$R8, $R9 konumundan çalışıyor.$\r$\n$\r$\nProgramı kapatın, ardından Yeniden Dene'ye tıklayın; İptal her şeyi olduğu gibi bırakır."
LangString InUse ${LANG_KOREAN} "$R8 프로그램이 $R9에서 실행 중입니다.$\r$\n$\r$\n프로그램을 닫은 다음 [다시 시도]를 클릭하십시오. [취소]를 누르면 아무것도 바꾸지 않고 그대로 둡니다."
LangString InUse ${LANG_UKRAINIAN} "Програму $R8 запущено з теки $R9.$\r$\n$\r$\nЗакрийте її, а потім натисніть «Повторити»; «Скасувати» залишить усе як є."
LangString InUse ${LANG_DUTCH} "$R8 draait vanuit $R9.$\r$\n$\r$\nSluit het programma en klik dan op Opnieuw; Annuleren laat alles zoals het is."
LangString InUse ${LANG_TRADCHINESE} "$R8 正在從 $R9 執行。$\r$\n$\r$\n請關閉它，然後按一下「重試」；按一下「取消」則不做任何變更。"

LangString EarlierFailed ${LANG_ENGLISH} "The installed version in $EarlierDir could not be removed (code $R0)."
LangString EarlierFailed ${LANG_GERMAN} "Die installierte Version in $EarlierDir konnte nicht entfernt werden (Code $R0)."
LangString EarlierFailed ${LANG_FRENCH} "La version installée dans $EarlierDir n'a pas pu être supprimée (code $R0)."
LangString EarlierFailed ${LANG_SPANISH} "No se pudo quitar la versión instalada en $EarlierDir (código $R0)."
LangString EarlierFailed ${LANG_ITALIAN} "Non è stato possibile rimuovere la versione installata in $EarlierDir (codice $R0)."
LangString EarlierFailed ${LANG_PORTUGUESEBR} "Não foi possível remover a versão instalada em $EarlierDir (código $R0)."
LangString EarlierFailed ${LANG_RUSSIAN} "Не удалось удалить установленную версию в папке $EarlierDir (код $R0)."
LangString EarlierFailed ${LANG_SIMPCHINESE} "无法删除 $EarlierDir 中已安装的版本（代码 $R0）。"
LangString EarlierFailed ${LANG_POLISH} "Nie można usunąć zainstalowanej wersji z folderu $EarlierDir (kod $R0)."
LangString EarlierFailed ${LANG_JAPANESE} "$EarlierDir にインストールされているバージョンを削除できませんでした（コード $R0）。"
LangString EarlierFailed ${LANG_TURKISH} "$EarlierDir konumundaki yüklü sürüm kaldırılamadı (kod $R0)."
LangString EarlierFailed ${LANG_KOREAN} "$EarlierDir에 설치된 이전 버전을 제거하지 못했습니다(코드 $R0)."
LangString EarlierFailed ${LANG_UKRAINIAN} "Не вдалося видалити встановлену версію в теці $EarlierDir (код $R0)."
LangString EarlierFailed ${LANG_DUTCH} "De geïnstalleerde versie in $EarlierDir kon niet worden verwijderd (code $R0)."
LangString EarlierFailed ${LANG_TRADCHINESE} "無法移除 $EarlierDir 中已安裝的版本（代碼 $R0）。"

; Waits until neither program runs from the folder in $R9, asking the player to close it; on
; Cancel (or at once in a silent run) the installer or uninstaller ends with the exit code 2,
; nothing changed. A program's file that is running cannot be opened for writing, on Windows
; as under Wine; the file is only opened, never written.
!macro WAIT_NOT_RUNNING un
Function ${un}WaitNotRunning
  retry:
  StrCpy $R8 ""
  ${If} ${FileExists} "$R9\Quorvane.exe"
    ClearErrors
    FileOpen $R7 "$R9\Quorvane.exe" a
    ${If} ${Errors}
      StrCpy $R8 "Quorvane"
    ${Else}
      FileClose $R7
    ${EndIf}
  ${EndIf}
  ${If} $R8 == ""
  ${AndIf} ${FileExists} "$R9\QuorvaneRepair.exe"
    ClearErrors
    FileOpen $R7 "$R9\QuorvaneRepair.exe" a
    ${If} ${Errors}
      StrCpy $R8 "$(RepairEntry)"
    ${Else}
      FileClose $R7
    ${EndIf}
  ${EndIf}
  ${If} $R8 != ""
    DetailPrint "$R8: $R9"
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(InUse)" /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd
!macroend
!insertmacro WAIT_NOT_RUNNING ""
!insertmacro WAIT_NOT_RUNNING "un."

; Runs the uninstaller of the version installed in $EarlierDir, if there is one; ends the
; installation if it fails.
Function RemoveEarlier
  ${IfNot} ${FileExists} "$EarlierDir\Uninstall.exe"
    Return
  ${EndIf}
  DetailPrint "$EarlierDir\Uninstall.exe"
  ClearErrors
  ExecWait '"$EarlierDir\Uninstall.exe" /S _?=$EarlierDir' $R0
  ${If} ${Errors}
  ${OrIf} $R0 != 0
    MessageBox MB_OK|MB_ICONSTOP "$(EarlierFailed)" /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  Delete "$EarlierDir\Uninstall.exe"
  RMDir "$EarlierDir"
FunctionEnd

Function .onInit
  SetRegView 64
  SetShellVarContext all
  StrCpy $Changing 0
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

; Started through the shell, as the signed-in player and not with the installer's elevated
; rights, so that the game keeps its files in the player's own Documents.
Function StartGame
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\Quorvane.exe"'
FunctionEnd

Section "Quorvane"
  ; Nothing changes while a program runs from the chosen folder or from an earlier version's.
  ReadRegStr $EarlierDir HKLM "${UNINSTALL_KEY}" "InstallLocation"
  StrCpy $R9 "$INSTDIR"
  Call WaitNotRunning
  ${If} $EarlierDir != ""
  ${AndIf} $EarlierDir != $INSTDIR
    StrCpy $R9 "$EarlierDir"
    Call WaitNotRunning
  ${EndIf}
  StrCpy $Changing 1

  ; An earlier version goes first, by its own uninstaller (run in place, waited for), so that
  ; none of its files stays; it leaves the player's files as this uninstaller does. One whose
  ; entry among the installed apps is gone is still found in the chosen folder.
  ${If} $EarlierDir != ""
    Call RemoveEarlier
  ${EndIf}
  StrCpy $EarlierDir "$INSTDIR"
  Call RemoveEarlier

  ; The uninstaller and the entry among the installed apps first: an installation that stops
  ; half-way can be removed like a whole one (.onInstFailed does it at once).
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Quorvane.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallerLanguage" "$LANGUAGE"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}

  File /r "${STAGING}\*.*"

  ; The entries start the programs in the installation folder.
  SetOutPath "$INSTDIR"
  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\Quorvane.exe" "" \
                 "$INSTDIR\Quorvane.exe" 0
  CreateShortCut "$SMPROGRAMS\${PRODUCT}\$(RepairEntry).lnk" "$INSTDIR\QuorvaneRepair.exe" "" \
                 "$INSTDIR\QuorvaneRepair.exe" 0 SW_SHOWNORMAL "" "${REPAIR_DESCRIPTION}"
SectionEnd

; An installation that failed after it began to change the machine is removed again.
Function .onInstFailed
  ${If} $Changing == 1
  ${AndIf} ${FileExists} "$INSTDIR\Uninstall.exe"
    ExecWait '"$INSTDIR\Uninstall.exe" /S _?=$INSTDIR'
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
  ${EndIf}
FunctionEnd

; The installed files only: the score and the open marker in Documents, the history in the
; application-data folder and the settings under HKEY_CURRENT_USER are the player's and stay.
Section "Uninstall"
  StrCpy $R9 "$INSTDIR"
  Call un.WaitNotRunning
  !include "${FILELIST}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk"
  !insertmacro DELETE_REPAIR_ENTRIES
  RMDir "$SMPROGRAMS\${PRODUCT}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
