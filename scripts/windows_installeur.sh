# shellcheck shell=bash
# Sourced by scripts/windows.sh once Qt for Windows is built (qt, triplet, racine set): what a
# Windows program needs beside it, gathered into one folder as the installer lays it out, and the
# installer made from that folder with NSIS (packaging/windows/vimbalo.nsi).
#
# windeployqt does not run cross: the list is kept here, and checked by the imports of every file
# gathered (verifier_imports), then by running under wine with nothing else on the DLL path.

# Qt's libraries and plugins. The platform plugin and the style are found beside the program,
# in platforms/ and styles/; imageformats is not needed (the program draws no image file).
dll_qt=(bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6PrintSupport.dll
  plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll)

# The MinGW runtime: the C++ library, gcc's support library, the POSIX threads, and the stack
# protector's library that the hardened build needs (-fstack-protector-strong, fortify).
windows_runtime_complet() {
  windows_runtime_mingw
  dll_mingw+=("$($triplet-g++-posix -print-file-name=libssp-0.dll)")
}

# Copies the DLLs, the plugins, Qt's French translation, qt.conf and the fonts into the folder of the
# program(s), as the installer lays them.
rassembler_dll() {
  local cible=$1 f
  for f in "${dll_qt[@]}"; do
    case "$f" in
      plugins/*) mkdir -p "$cible/$(dirname "${f#plugins/}")" && cp "$qt/$f" "$cible/${f#plugins/}" ;;
      *) cp "$qt/$f" "$cible/" ;;
    esac
  done
  cp "${dll_mingw[@]}" "$cible/"
  # Qt's own buttons in French (« Annuler », « Oui »): the .qm files are the same on every system,
  # Debian's qt6-translations-l10n has them. qt.conf makes Qt look for them, and for its
  # plugins, in the program's folder rather than in the folder above (Qt's prefix by default).
  mkdir -p "$cible/translations"
  cp /usr/share/qt6/translations/qtbase_fr.qm "$cible/translations/"
  printf '%s\r\n' "[Paths]" "Prefix = ." "Plugins = ." "Translations = translations" >"$cible/qt.conf"
  # The program's letters: Liberation Sans, which Debian installs as a package, has Arial's
  # widths, so the screens are laid out on Windows as on Linux; the program adds the fonts of
  # its folder's fonts/ at start. Its licence (SIL Open Font License) goes with it.
  mkdir -p "$cible/fonts"
  cp /usr/share/fonts/truetype/liberation/LiberationSans-{Regular,Bold,Italic,BoldItalic}.ttf \
    "$cible/fonts/"
  sed 's/$/\r/' /usr/share/doc/fonts-liberation/copyright >"$cible/fonts/LiberationSans-licence.txt"
}

# The program's icon for Windows (the program's resources and the installer): the SVG drawn at
# the sizes Windows asks for, in one .ico file.
windows_icone() {
  local ico=$1 t taille pngs=()
  t=$(mktemp -d)
  for taille in 16 24 32 48 64 256; do
    rsvg-convert -w "$taille" -h "$taille" "$racine/app/org.vimbalo.Vimbalo.svg" -o "$t/$taille.png"
    pngs+=("$t/$taille.png")
  done
  mkdir -p "$(dirname "$ico")"
  convert "${pngs[@]}" "$ico"
  rm -rf "$t"
}

# Makes the installer from a gathered folder.
# usage: windows_installeur DOSSIER PROGRAMME.exe SORTIE.exe ICONE.ico
windows_installeur() {
  local dossier=$1 programme=$2 sortie=$3 icone=$4 travail f d rel version
  version=$(sed -n 's/^project(vimbalo VERSION \([0-9.]*\).*/\1/p' "$racine/CMakeLists.txt")
  travail=$(dirname "$sortie")/nsis
  rm -rf "$travail"
  mkdir -p "$travail"
  # Each file by its name, for the uninstaller to remove exactly those.
  {
    echo "; Written by scripts/windows.sh from $dossier"
    echo "!macro VIMBALO_INSTALLER_FICHIERS"
    while IFS= read -r d; do
      rel=${d#"$dossier"}
      echo "  SetOutPath \"\$INSTDIR${rel//\//\\}\""
      while IFS= read -r f; do
        echo "  File \"$f\""
      done < <(find "$d" -maxdepth 1 -type f | sort)
    done < <(find "$dossier" -type d | sort)
    echo "!macroend"
    echo "!macro VIMBALO_EFFACER_FICHIERS"
    while IFS= read -r f; do
      rel=${f#"$dossier"/}
      echo "  Delete \"\$INSTDIR\\${rel//\//\\}\""
    done < <(find "$dossier" -type f | sort)
    while IFS= read -r d; do
      rel=${d#"$dossier"/}
      echo "  RMDir \"\$INSTDIR\\${rel//\//\\}\""
    done < <(find "$dossier" -mindepth 1 -type d | sort -r)
    echo "!macroend"
  } >"$travail/fichiers.nsh"
  makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DPROGRAMME="$programme" \
    -DFICHIERS="$travail/fichiers.nsh" -DICONE="$icone" -DSORTIE="$sortie" \
    "$racine/packaging/windows/vimbalo.nsi" >"$travail/makensis.log" 2>&1 || {
    echo "Échec de makensis ; journal : $travail/makensis.log" >&2
    tail -n 30 "$travail/makensis.log" >&2
    return 1
  }
  echo "Installateur : $sortie ($(du -h "$sortie" | cut -f1))"
}
