#!/usr/bin/env bash
# After a real turn, "VOIR TES RESULTATS" opens the pupil's results over the play screen with the
# turn's figures; "IMPRIMER" with no printer writes the page as a PDF into the documents folder
# (the pupil's name and figures, none of the window's two buttons) and says where; "RETOUR AU
# JEU" closes the window and the play screen goes on. Opened again, "CHANGER DE JOUEUR" closes it:
# the next child does not find it over the names.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
# Level 1 of class 1: 3 multiplications, 1 second each (lines 8 and 10 of the options file).
sed -i -e '8s/.*/3\r/' -e '10s/.*/1\r/' "$DATA/options.001"
no_printer

locate Eclasses_1 Eprenoms_1 E100click Estat Feleve:Lprint Feleve:Equitter Equitter Ejoueur
start_program
click Eclasses_1
click Eprenoms_1
click E100click
key Return
wait_field "$DATA/classe.001" 1 4 " 1"
sleep 0.3
click Estat

open_pupil_results
sleep 0.5
screenshot resultats-eleve

click_feleve() {
  read -r x y <<<"${POS[Feleve:$1]}"
  xdotool mousemove --sync "$(awk -v o="$FX" -v p="$x" -v s="$SCALE" 'BEGIN { printf "%d", o + p * s }')" \
    "$(awk -v o="$FY" -v p="$y" -v s="$SCALE" 'BEGIN { printf "%d", o + p * s }')" click 1
  sleep 0.4
}

click_feleve Lprint
saved_pdf "Vimbalo résultats Léa" resultats-pdf-message
text=$PDF_TEXT
grep -q "Léa, voici tes résultats :" <<<"$text" || fail "le prénom manque au PDF: $text"
grep -q "Élève : Léa" <<<"$text" || fail "l'élève manque à l'en-tête: $text"
grep -q "Classe : CE1 de Mme Lefèvre" <<<"$text" || fail "la classe manque à l'en-tête: $text"
grep -q "Imprimé le " <<<"$text" || fail "la date manque à l'en-tête: $text"
# Léa's turn: every multiplication timed out, three seconds in all.
[ "$(grep -cE '0 % en 0 mn +3 s' <<<"$text")" -eq 3 ] || fail "chiffres du tour absents: $text"
[ "$(grep -cE '0 X en 0 mn +0 s' <<<"$text")" -eq 3 ] || fail "lignes Multi Maxi absentes: $text"
! grep -q "IMPRIMER" <<<"$text" || fail "IMPRIMER est sur la page"
! grep -q "RETOUR AU JEU" <<<"$text" || fail "RETOUR AU JEU est sur la page"

# The buttons are back: "RETOUR AU JEU" closes the results and the play screen stays.
click_feleve Equitter
sleep 0.5
kill -0 "$PID" 2>/dev/null || fail "Vimbalo s'est arrêté avec la fenêtre des résultats"
[ "$(xdotool search --onlyvisible --name '^Vimbalo 1\.3$' | wc -l)" -eq 1 ] ||
  fail "la fenêtre des résultats est restée ouverte"
screenshot resultats-retour

click Estat
new_window "$WID" >/dev/null || fail "la fenêtre des résultats ne s'ouvre pas une seconde fois"
click Ejoueur
sleep 0.5
[ "$(visible_windows)" = "$WID" ] || fail "les résultats restent sur la liste des prénoms"
screenshot resultats-changer-de-joueur
click Equitter
expect_gone
echo "resultats: 1 passed, 0 failed"
