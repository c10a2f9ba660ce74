#!/usr/bin/env bash
# Under an X server: the installed program, started from another folder on an account that has
# never run it, creates ~/.local/share/vimbalo with the one-byte class list and welcomes the
# teacher: the first-run box "Attention !" over the administration screen. OK closes the box and
# leaves the administration screen open for the first class.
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
boite=$(timeout 30 xdotool search --all --sync --onlyvisible --pid "$pid" --name '^Attention !$' |
  head -n 1) || fail "pas de message de bienvenue ($(cat "$capture.log"))"
# Behind it one window, the administration screen: its proportions, 824 by 669 pixels at any
# scale, not those of the play screen (1024 by 768).
ecrans=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Vimbalo 1\.3$' || true)
[ "$(wc -w <<<"$ecrans")" -eq 1 ] || fail "fenêtres « Vimbalo 1.3 » derrière la bienvenue: $ecrans"
eval "$(xdotool getwindowgeometry --shell "$ecrans")"
echo "$WIDTH x $HEIGHT" >"$capture.geometrie.txt"
ecart=$((WIDTH * 669 - HEIGHT * 824))
[ "${ecart#-}" -le $((HEIGHT * 824 / 50)) ] ||
  fail "la fenêtre derrière la bienvenue n'est pas l'écran de gestion: $WIDTH x $HEIGHT"
xdotool getwindowname "$boite" >"$capture.titre.txt"
# Give the windows the time to paint before the picture.
sleep 1
import -window root "$capture.png"

dossier=$HOME/.local/share/vimbalo
[ -d "$dossier" ] || fail "$dossier n'a pas été créé"
[ "$(ls -A "$dossier")" = "classes" ] || fail "contenu de $dossier: $(ls -A "$dossier")"
[ "$(stat -c %s "$dossier/classes")" -eq 1 ] || fail "la liste des classes ne fait pas un octet"

# OK: the box goes, the administration screen stays, waiting for the first class.
xdotool windowfocus --sync "$boite" 2>/dev/null || true
sleep 0.3
xdotool key Return
for _ in $(seq 1 50); do
  xdotool search --all --onlyvisible --pid "$pid" --name '^Attention !$' >/dev/null 2>&1 || break
  sleep 0.1
done
! xdotool search --all --onlyvisible --pid "$pid" --name '^Attention !$' >/dev/null 2>&1 ||
  fail "la boîte de bienvenue ne se ferme pas"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "Vimbalo s'est terminé après la bienvenue"
[ "$(xdotool search --all --onlyvisible --pid "$pid" --name '^Vimbalo 1\.3$')" = "$ecrans" ] ||
  fail "l'écran de gestion n'est plus là après la bienvenue"
import -window root "$capture-apres-bienvenue.png"
[ "$(stat -c %s "$dossier/classes")" -eq 1 ] || fail "la bienvenue a écrit la liste des classes"
