#!/usr/bin/env bash
# Under an X server: a data folder that cannot be created is named in a message box, and the
# program ends with status 1 once it is closed, having written nothing.
# usage: dossier_refuse.sh VIMBALO ARTEFACTS
set -euo pipefail
bin=$1
art=$2
mkdir -p "$art"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "ÉCHEC: $*" >&2
  exit 1
}

printf 'x' >"$tmp/fichier"
dossier=$tmp/fichier/ecole
env -u QT_QPA_PLATFORM "$bin" "$dossier" >"$tmp/sortie" 2>"$tmp/erreur" &
pid=$!
boite=$(timeout 30 xdotool search --sync --onlyvisible --name '^Attention !$' | head -n 1) ||
  fail "pas de message « Attention ! »"
sleep 1
import -window root "$art/dossier-refuse.png"
xdotool windowfocus --sync "$boite" 2>/dev/null || true
xdotool key Return
set +e
wait "$pid"
rc=$?
set -e
[ $rc -eq 1 ] || fail "statut $rc au lieu de 1"
grep -qF "ne peut pas être créé" "$tmp/erreur" || fail "message: $(cat "$tmp/erreur")"
grep -qxF "$dossier" "$tmp/erreur" || fail "le dossier n'est pas nommé: $(cat "$tmp/erreur")"
[ "$(cat "$tmp/fichier")" = "x" ] || fail "le fichier a changé"
echo "dossier_refuse: 1 passed, 0 failed"
