#!/usr/bin/env bash
# Builds for Windows on a Debian machine, with Debian's mingw-w64 cross compiler.
#
# Installs what it needs with apt-get, then builds once, into a cache folder outside the checkout:
#   - Qt for Windows, from Debian's own qt6-base source package (the same version as the Qt of
#     this machine, which serves as the host Qt for moc, rcc and uic);
#   - GoogleTest for Windows, from Debian's googletest source package (/usr/src/googletest).
# Both are reused while the source version and the options are the same. Then it builds a small
# Qt Widgets program and a small GoogleTest program for Windows (tests/windows), gathers beside
# them the DLLs they need, and runs them under wine with Xvfb (a screenshot of the window is left
# in the build folder).
#
#   scripts/windows.sh             all of the above
#   scripts/windows.sh --donnees   then also cross-builds the whole program, and lists the source
#                                  files that do not compile for Windows yet (exit code 1 if any)
#
# Variables: VIMBALO_CACHE_WINDOWS (the cache, default ~/.cache/vimbalo), VIMBALO_QT_WINDOWS
# (where Qt for Windows goes), VIMBALO_JOBS (parallel jobs, default the cores, at most 8).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/environnement.sh
vimbalo_locale
racine=$PWD

essai_donnees=0
for a in "$@"; do
  case "$a" in
    --donnees) essai_donnees=1 ;;
    *)
      echo "Option inconnue : $a (connue : --donnees)" >&2
      exit 2
      ;;
  esac
done

. scripts/windows_outils.sh

# ---- Packages ---------------------------------------------------------------------------------
scripts/install-deps.sh
paquets=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 nsis googletest dpkg-dev xz-utils
  cmake ninja-build perl python3 xvfb xauth xdotool imagemagick qt6-base-dev qt6-base-dev-tools)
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
# windeployqt does not run cross: the list is kept here, and checked below, first by the imports
# of every file gathered, then by running under wine with nothing else on the DLL path.
windows_runtime_mingw
dll_qt=(bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6PrintSupport.dll
  plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll)

# Copies the DLLs and plugins into the folder of the program(s), as an installer would lay them.
rassembler_dll() {
  local cible=$1 f
  for f in "${dll_qt[@]}"; do
    case "$f" in
      plugins/*) mkdir -p "$cible/$(dirname "${f#plugins/}")" && cp "$qt/$f" "$cible/${f#plugins/}" ;;
      *) cp "$qt/$f" "$cible/" ;;
    esac
  done
  cp "${dll_mingw[@]}" "$cible/"
}

# ---- The proof under wine ---------------------------------------------------------------------
sortie="$racine/build-windows"
essais="$sortie/essais"
options_cmake=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$chaine" -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_PREFIX_PATH="$qt;$gtest" -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake")
echo "Construction des programmes d'essai pour Windows dans $essais"
mkdir -p "$sortie"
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

windows_wine_environnement
exec 5<> <(:)
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
arreter() {
  WINEPREFIX="$cache/wine" /usr/lib/wine/wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap arreter EXIT
read -r -t 10 numero <&5 || {
  echo "Le serveur X (Xvfb) n'a pas démarré." >&2
  exit 1
}
export DISPLAY=:$numero
windows_wine_preparer

echo "GoogleTest sous wine :"
(cd "$deploiement" && "$wine" essai_gtest.exe) || {
  echo "Les essais GoogleTest ont échoué sous wine." >&2
  exit 1
}

echo "Fenêtre Qt sous wine :"
rm -f "$deploiement/sortie.txt"
(cd "$deploiement" && exec "$wine" fenetre_essai.exe) >"$essais/fenetre_essai.log" 2>&1 &
fenetre=$!
fen=$(timeout 60 xdotool search --sync --onlyvisible --name 'Vimbalo — essai Windows' | head -n 1) || {
  echo "Aucune fenêtre « Vimbalo — essai Windows » sous wine ; journal : $essais/fenetre_essai.log" >&2
  exit 1
}
xdotool windowfocus --sync "$fen" 2>/dev/null || true
sleep 1
xdotool type --delay 100 "56"
sleep 1
import -window root "$essais/fenetre_essai-1024x768.png"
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
tr -d '\r' <"$deploiement/sortie.txt" >"$essais/sortie.txt" 2>/dev/null || true
# The platform and the style are plugins: both found beside the program, from the list above.
grep -qx 'saisie=56' "$essais/sortie.txt" && grep -qx 'plateforme=windows' "$essais/sortie.txt" &&
  grep -qx 'style=windowsvista' "$essais/sortie.txt" || {
  echo "La fenêtre d'essai n'a pas reçu la saisie, ou n'a pas trouvé ses modules Qt (plateforme, style) :" >&2
  cat "$essais/sortie.txt" >&2 2>/dev/null || true
  exit 1
}
echo "Fenêtre affichée, saisie reçue ($(tr '\n' ' ' <"$essais/sortie.txt"))."
echo "Capture : $essais/fenetre_essai-1024x768.png"
echo "Cache : $cache ($(du -sh "$cache" | cut -f1))"

# ---- The program itself -----------------------------------------------------------------------
[ "$essai_donnees" -eq 1 ] || exit 0
trap - EXIT
arreter
programme="$sortie/vimbalo"
journal="$sortie/vimbalo.log"
echo "Construction de Vimbalo pour Windows dans $programme (journal : $journal)"
cmake "${options_cmake[@]}" -S . -B "$programme" -DVIMBALO_TESTS=OFF -DVIMBALO_BENCH=OFF \
  >"$journal" 2>&1 || {
  echo "Échec de la configuration ; fin du journal ($journal) :" >&2
  tail -n 40 "$journal" >&2
  exit 1
}
if cmake --build "$programme" --parallel "$jobs" -- -k 0 >>"$journal" 2>&1; then
  echo "Vimbalo se construit pour Windows : $programme/app/vimbalo.exe"
  exit 0
fi
# The sources that do not compile, with their first errors.
mapfile -t echecs < <(grep -A1 '^FAILED' "$journal" | grep -oE '\-c [^ ]+\.cpp' | sed "s|^-c $racine/||" | sort -u)
echo "Ne se compilent pas encore pour Windows (${#echecs[@]} fichiers) :"
for f in "${echecs[@]}"; do
  echo "  $f"
  grep -E "^$racine/$f:[0-9]+:[0-9]+: (fatal )?error:" "$journal" | sed "s|^$racine/$f:|      |" | head -n 8
done
exit 1
