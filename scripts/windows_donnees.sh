#!/usr/bin/env bash
# The data layer on Windows, tested here: builds data/ and its tests for Windows with the
# mingw-w64 cross compiler (tests/donnees_windows: no Qt, nothing above data/), runs them under
# wine, then has a Linux program and a Windows program save turns into one data folder at once
# (tests/donnees_windows/partage_linux_windows.sh). Part of scripts/test.sh.
#
# On a fresh machine it installs what it needs with apt-get (the cross compiler, wine, Debian's
# googletest source) and builds GoogleTest for Windows once into the cache
# (scripts/windows_outils.sh); it never builds Qt. Wine runs in a prefix of its own,
# $cache/wine-donnees, made the first time.
#
#   scripts/windows_donnees.sh [LINUX_SAVER]
# LINUX_SAVER: the Linux build's tests_tour_partage (default: build/tests/tests_tour_partage,
# built first if missing). Exit status 1 when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/environnement.sh
vimbalo_locale
racine=$PWD
. scripts/windows_outils.sh

debut=$SECONDS
windows_installer_paquets g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 googletest cmake \
  ninja-build
windows_googletest

sortie="$racine/build-windows/donnees"
journal="$racine/build-windows/donnees.log"
mkdir -p "$racine/build-windows"
echo "Construction des données et de leurs tests pour Windows dans $sortie"
{
  cmake -G Ninja -S tests/donnees_windows -B "$sortie" -DCMAKE_TOOLCHAIN_FILE="$chaine" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$gtest" &&
    cmake --build "$sortie" --parallel "$jobs"
} >"$journal" 2>&1 || {
  echo "Échec de la construction pour Windows ; fin du journal ($journal) :" >&2
  grep -E 'error|Error' "$journal" | head -n 20 >&2 || tail -n 40 "$journal" >&2
  exit 1
}
sed -n 's/^-- \(Tests de tests\/data pour Linux seulement.*\)/\1/p' "$journal"

linux=${1:-$racine/build/tests/tests_tour_partage}
if [ ! -x "$linux" ]; then
  cmake --preset dev >/dev/null && cmake --build --preset dev -j "$jobs" --target tests_tour_partage >/dev/null
fi

windows_wine_environnement "$cache/wine-donnees"
windows_wine_preparer
# Only this script's prefix: its server goes with it.
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT

statut=0
echo "Tests des données sous wine :"
resultat="$sortie/tests_donnees_windows.txt"
if (cd "$sortie" && timeout 900 "$wine" tests_donnees_windows.exe --gtest_brief=1) \
  >"$resultat" 2>&1; then
  tr -d '\r' <"$resultat" | grep -E '^\[ +(PASSED|SKIPPED) +\]|tests? from .* ran' | sed 's/^/  /'
else
  tr -d '\r' <"$resultat" | grep -vE '^\[ +(OK|RUN) +\]' | tail -n 60 >&2
  echo "Des tests des données ont échoué sous wine (journal complet : $resultat)." >&2
  statut=1
fi

tests/donnees_windows/partage_linux_windows.sh "$linux" "$sortie/tests_tour_partage.exe" || statut=1
echo "Données sous Windows (wine) : $((SECONDS - debut)) s."
exit "$statut"
