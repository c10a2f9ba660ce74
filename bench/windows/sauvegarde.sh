#!/usr/bin/env bash
# The end-of-turn save of the Windows program's data layer under wine, beside a floor of the same
# writes with plain Win32 calls, in the same run (bench_sauvegarde_windows.cpp).
#   bench/windows/sauvegarde.sh [rounds] [saves per round]
# Builds the data layer for Windows with mingw-w64 (no Qt) into build-windows/bench/ and runs it
# under wine in the cache's prefix, in a folder of this machine's temporary folder.
set -euo pipefail
cd "$(dirname "$0")/../.."
racine=$PWD
. scripts/windows_outils.sh
sortie=$racine/build-windows/bench
{
  cmake -G Ninja -S bench/windows -B "$sortie" -DCMAKE_TOOLCHAIN_FILE="$chaine" \
    -DCMAKE_BUILD_TYPE=Release &&
    cmake --build "$sortie" --parallel "$jobs"
} >"$sortie.log" 2>&1 || {
  echo "Échec de la construction ; fin du journal ($sortie.log) :" >&2
  tail -n 30 "$sortie.log" >&2
  exit 1
}
windows_wine_environnement "$cache/wine-programme"
windows_wine_preparer
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
(cd "$travail" && "$wine" "$sortie/bench_sauvegarde_windows.exe" "$@") | tr -d '\r'
