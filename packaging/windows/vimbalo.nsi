; Vimbalo's installer for Windows: vimbalo-VERSION-installation.exe.
;
; Made by scripts/windows.sh with Debian's makensis, never by hand:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.3 -DPROGRAMME=vimbalo.exe -DFICHIERS=fichiers.nsh
;            -DICONE=vimbalo.ico -DSORTIE=vimbalo-1.3-installation.exe vimbalo.nsi
; FICHIERS is written by the script from the folder it gathered (the program, Qt's DLLs and
; plugins, the MinGW runtime, the French translation of Qt's buttons): two macros, one that
; installs each file, one that removes each of them again. The uninstaller removes those files
; and nothing else: never a data folder, even one chosen inside the program's folder.
;
; The program goes for every account of the computer into Program Files, its entry into the
; Start menu of every account. Where the classes are kept:
;   - by default, in each account's own application data, %APPDATA%\Vimbalo: the Start-menu
;     entry starts the program without an argument, and the program takes that folder itself;
;   - or in a folder the installer is given, a school's shared folder on its server
;     (\\serveur\vimbalo) or a folder on this computer: the Start-menu entry then starts
;     the program with that folder as its argument (vimbalo.exe "\\serveur\vimbalo"), which the
;     program takes before anything else. The choice is also kept in the registry
;     (HKLM\Software\Vimbalo, DossierDonnees), where the next installation finds it again.
;
; Silent installation: vimbalo-1.3-installation.exe /S [/DONNEES=dossier] [/D=dossier du programme]
; (/D last, without quotes, as NSIS wants it). Silent uninstallation: desinstaller.exe /S.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh
!include nsDialogs.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WinMessages.nsh
!include "${FICHIERS}"

!define CLE_LOGICIEL "Software\Vimbalo"
!define CLE_DESINSTALLATION "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vimbalo"
!define DESINSTALLEUR "desinstaller.exe"

Name "Vimbalo ${VERSION}"
Caption "Installation de Vimbalo ${VERSION}"
UninstallCaption "Désinstallation de Vimbalo ${VERSION}"
BrandingText "Vimbalo ${VERSION} : calcul mental, les tables de multiplication"
OutFile "${SORTIE}"
InstallDir "$PROGRAMFILES64\Vimbalo"
InstallDirRegKey HKLM "${CLE_LOGICIEL}" "DossierProgramme"
ShowInstDetails nevershow
ShowUninstDetails nevershow
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1036 "ProductName" "Vimbalo"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de Vimbalo ${VERSION}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "Vimbalo, licence GPL version 3 ou suivante"

; The folder of the classes: empty for each account's own %APPDATA%\Vimbalo.
Var Donnees
Var PageDonnees
Var ChoixPersonnel
Var ChoixPartage
Var ChampDossier
Var BoutonParcourir

!define MUI_ICON "${ICONE}"
!define MUI_UNICON "${ICONE}"
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "Voulez-vous vraiment arrêter l'installation de Vimbalo ?"
!define MUI_WELCOMEPAGE_TITLE "Installation de Vimbalo ${VERSION}"
!define MUI_WELCOMEPAGE_TEXT "Vimbalo fait travailler le calcul mental et les tables de multiplication aux classes de l'école primaire.$\r$\n$\r$\nCe programme l'installe pour tous les comptes de cet ordinateur et l'ajoute au menu Démarrer. Il vous demande aussi où garder les classes : dans le dossier de chaque compte, ou dans un dossier partagé de l'école.$\r$\n$\r$\nCliquez sur Suivant pour continuer."
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_HEADER_TEXT "Dossier du programme"
!define MUI_PAGE_HEADER_SUBTEXT "Où installer les fichiers du programme Vimbalo."
!define MUI_DIRECTORYPAGE_TEXT_TOP "Vimbalo sera installé dans le dossier ci-dessous. Les classes et les résultats des élèves ne sont pas gardés ici : leur dossier se choisit à la page suivante."
!insertmacro MUI_PAGE_DIRECTORY
Page custom PageDonneesCreer PageDonneesQuitter
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "Vimbalo est installé"
!define MUI_FINISHPAGE_TEXT "Vimbalo est dans le menu Démarrer.$\r$\n$\r$\nDossier des classes : $\r$\n$R9"
!define MUI_FINISHPAGE_NOREBOOTSUPPORT
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "Vimbalo est désinstallé"
!define MUI_FINISHPAGE_TEXT "Le programme est retiré de cet ordinateur.$\r$\n$\r$\nLes classes et les résultats des élèves n'ont pas été effacés ; ils restent dans :$\r$\n$R9"
!insertmacro MUI_UNPAGE_FINISH

!insertmacro MUI_LANGUAGE "French"

; ---- The folder of the classes ----------------------------------------------------------------

; A folder the program can be given: absolute, a drive ("C:\...") or a server ("\\serveur\..."),
; without a double quote (it goes between quotes in the Start-menu entry). Without its last
; backslash, which would escape the closing quote; a drive's root keeps one as "C:\.".
; $0 in: the folder; out: the folder to keep, or "" when it cannot be one.
Function NormaliserDossier
  Push $1
  Push $2
  ${If} $0 == ""
    Goto fin
  ${EndIf}
  ; "C:" or "C:\...", never "C:dossier" (relative to that drive's current folder); "\\serveur\...".
  StrCpy $1 $0 1 1
  StrCpy $2 $0 2
  ${If} $1 == ":"
    StrCpy $1 $0 1 2
    ${If} $1 != ""
    ${AndIf} $1 != "\"
      StrCpy $0 ""
      Goto fin
    ${EndIf}
  ${ElseIf} $2 == "\\"
    ; A server's name, then a backslash and a share's name: "\\serveur\partage".
    StrCpy $2 $0 1 2
    ${If} $2 == ""
    ${OrIf} $2 == "\"
      StrCpy $0 ""
      Goto fin
    ${EndIf}
    StrCpy $1 3
    ${Do}
      StrCpy $2 $0 1 $1
      ${If} $2 == ""
        StrCpy $0 ""
        Goto fin
      ${EndIf}
      IntOp $1 $1 + 1
      ${If} $2 == "\"
        StrCpy $2 $0 1 $1
        ${If} $2 == ""
        ${OrIf} $2 == "\"
          StrCpy $0 ""
          Goto fin
        ${EndIf}
        ${Break}
      ${EndIf}
    ${Loop}
  ${Else}
    StrCpy $0 ""
    Goto fin
  ${EndIf}
  ; A double quote anywhere: refused.
  StrCpy $1 0
  ${Do}
    StrCpy $2 $0 1 $1
    ${If} $2 == ""
      ${Break}
    ${EndIf}
    ${If} $2 == '"'
      StrCpy $0 ""
      Goto fin
    ${EndIf}
    IntOp $1 $1 + 1
  ${Loop}
  ${Do}
    StrCpy $1 $0 1 -1
    ${If} $1 != "\"
      ${Break}
    ${EndIf}
    StrCpy $0 $0 -1
  ${Loop}
  ; A drive's root alone: "C:\." (the folder itself, without a backslash before the quote).
  StrLen $1 $0
  ${If} $1 == 2
    StrCpy $0 "$0\."
  ${EndIf}
fin:
  Pop $2
  Pop $1
FunctionEnd

; What the pages show of the folder: $R9.
Function NommerDossier
  ${If} $Donnees == ""
    StrCpy $R9 "le dossier de chaque compte, %APPDATA%\Vimbalo"
  ${Else}
    StrCpy $R9 $Donnees
  ${EndIf}
FunctionEnd

Function .onInit
  SetShellVarContext all
  SetRegView 64
  ; A former installation's choice, unless told otherwise on the command line.
  ReadRegStr $Donnees HKLM "${CLE_LOGICIEL}" "DossierDonnees"
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/DONNEES=" $0
  ${IfNot} ${Errors}
    ${If} $0 != ""
      Call NormaliserDossier
      ${If} $0 == ""
        IfSilent 0 +2
          SetErrorLevel 2
        MessageBox MB_OK|MB_ICONSTOP "Le dossier des données donné par /DONNEES= ne convient pas. Donnez un chemin complet, sur un lecteur (C:\Vimbalo) ou sur un serveur (\\serveur\vimbalo), sans guillemets." /SD IDOK
        Abort
      ${EndIf}
    ${EndIf}
    StrCpy $Donnees $0
  ${EndIf}
  Call NommerDossier
FunctionEnd

Function PageDonneesCreer
  !insertmacro MUI_HEADER_TEXT "Dossier des classes" "Où Vimbalo garde les classes, les élèves et leurs résultats."
  nsDialogs::Create 1018
  Pop $PageDonnees
  ${If} $PageDonnees == error
    Abort
  ${EndIf}
  ${NSD_CreateLabel} 0 0 100% 20u "Tous les ordinateurs qui ouvrent le même dossier voient les mêmes classes. Chaque compte qui lance Vimbalo doit pouvoir écrire dans ce dossier."
  Pop $0
  ${NSD_CreateRadioButton} 0 26u 100% 12u "Dans le dossier de chaque compte : %APPDATA%\Vimbalo"
  Pop $ChoixPersonnel
  ${NSD_CreateLabel} 12u 39u 95% 10u "Pour un ordinateur seul, sans dossier partagé."
  Pop $0
  ${NSD_CreateRadioButton} 0 56u 100% 12u "Dans un dossier partagé de l'école, ou un autre dossier :"
  Pop $ChoixPartage
  ${NSD_CreateText} 12u 71u 200u 13u $Donnees
  Pop $ChampDossier
  ${NSD_CreateButton} 216u 70u 70u 15u "Parcourir..."
  Pop $BoutonParcourir
  ${NSD_CreateLabel} 12u 89u 95% 30u "Par exemple le dossier de l'école sur son serveur, \\serveur\vimbalo, le même sur chaque ordinateur de l'école. Un dossier qui n'existe pas encore est créé au premier lancement de Vimbalo."
  Pop $0
  ${NSD_OnClick} $ChoixPersonnel PageDonneesChoix
  ${NSD_OnClick} $ChoixPartage PageDonneesChoix
  ${NSD_OnClick} $BoutonParcourir PageDonneesParcourir
  ${If} $Donnees == ""
    ${NSD_Check} $ChoixPersonnel
  ${Else}
    ${NSD_Check} $ChoixPartage
  ${EndIf}
  Call PageDonneesChoix
  nsDialogs::Show
FunctionEnd

Function PageDonneesChoix
  Pop $0
  ${NSD_GetState} $ChoixPartage $0
  ${If} $0 == ${BST_CHECKED}
    EnableWindow $ChampDossier 1
    EnableWindow $BoutonParcourir 1
  ${Else}
    EnableWindow $ChampDossier 0
    EnableWindow $BoutonParcourir 0
  ${EndIf}
FunctionEnd

Function PageDonneesParcourir
  Pop $0
  ${NSD_GetText} $ChampDossier $1
  nsDialogs::SelectFolderDialog "Choisissez le dossier des classes de Vimbalo" $1
  Pop $0
  ${If} $0 != error
    ${NSD_SetText} $ChampDossier $0
  ${EndIf}
FunctionEnd

Function PageDonneesQuitter
  ${NSD_GetState} $ChoixPartage $0
  ${If} $0 != ${BST_CHECKED}
    StrCpy $Donnees ""
    Call NommerDossier
    Return
  ${EndIf}
  ${NSD_GetText} $ChampDossier $0
  ${If} $0 == ""
    MessageBox MB_OK|MB_ICONEXCLAMATION "Indiquez le dossier des classes, ou choisissez le dossier de chaque compte."
    Abort
  ${EndIf}
  Call NormaliserDossier
  ${If} $0 == ""
    MessageBox MB_OK|MB_ICONEXCLAMATION "Ce dossier ne convient pas. Donnez un chemin complet, sur un lecteur (C:\Vimbalo) ou sur un serveur (\\serveur\vimbalo), sans guillemets."
    Abort
  ${EndIf}
  StrCpy $Donnees $0
  Call NommerDossier
FunctionEnd

; ---- Installation -----------------------------------------------------------------------------

Section "Vimbalo"
  SetShellVarContext all
  SetRegView 64
  !insertmacro VIMBALO_INSTALLER_FICHIERS
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${DESINSTALLEUR}"

  ; The Start-menu entry, for every account; the folder of the classes as its argument when one
  ; was chosen. Started in the program's folder; the program then moves to the data folder.
  Delete "$SMPROGRAMS\Vimbalo.lnk"
  ${If} $Donnees == ""
    CreateShortCut "$SMPROGRAMS\Vimbalo.lnk" "$INSTDIR\${PROGRAMME}" "" \
      "$INSTDIR\${PROGRAMME}" 0 SW_SHOWNORMAL "" "Calcul mental : les tables de multiplication"
  ${Else}
    CreateShortCut "$SMPROGRAMS\Vimbalo.lnk" "$INSTDIR\${PROGRAMME}" '"$Donnees"' \
      "$INSTDIR\${PROGRAMME}" 0 SW_SHOWNORMAL "" "Calcul mental : les tables de multiplication"
  ${EndIf}

  WriteRegStr HKLM "${CLE_LOGICIEL}" "DossierProgramme" "$INSTDIR"
  WriteRegStr HKLM "${CLE_LOGICIEL}" "DossierDonnees" "$Donnees"
  WriteRegStr HKLM "${CLE_LOGICIEL}" "Version" "${VERSION}"

  ; The entry of "Applications et fonctionnalités".
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "DisplayName" "Vimbalo"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "Publisher" "Vimbalo"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "DisplayIcon" "$INSTDIR\${PROGRAMME},0"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "UninstallString" '"$INSTDIR\${DESINSTALLEUR}"'
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "QuietUninstallString" '"$INSTDIR\${DESINSTALLEUR}" /S'
  WriteRegDWORD HKLM "${CLE_DESINSTALLATION}" "NoModify" 1
  WriteRegDWORD HKLM "${CLE_DESINSTALLATION}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${CLE_DESINSTALLATION}" "EstimatedSize" "$0"
SectionEnd

; ---- Uninstallation ---------------------------------------------------------------------------

Function un.onInit
  SetShellVarContext all
  SetRegView 64
  ReadRegStr $Donnees HKLM "${CLE_LOGICIEL}" "DossierDonnees"
  ${If} $Donnees == ""
    StrCpy $R9 "le dossier de chaque compte, %APPDATA%\Vimbalo"
  ${Else}
    StrCpy $R9 $Donnees
  ${EndIf}
FunctionEnd

Section "Uninstall"
  SetShellVarContext all
  SetRegView 64
  Delete "$SMPROGRAMS\Vimbalo.lnk"
  !insertmacro VIMBALO_EFFACER_FICHIERS
  Delete "$INSTDIR\${DESINSTALLEUR}"
  ; Only when empty: whatever else was put there stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${CLE_DESINSTALLATION}"
  DeleteRegKey HKLM "${CLE_LOGICIEL}"
SectionEnd
