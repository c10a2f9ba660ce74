#!/usr/bin/env bash
# «L'épreuve» on the real windows: the teacher sets a check of 25 questions without pause and
# opens it on the administration screen; Léa finds «L'épreuve» on the game choice and answers
# its questions right on the keypad; «Imprimer l'épreuve» on the class statistics, with no
# printer, writes the class sheet as a PDF that holds her score and today's date. Her roster
# line and the podiums do not change.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
no_printer
# The probe finds the fourth choice only while a check is open: one is open in its copy alone.
printf 'Vimbalo epreuve 1\r\nouverture,2026-01-01 08:00:00,2,6,0,7,7x7 8x7,ouverte\r\n' \
  >"$DATA/epreuve.001"
locate_play_then_gestion "Eclasses_1 Eprenoms_1 Eepreuveclick Emaitre" \
  "Tepreuve_pause Bepreuve Bstat Fstats:Bepreuve Bretour"
rm "$DATA/epreuve.001"

start_program
click Emaitre
wait_window gestion
GESTION=$WID
# A key that is not a digit empties a number field, then the keypad types: no pause.
click Tepreuve_pause
key End
key KP_0
click Bepreuve
box=$(attention_box 10) || fail "pas de message à l'ouverture de l'épreuve"
screenshot epreuve-ouverte
close_box "$box"
ouverture=$(sed -n 2p "$DATA/epreuve.001" | tr -d '\r')
case "$ouverture" in
  ouverture,*,25,6,0,23456789,*,ouverte) ;;
  *) fail "épreuve ouverte: $ouverture" ;;
esac
click Bretour
wait_window jeu

click Eclasses_1
click Eprenoms_1
screenshot epreuve-choix
# As they stand once the class is loaded on the play screen.
roster_avant=$(md5sum <"$DATA/classe.001")
podium_avant=$(md5sum "$DATA"/record?.001 2>/dev/null || echo absent)
click Eepreuveclick
screenshot epreuve-pret
key Return
for q in $(cut -d, -f7 <<<"$ouverture"); do
  p=$((${q%x*} * ${q#*x}))
  touches=()
  for ((i = 0; i < ${#p}; i++)); do touches+=("KP_${p:i:1}"); done
  key "${touches[@]}" Return
done
ligne=""
for _ in $(seq 1 50); do
  ligne=$(LC_ALL=C grep -a ',fini,' "$DATA/epreuve.001" | tr -d '\r' || true)
  [ -n "$ligne" ] && break
  sleep 0.1
done
[ -n "$ligne" ] || fail "l'épreuve de Léa n'est pas enregistrée: $(cat "$DATA/epreuve.001")"
screenshot epreuve-finie
[ "$(md5sum <"$DATA/classe.001")" = "$roster_avant" ] || fail "la liste de la classe a changé"
[ "$(md5sum "$DATA"/record?.001 2>/dev/null || echo absent)" = "$podium_avant" ] || fail "podium changé"

click Emaitre
wait_window gestion
GESTION=$WID
click Bstat
open_statistics "$GESTION"
sleep 0.5
click_fstats Bepreuve
saved_pdf "Vimbalo épreuve CE1 de Mme Lefèvre" epreuve-pdf
aujourd_hui=$(date +%d/%m/%Y)
grep -q "Léa *25/25" <<<"$PDF_TEXT" || fail "le score de Léa n'est pas sur la feuille: $PDF_TEXT"
grep -q "$aujourd_hui" <<<"$PDF_TEXT" || fail "la date du jour n'est pas sur la feuille: $PDF_TEXT"
grep -q "Médiane de la classe *25" <<<"$PDF_TEXT" || fail "médiane: $PDF_TEXT"
