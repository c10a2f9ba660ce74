#!/usr/bin/env bash
# Under an X server: the installed program, started from another folder on an account that has
# never run it, creates ~/.local/share/vimbalo with the one-byte class list and opens a window.
# usage: premier_demarrage.sh VIMBALO CAPTURE (HOME is the empty account)
set -euo pipefail
bin=$1
capture=$2

fail() {
  echo "ÉCHEC: $*" >&2
  exit 1
}

cd /
env -u XDG_DATA_HOME -u VIMBALO_DOSSIER -u QT_QPA_PLATFORM "$bin" >"$capture.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
fenetre=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) ||
  fail "aucune fenêtre de Vimbalo ($(cat "$capture.log"))"
xdotool getwindowname "$fenetre" >"$capture.titre.txt"
# Give the window the time to paint before the picture.
sleep 1
import -window root "$capture.png"

dossier=$HOME/.local/share/vimbalo
[ -d "$dossier" ] || fail "$dossier n'a pas été créé"
[ "$(ls -A "$dossier")" = "classes" ] || fail "contenu de $dossier: $(ls -A "$dossier")"
[ "$(stat -c %s "$dossier/classes")" -eq 1 ] || fail "la liste des classes ne fait pas un octet"
kill -0 "$pid" 2>/dev/null || fail "Vimbalo s'est terminé"
