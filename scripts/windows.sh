#!/usr/bin/env bash
# Builds Vimbalo for Windows on a Debian machine, with Debian's mingw-w64 cross compiler, and
# makes its installer.
#
# Installs what it needs with apt-get, then builds once, into a cache folder outside the checkout:
#   - Qt for Windows, from Debian's own qt6-base source package (the same version as the Qt of
#     this machine, which serves as the host Qt for moc, rcc and uic);
#   - GoogleTest for Windows, from Debian's googletest source package (/usr/src/googletest).
# Both are reused while the source version and the options are the same. Then it builds a small
# Qt Widgets program and a small GoogleTest program for Windows (tests/windows), gathers beside
# them the DLLs they need, and runs them under wine with Xvfb (a screenshot of the window is left
# in the build folder); cross-builds Vimbalo, gathers it the same way in
# build-windows/deploiement/, and makes the installer build-windows/vimbalo-1.3-installation.exe
# with NSIS (packaging/windows/vimbalo.nsi).
#
#   scripts/windows.sh                     all of the above
#   scripts/windows.sh --test              the checks of --essai-installeur below, then installs
#                                          Vimbalo's installer silently under wine, plays one turn
#                                          on the sample school with the Linux program and with
#                                          the installed one, compares their files, opens the
#                                          administration through the gate, takes screenshots
#                                          at 1024x768 and 1920x1080, and uninstalls it
#   scripts/windows.sh --essai-installeur  the installer around the small Qt window instead of
#                                          Vimbalo (build-windows/installeur-essai/), installed
#                                          through its pages under wine with a shared folder,
#                                          started from its Start-menu entry, uninstalled
#
# Variables: VIMBALO_CACHE_WINDOWS (the cache, default ~/.cache/vimbalo), VIMBALO_QT_WINDOWS
# (where Qt for Windows goes), VIMBALO_JOBS (parallel jobs, default the cores, at most 8).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/environnement.sh
vimbalo_locale
racine=$PWD

essai_installeur=0
tester=0
for a in "$@"; do
  case "$a" in
    --test) tester=1 ;;
    --essai-installeur) essai_installeur=1 ;;
    *)
      echo "Option inconnue : $a (connues : --test, --essai-installeur)" >&2
      exit 2
      ;;
  esac
done
debut_script=$SECONDS

. scripts/windows_outils.sh

# ---- Packages ---------------------------------------------------------------------------------
scripts/install-deps.sh
paquets=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 nsis googletest dpkg-dev xz-utils
  cmake ninja-build perl python3 xvfb xauth xdotool imagemagick librsvg2-bin qt6-base-dev
  qt6-base-dev-tools qt6-translations-l10n)
windows_installer_paquets "${paquets[@]}"

# ---- Qt for Windows ---------------------------------------------------------------------------
# The host Qt and the Windows Qt must be the same version: take the source of the installed one.
version_qt=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
version_amont=${version_qt%%+*}
qt=${VIMBALO_QT_WINDOWS:-$cache/qt-$version_amont-mingw}

options_qt=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  # The dfsg tarball has no src/3rdparty/wintab.
  -DFEATURE_tabletevent=OFF
  # The Windows platform plugin does not build without OpenGL: mingw's opengl32, never dynamic.
  -DFEATURE_opengl=ON
  -DFEATURE_opengl_desktop=ON
  -DFEATURE_opengl_dynamic=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_openssl=OFF
  -DFEATURE_zstd=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF
  -DFEATURE_freetype=ON
  -DFEATURE_harfbuzz=ON
  -DFEATURE_png=ON
  -DFEATURE_jpeg=ON
)
# A new source, new options or a new compiler build Qt again.
cle_qt="qt6-base $version_qt, g++ $(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix),\
 options $(printf '%s ' "${options_qt[@]}" | sha256sum | cut -c1-16)"

construire_qt() {
  local sources="$cache/sources" travail="$cache/construction-qt"
  local journal="$cache/qt-$version_amont-mingw.log"
  mkdir -p "$sources"
  (
    cd "$sources"
    if [ ! -f "qt6-base_$version_qt.dsc" ]; then
      if ! apt-get source --download-only "qt6-base=$version_qt"; then
        # No deb-src line on this machine: add one, in a file of its own.
        . /etc/os-release
        fichier=/etc/apt/sources.list.d/vimbalo-deb-src.sources
        echo "Ajout des sources Debian dans $fichier (pour apt-get source qt6-base)"
        printf '%s\n' "# Debian's sources, for building Qt for Windows (Vimbalo's scripts/windows.sh)" \
          "Types: deb-src" "URIs: http://deb.debian.org/debian" \
          "Suites: $VERSION_CODENAME $VERSION_CODENAME-updates" "Components: main" \
          "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" | $sudo tee "$fichier" >/dev/null
        $sudo apt-get update -q
        apt-get source --download-only "qt6-base=$version_qt"
      fi
    fi
  )
  rm -rf "$travail" "$qt"
  mkdir -p "$travail"
  echo "Construction de Qt $version_qt pour Windows dans $qt ($jobs tâches ; journal : $journal)"
  local debut=$SECONDS
  {
    dpkg-source -x "$sources/qt6-base_$version_qt.dsc" "$travail/source" &&
      cmake -G Ninja -S "$travail/source" -B "$travail/build" \
        -DCMAKE_TOOLCHAIN_FILE="$chaine" -DCMAKE_INSTALL_PREFIX="$qt" "${options_qt[@]}" &&
      cmake --build "$travail/build" --parallel "$jobs" &&
      cmake --install "$travail/build"
  } >"$journal" 2>&1 || {
    echo "Échec de la construction de Qt pour Windows ; fin du journal ($journal) :" >&2
    tail -n 40 "$journal" >&2
    exit 1
  }
  echo "$cle_qt" >"$qt/.vimbalo-cle"
  rm -rf "$travail"
  echo "Qt pour Windows construit en $(((SECONDS - debut) / 60)) min $(((SECONDS - debut) % 60)) s."
}

if [ "$(cat "$qt/.vimbalo-cle" 2>/dev/null)" = "$cle_qt" ]; then
  echo "Qt pour Windows déjà construit : $qt"
else
  construire_qt
fi

# ---- GoogleTest for Windows -------------------------------------------------------------------
windows_googletest

# ---- What a Windows program needs beside it ---------------------------------------------------
. scripts/windows_installeur.sh
windows_runtime_complet

# ---- The proof under wine ---------------------------------------------------------------------
sortie="$racine/build-windows"
essais="$sortie/essais"
options_cmake=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$chaine" -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_PREFIX_PATH="$qt;$gtest" -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake")
# A build folder configured with another Qt (another cache) starts afresh: CMake would keep the
# Qt it found first.
oublier_autre_qt() {
  local cache_cmake=$1/CMakeCache.txt
  [ -f "$cache_cmake" ] || return 0
  grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" "$cache_cmake" || rm -rf "$1"
}
echo "Construction des programmes d'essai pour Windows dans $essais"
mkdir -p "$sortie"
oublier_autre_qt "$essais"
cmake "${options_cmake[@]}" -S tests/windows -B "$essais" >"$sortie/essais.log" 2>&1 &&
  cmake --build "$essais" --parallel "$jobs" >>"$sortie/essais.log" 2>&1 || {
  echo "Échec de la construction des programmes d'essai ; fin du journal ($sortie/essais.log) :" >&2
  tail -n 40 "$sortie/essais.log" >&2
  exit 1
}
deploiement="$essais/deploiement"
rm -rf "$deploiement"
mkdir -p "$deploiement"
cp "$essais/fenetre_essai.exe" "$essais/essai_gtest.exe" "$deploiement/"
rassembler_dll "$deploiement"
verifier_imports "$deploiement" || {
  echo "La liste des DLL à livrer est incomplète." >&2
  exit 1
}

# Wine in a prefix of its own, where the programs are run and installed (the data tests have
# theirs), on X servers of its own. Wine adds no menu entry to this machine's desktop for the
# Start-menu entries the installer makes (winemenubuilder off).
windows_wine_environnement "$cache/wine-programme"
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
serveurs=()
arreter() {
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  local s
  for s in "${serveurs[@]}"; do kill "$s" 2>/dev/null || true; done
}
trap arreter EXIT
# Starts an X server of the given size and makes it DISPLAY.
serveur_x() {
  local numero
  exec 5<> <(:)
  Xvfb -displayfd 5 -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
  serveurs+=($!)
  read -r -t 10 numero <&5 || {
    echo "Le serveur X (Xvfb) n'a pas démarré." >&2
    exit 1
  }
  exec 5<&-
  export DISPLAY=:$numero
}
serveur_x 1024x768
windows_wine_preparer
# Wine links the account's documents, desktop and the like to this machine's home folder: here
# they are folders of the prefix, so that nothing a Windows program saves lands in the home.
for dossier in "$WINEPREFIX/drive_c/users/$(id -un)"/*; do
  if [ -L "$dossier" ]; then
    rm "$dossier"
    mkdir "$dossier"
  fi
done

echo "GoogleTest sous wine :"
(cd "$deploiement" && "$wine" essai_gtest.exe) || {
  echo "Les essais GoogleTest ont échoué sous wine." >&2
  exit 1
}

# Runs the small Qt window, types 56 into it and closes it with Escape; its report is left in
# sortie.txt of FOLDER (and copied, without its CR, to the given file).
# usage: essai_fenetre FOLDER REPORT SCREENSHOT COMMAND...
essai_fenetre() {
  local dossier=$1 rapport=$2 capture=$3 fenetre fen
  shift 3
  rm -f "$dossier/sortie.txt"
  "$@" >"$essais/fenetre_essai.log" 2>&1 &
  fenetre=$!
  fen=$(timeout 60 xdotool search --sync --onlyvisible --name 'Vimbalo — essai Windows' | head -n 1) || {
    echo "Aucune fenêtre « Vimbalo — essai Windows » sous wine ; journal : $essais/fenetre_essai.log" >&2
    exit 1
  }
  xdotool windowfocus --sync "$fen" 2>/dev/null || true
  sleep 1
  xdotool type --delay 100 "56"
  sleep 1
  import -window root "$capture"
  xdotool key Escape
  for _ in $(seq 1 100); do
    kill -0 "$fenetre" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$fenetre" 2>/dev/null; then
    echo "La fenêtre d'essai ne s'est pas fermée sur Échap." >&2
    exit 1
  fi
  wait "$fenetre" || {
    echo "La fenêtre d'essai s'est terminée en erreur." >&2
    exit 1
  }
  tr -d '\r' <"$dossier/sortie.txt" >"$rapport" 2>/dev/null || true
  # The platform and the style are plugins, the French buttons a translation: all found beside
  # the program, from the list above.
  grep -qx 'saisie=56' "$rapport" && grep -qx 'plateforme=windows' "$rapport" &&
    grep -qx 'style=windowsvista' "$rapport" && grep -qx 'annuler=Annuler' "$rapport" || {
    echo "La fenêtre d'essai n'a pas reçu la saisie, ou n'a pas trouvé ses modules Qt (plateforme, style, traduction) :" >&2
    cat "$rapport" >&2 2>/dev/null || true
    exit 1
  }
  echo "Fenêtre affichée, saisie reçue ($(tr '\n' ' ' <"$rapport"))."
}

echo "Fenêtre Qt sous wine :"
essai_fenetre "$deploiement" "$essais/sortie.txt" "$essais/fenetre_essai-1024x768.png" \
  sh -c 'cd "$1" && exec "$2" fenetre_essai.exe' sh "$deploiement" "$wine"
echo "Capture : $essais/fenetre_essai-1024x768.png"

# ---- Installing under wine --------------------------------------------------------------------
# A path of this machine as the Windows programs see it (Z:\...), and back.
winepath() { "$wine" winepath "$@" 2>/dev/null | tr -d '\r'; }
# Not the default folder (Program Files): the one given with /D=, which NSIS wants last and
# unquoted, hence without a space here (wine would quote it).
programmes="C:\\Logiciels\\Vimbalo"
entree="$(winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')/Vimbalo.lnk"
# The uninstaller of a former run, if any, then the installer, both silent; the installation is
# checked: its files, its Start-menu entry, its registry keys.
# usage: installer INSTALLER DATA_FOLDER (a Linux path) PROGRAM.exe
installer() {
  local installeur=$1 donnees=$2 exe=$3 d
  desinstaller
  d=$(winepath -w "$donnees")
  "$wine" "$installeur" /S "/DONNEES=$d" "/D=$programmes" || {
    echo "L'installation silencieuse a échoué sous wine." >&2
    exit 1
  }
  /usr/lib/wine/wineserver -w
  [ -f "$(winepath -u "$programmes\\$exe")" ] && [ -f "$entree" ] || {
    echo "L'installation n'a pas laissé $exe ni l'entrée du menu Démarrer ($entree)." >&2
    exit 1
  }
  "$wine" reg query 'HKLM\Software\Vimbalo' /v DossierDonnees 2>/dev/null | tr -d '\r' |
    grep -qF "$d" || {
    echo "Le dossier des données n'est pas dans le registre (HKLM\\Software\\Vimbalo)." >&2
    exit 1
  }
  echo "Installé sous wine dans $programmes, données dans $d."
}
# The installed program's uninstaller, silent; checked to leave nothing of the program, and
# the data folder as it was.
desinstaller() {
  local desinstalleur
  desinstalleur=$(winepath -u "$programmes\\desinstaller.exe")
  [ -f "$desinstalleur" ] || return 0
  # A program still running keeps its DLLs: wait for every one to end.
  /usr/lib/wine/wineserver -w
  "$wine" "$desinstalleur" /S
  /usr/lib/wine/wineserver -w
  if [ -e "$(winepath -u "$programmes")" ] || [ -e "$entree" ]; then
    echo "La désinstallation a laissé $programmes ou l'entrée du menu Démarrer." >&2
    exit 1
  fi
  local cle
  for cle in 'HKLM\Software\Vimbalo' 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vimbalo'; do
    if "$wine" reg query "$cle" >/dev/null 2>&1; then
      echo "La désinstallation a laissé la clé $cle." >&2
      exit 1
    fi
  done
}

# The installer itself, around the small window (--test does it too, before the real thing).
if [ "$essai_installeur" -eq 1 ] || [ "$tester" -eq 1 ]; then
  installation="$sortie/installeur-essai"
  rm -rf "$installation"
  mkdir -p "$installation/deploiement"
  cp "$essais/fenetre_essai.exe" "$installation/deploiement/"
  rassembler_dll "$installation/deploiement"
  windows_icone "$sortie/vimbalo.ico"
  windows_installeur "$installation/deploiement" fenetre_essai.exe \
    "$installation/vimbalo-1.3-installation.exe" "$sortie/vimbalo.ico"
  donnees="$installation/donnees"
  rm -rf "$donnees"
  mkdir -p "$donnees"
  desinstaller
  # The data folder given on the command line: kept as the Start-menu entry will pass it (no
  # last backslash, a drive's root as "C:\."), or, when it is not a full path, the installation
  # stopped with code 2 and nothing installed. "-" for a refusal, "" for each account's own.
  cas_donnees=(
    'C:\Ecole\Vimbalo\|C:\Ecole\Vimbalo'
    'C:\|C:\.'
    '\\serveur\vimbalo\|\\serveur\vimbalo'
    '|'
    'classes\ce1|-'
    'C:classes|-'
    '\\\\|-'
    '\\serveur|-'
    '\\serveur\|-'
    'Z:\a"b|-'
  )
  for c in "${cas_donnees[@]}"; do
    donne=${c%%|*} attendu=${c#*|} code=0
    "$wine" "$installation/vimbalo-1.3-installation.exe" /S "/DONNEES=$donne" || code=$?
    /usr/lib/wine/wineserver -w
    gardee=$("$wine" reg query 'HKLM\Software\Vimbalo' /v DossierDonnees 2>/dev/null |
      tr -d '\r' | sed -n 's/.*REG_SZ *//p')
    if [ "$attendu" = - ]; then
      [ "$code" -eq 2 ] && [ ! -e "$(winepath -u "$programmes")" ] || {
        echo "/DONNEES=$donne n'a pas arrêté l'installation (code $code)." >&2
        exit 1
      }
    else
      [ "$code" -eq 0 ] && [ "$gardee" = "$attendu" ] || {
        echo "/DONNEES=$donne : « $gardee » gardé (code $code), « $attendu » attendu." >&2
        exit 1
      }
      desinstaller
    fi
  done
  echo "Dossiers des données donnés par /DONNEES= : ${#cas_donnees[@]} cas justes."
  # Through its pages, as a teacher installs it: Suivant, Suivant (the program's folder as it
  # stands), "un dossier partagé" ticked and the folder typed, Installer, Fermer. The controls
  # are reached at their places in the window (the pages' layout at 96 dpi).
  page() {
    sleep 2
    import -window root "$installation/page-$1.png"
  }
  "$wine" "$installation/vimbalo-1.3-installation.exe" >"$installation/installation.log" 2>&1 &
  fen=$(timeout 60 xdotool search --sync --onlyvisible --name '^Installation de Vimbalo' | head -n 1) || {
    echo "L'installateur ne montre pas sa fenêtre sous wine." >&2
    exit 1
  }
  xdotool windowfocus --sync "$fen" 2>/dev/null || true
  page accueil
  xdotool key Return
  page programme
  xdotool key Return
  page donnees
  xdotool mousemove --window "$fen" 29 160 click 1
  sleep 0.5
  xdotool mousemove --window "$fen" 190 184 click 1
  sleep 0.5
  xdotool type --delay 50 "$(winepath -w "$donnees")\\"
  page dossier-partage
  xdotool key Return
  page fin
  xdotool key Return
  /usr/lib/wine/wineserver -w
  # The folder kept without its last backslash, the entry there.
  gardee=$("$wine" reg query 'HKLM\Software\Vimbalo' /v DossierDonnees 2>/dev/null |
    tr -d '\r' | sed -n 's/.*REG_SZ *//p')
  [ -f "$entree" ] && [ "$gardee" = "$(winepath -w "$donnees")" ] || {
    echo "L'installation par ses pages n'a pas gardé le dossier partagé ; pages : $installation/page-*.png" >&2
    exit 1
  }
  echo "Installé par les pages de l'installateur, dossier partagé $(winepath -w "$donnees")."
  # Started from the Start-menu entry, the window finds itself in the data folder.
  essai_fenetre "$donnees" "$installation/sortie.txt" "$installation/fenetre_essai-installee.png" \
    "$wine" start /wait /unix "$entree"
  grep -qxF "dossier=$(winepath -w "$donnees")" "$installation/sortie.txt" || {
    echo "L'entrée du menu Démarrer n'a pas donné le dossier des données au programme." >&2
    exit 1
  }
  desinstaller
  [ -f "$donnees/sortie.txt" ] || {
    echo "La désinstallation a touché au dossier des données." >&2
    exit 1
  }
  echo "Installateur d'essai installé, lancé depuis le menu Démarrer et désinstallé sous wine."
  [ "$tester" -eq 1 ] || exit 0
fi

# ---- The program itself -----------------------------------------------------------------------
programme="$sortie/vimbalo"
journal="$sortie/vimbalo.log"
windows_icone "$sortie/vimbalo.ico"
echo "Construction de Vimbalo pour Windows dans $programme (journal : $journal)"
oublier_autre_qt "$programme"
cmake "${options_cmake[@]}" -S . -B "$programme" -DVIMBALO_TESTS=OFF -DVIMBALO_BENCH=OFF \
  -DCMAKE_PREFIX_PATH="$qt;$gtest" \
  -DVIMBALO_ICONE_WINDOWS="$sortie/vimbalo.ico" >"$journal" 2>&1 || {
  echo "Échec de la configuration ; fin du journal ($journal) :" >&2
  tail -n 40 "$journal" >&2
  exit 1
}
if ! cmake --build "$programme" --parallel "$jobs" --target vimbalo -- -k 0 >>"$journal" 2>&1; then
  # The sources that do not compile, with their first errors.
  mapfile -t echecs < <(grep -A1 '^FAILED' "$journal" | grep -oE '\-c [^ ]+\.cpp' | sed "s|^-c $racine/||" | sort -u)
  echo "Ne se compilent pas encore pour Windows (${#echecs[@]} fichiers) :"
  for f in "${echecs[@]}"; do
    echo "  $f"
    grep -E "^$racine/$f:[0-9]+:[0-9]+: (fatal )?error:" "$journal" | sed "s|^$racine/$f:|      |" | head -n 8
  done
  [ ${#echecs[@]} -gt 0 ] || tail -n 30 "$journal"
  exit 1
fi
echo "Vimbalo construit pour Windows : $programme/app/vimbalo.exe"
deploiement="$sortie/deploiement"
rm -rf "$deploiement"
mkdir -p "$deploiement"
cp "$programme/app/vimbalo.exe" "$deploiement/"
rassembler_dll "$deploiement"
# The program's licence beside it, as the Debian package has it in its documentation.
cp LICENSE "$deploiement/LICENCE.txt"
verifier_imports "$deploiement" || {
  echo "La liste des DLL à livrer avec Vimbalo est incomplète." >&2
  exit 1
}
installeur="$sortie/vimbalo-1.3-installation.exe"
windows_installeur "$deploiement" vimbalo.exe "$installeur" "$sortie/vimbalo.ico"
echo "Construit en $(((SECONDS - debut_script) / 60)) min $(((SECONDS - debut_script) % 60)) s."
echo "Cache : $cache ($(du -sh "$cache" | cut -f1))"
[ "$tester" -eq 1 ] || exit 0

# ---- The test: installed, one turn against Linux's, the gate, screenshots ---------------------
debut_test=$SECONDS
linux="$racine/build"
echo "Programme Linux pour la comparaison : $linux (cmake --preset dev)"
{
  [ -f "$linux/CMakeCache.txt" ] || cmake --preset dev
  cmake --build --preset dev --parallel "$jobs" --target vimbalo vimbalo-ecole-exemple tests_e2e_sonde
} >"$sortie/linux.log" 2>&1 || {
  echo "Échec de la construction Linux ; fin du journal ($sortie/linux.log) :" >&2
  tail -n 30 "$sortie/linux.log" >&2
  exit 1
}
artefacts="$sortie/test"
rm -rf "$artefacts"
mkdir -p "$artefacts"
donnees="$artefacts/donnees-windows"
mkdir -p "$donnees"
installer "$installeur" "$donnees" vimbalo.exe
# xdotool types accented names as UTF-8 only in a UTF-8 locale.
LC_ALL=C.UTF-8 bash tests/windows/tour.sh "$linux/app/vimbalo" "$linux/app/vimbalo-ecole-exemple" \
  "$linux/tests/e2e/tests_e2e_sonde" "$entree" "$donnees" "$artefacts" \
  "$(winepath -u "C:\\users\\$(id -un)\\Documents")" || {
  echo "Le tour sous wine a échoué ; captures et journaux : $artefacts" >&2
  exit 1
}
cp "$artefacts/windows-resultats.png" "$artefacts/vimbalo-windows-1024x768.png"
# The same program on a large screen: wine starts again there, its desktop the new screen's size.
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -w
serveur_x 1920x1080
"$wine" start /wait /unix "$entree" >"$artefacts/grand-ecran.log" 2>&1 &
grand=$!
timeout 90 xdotool search --sync --onlyvisible --name '^Vimbalo 1\.3$' >/dev/null || {
  echo "Aucune fenêtre « Vimbalo 1.3 » sous wine à 1920x1080." >&2
  exit 1
}
sleep 2
import -window root "$artefacts/vimbalo-windows-1920x1080.png"
/usr/lib/wine/wineserver -k
wait "$grand" 2>/dev/null || true
desinstaller
[ -f "$donnees/classe.001" ] || {
  echo "La désinstallation a touché au dossier des données." >&2
  exit 1
}
echo "Désinstallé ; le dossier des données est resté."
echo "Captures : $artefacts/vimbalo-windows-1024x768.png, $artefacts/vimbalo-windows-1920x1080.png"
echo "Test sous wine en $((SECONDS - debut_test)) s ; en tout $(((SECONDS - debut_script) / 60)) min $(((SECONDS - debut_script) % 60)) s."
