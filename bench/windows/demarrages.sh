#!/usr/bin/env bash
# Start-up of the Windows program under wine, to its first frame, against the small Qt window of
# tests/windows built the same way (same compiler, same Qt for Windows, the same DLLs beside it),
# in the same run: each run starts Vimbalo on the sample school, then the small window, on one X
# server (Xvfb) and one wine server kept running, and takes the time from the start to the
# window's mapping on the X server (Qt maps a window as it shows it, and paints it at once),
# seen from outside by asking the X server every 10 ms. Prints the median and range of the
# times and of their ratios.
#   bench/windows/demarrages.sh [runs]
# Needs scripts/windows.sh run first: build-windows/deploiement (Vimbalo with its DLLs),
# build-windows/essais/deploiement (the small window with the same DLLs), build/app (the sample
# school's writer, from cmake --preset dev), and the wine prefix of the cache.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-11}
racine=$PWD
. scripts/windows_outils.sh
programme=$racine/build-windows/deploiement
essai=$racine/build-windows/essais/deploiement
exemple=$racine/build/app/vimbalo-ecole-exemple
for f in "$programme/vimbalo.exe" "$essai/fenetre_essai.exe" "$exemple"; do
  [ -e "$f" ] || {
    echo "Il manque $f : lancez d'abord scripts/windows.sh (et cmake --preset dev)." >&2
    exit 1
  }
done
windows_wine_environnement "$cache/wine-programme"
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
windows_wine_preparer

travail=$(mktemp -d)
exec 5<> <(:)
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -rf "$travail"' EXIT
read -r -t 10 numero <&5 || {
  echo "Le serveur X (Xvfb) n'a pas démarré." >&2
  exit 1
}
export DISPLAY=:$numero
# One wine server for the whole run: neither start pays for it.
/usr/lib/wine/wineserver -p

# Microseconds from the start of the command to its window's mapping; the program is ended then.
# usage: demarrage TITLE FOLDER COMMAND...
demarrage() {
  local titre=$1 dossier=$2 t0 t1 pid
  shift 2
  t0=$(date +%s%N)
  (cd "$dossier" && exec "$@") >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "$titre" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || {
      echo "Le programme s'est arrêté avant d'afficher « $titre »." >&2
      exit 1
    }
    sleep 0.01
  done
  t1=$(date +%s%N)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # The next start finds no window of this one.
  while xdotool search --onlyvisible --name "$titre" >/dev/null 2>&1; do sleep 0.05; done
  echo $(((t1 - t0) / 1000))
}

donnees=$travail/donnees
mkdir -p "$donnees"
(cd "$donnees" && "$exemple")
dossier_windows=$("$wine" winepath -w "$donnees" 2>/dev/null | tr -d '\r')
vimbalo() { demarrage '^Vimbalo 1\.3$' "$programme" "$wine" vimbalo.exe "$dossier_windows"; }
fenetre() { demarrage '^Vimbalo — essai Windows$' "$essai" "$wine" fenetre_essai.exe; }
# The disk caches filled for both.
vimbalo >/dev/null
fenetre >/dev/null
: >"$travail/temps"
for _ in $(seq 1 "$runs"); do
  echo "$(vimbalo) $(fenetre)" >>"$travail/temps"
done
stats() { sort -n | awk '{ x[NR] = $1 } END { printf "%.0f %.0f %.0f", x[int((NR + 1) / 2)], x[1], x[NR] }'; }
stats2() { sort -n | awk '{ x[NR] = $1 } END { printf "%.2f %.2f %.2f", x[int((NR + 1) / 2)], x[1], x[NR] }'; }
set -- $(awk '{ print $1 / 1000 }' "$travail/temps" | stats) \
  $(awk '{ print $2 / 1000 }' "$travail/temps" | stats) \
  $(awk '{ printf "%f\n", $1 / $2 }' "$travail/temps" | stats2)
echo "démarrage sous wine jusqu'à la première image, $runs démarrages : $1 ms ($2–$3)," \
  "petite fenêtre Qt $4 ms ($5–$6), rapport $7 ($8–$9)"
