#!/usr/bin/env bash
# «Nouvelle année» then a class deleted and brought back, on the real program: the question
# answered Oui, the class's files archived and its statistics at 0; the class deleted, then
# chosen in «Restaurer une classe...», back under number 2 with its name and its pupils.
. "$(dirname "$0")/lib.sh"

answer() {
  local title=$1 answer=$2 box
  box=$(find_window "^${title}\$" 20) ||
    fail "pas de fenêtre « $title »"
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  sleep 0.3
  [ -z "${3:-}" ] || screenshot "$3"
  xdotool key "$answer"
  for _ in $(seq 1 50); do
    xwininfo -id "$box" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.1
  done
  fail "la fenêtre « $title » ne se ferme pas"
}

(cd "$DATA" && "$EXEMPLE")
printf 'zz\r\nLéa,secret,2,3,2,80,30,7,40\r\nHugo,,1,1,0,100,25,0,0\r\n' |
  iconv -f UTF-8 -t WINDOWS-1252 >"$DATA/classe.001"
avant=$(cat "$DATA/classe.001")

locate_play_then_gestion "Emaitre Equitter" "Bnouvelle_annee Bsupprimer2 Brestaurer Bretour"
start_program
click Emaitre
wait_window gestion

click Bnouvelle_annee
answer 'Attention !' alt+o annee-question
answer 'Attention !' Return annee-faite
[ "$(tr -d '\r' <"$DATA/classe.001" | iconv -f WINDOWS-1252 -t UTF-8)" = \
  "$(printf 'zz\nLéa,secret,2,0,0,0,0,0,0\nHugo,,1,0,0,0,0,0,0')" ] ||
  fail "nouvelle année: $(cat "$DATA/classe.001")"
archive=$(find "$DATA/archives" -mindepth 1 -maxdepth 1 -type d | head -n 1)
[ -n "$archive" ] || fail "pas d'archive"
case "$(basename "$archive")" in
  20[0-9][0-9]-[01][0-9]-[0-3][0-9]" CE1 de Mme Lef"*) ;;
  *) fail "nom d'archive: $(basename "$archive")" ;;
esac
[ "$(cat "$archive/classe.001")" = "$avant" ] || fail "archive: $(cat "$archive/classe.001")"
apres=$(cat "$DATA/classe.001")

click Bsupprimer2
answer 'Attention !' alt+o
[ "$(tr -d '\r' <"$DATA/classes")" = "CM1 de M. Garnier" ] || fail "classes: $(cat "$DATA/classes")"

wait_window gestion
click Brestaurer
answer 'Restaurer une classe' Return restauration-choix
answer 'Attention !' Return restauration-faite
# The question of a class change: Annuler changes class without saving the one left.
answer 'Attention !' Escape
[ "$(tr -d '\r' <"$DATA/classes" | iconv -f WINDOWS-1252 -t UTF-8)" = \
  "$(printf 'CM1 de M. Garnier\nCE1 de Mme Lefèvre')" ] || fail "classes: $(cat "$DATA/classes")"
[ "$(cat "$DATA/classe.002")" = "$apres" ] || fail "classe restaurée: $(cat "$DATA/classe.002")"
wait_window gestion
screenshot restauration-classe-montree

click Bretour
wait_window jeu
click Equitter
expect_gone
echo "annee: 1 passed, 0 failed"
