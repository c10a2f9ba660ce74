#!/usr/bin/env bash
# "Résultats élèves" on the administration screen opens the class statistics over it; each of
# the three views is drawn in turn; "Exporter" writes the class's figures as a CSV file and
# "Imprimer" with no printer writes the page as a PDF (the class, the view and the date above the
# chart, none of the window's controls), both into the documents folder, each saying where;
# "Retour" closes the statistics and the administration screen goes on.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
# Class 1 with figures: two games played by most, a pupil who never played, nobody at level 4,
# averages of 42 s and 65 s; the figures as the play screen writes them (a blank before each
# number), the levels as the administration screen does, which rewrites the level it shows.
{
  printf 'zz\r\n'
  printf '%s\r\n' \
    'Léa,,1, 4, 2, 75, 42, 12, 65' \
    'Hugo,,1, 2, 0, 50, 84, 0, 0' \
    'Chloé,,2, 3, 5, 100, 65, 20, 130' \
    'Nathan,,1,0,0,0,0,0,0' \
    'Inès,,3, 1, 1, 90, 30, 8, 20' \
    'Zoé,,2, 6, 3, 88, 51, 15, 75'
} | iconv -f UTF-8 -t WINDOWS-1252 >"$DATA/classe.001"
cp "$DATA/classe.001" "$ART/classe.001"

no_printer

locate_play_then_gestion "Emaitre Equitter" \
  "Bstat Fstats:O100 Fstats:Omulti Fstats:Oparties Fstats:Bexporter Fstats:Bprint Fstats:Bquitter Bretour"

start_program
click Emaitre
wait_window gestion
GESTION=$WID
screenshot statistiques-gestion
click Bstat

open_statistics "$GESTION"
sleep 0.5
screenshot statistiques-ouverte
# The class was saved by "Résultats élèves", as it stood.
cmp -s "$DATA/classe.001" "$ART/classe.001" ||
  fail "la liste de la classe a changé: $(iconv -f WINDOWS-1252 -t UTF-8 "$DATA/classe.001")"

for vue in O100 Omulti Oparties; do
  click_fstats "$vue"
  screenshot "statistiques-$vue"
done
# Back to the first view, which is the one exported and printed.
click_fstats O100
screenshot statistiques-O100-encore
cmp -s "$ART/statistiques-O100.png" "$ART/statistiques-O100-encore.png" ||
  fail "la vue « 100 % » n'est plus la même après les deux autres"

click_fstats Bexporter
box=$(new_window "$GESTION" "$FID") || fail "pas de message après Exporter"
sleep 0.3
screenshot statistiques-export-message
close_box "$box"
saved_document csv "Vimbalo classe CE1 de Mme Lefèvre"
csv=$SAVED
cp "$csv" "$ART/classe.csv"
[ "$(head -c 3 "$csv" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "le CSV n'a pas de BOM"
want=$(printf '%s\n' \
  'Niveau;Prénom;Parties au 100 %;Réussite moyenne au 100 % (%);Temps moyen au 100 % (s);Parties au Multi Maxi;Multiplications moyennes au Multi Maxi;Temps moyen au Multi Maxi (s)' \
  '1;Léa;4;75;42;2;12;65' \
  '1;Hugo;2;50;84;0;0;0' \
  '1;Nathan;0;0;0;0;0;0' \
  '2;Chloé;3;100;65;5;20;130' \
  '2;Zoé;6;88;51;3;15;75' \
  '3;Inès;1;90;30;1;8;20' \
  '' \
  'Moyenne niveau 1;;3;62;63;2;12;65' \
  'Moyenne niveau 2;;4;94;58;4;18;102' \
  'Moyenne niveau 3;;1;90;30;1;8;20' \
  'Moyenne niveau 4;;0;0;0;0;0;0' \
  'Moyenne classe;;3;81;54;3;14;72')
got=$(tail -c +4 "$csv" | sed 's/\r$//')
[ "$got" = "$want" ] || fail "contenu du CSV: $(diff <(echo "$want") <(echo "$got"))"
[ "$(grep -c $'\r$' "$csv")" -eq "$(wc -l <"$csv")" ] || fail "le CSV n'a pas de fins CR LF"

click_fstats Bprint
saved_pdf "Vimbalo statistiques CE1 de Mme Lefèvre" statistiques-pdf-message
text=$PDF_TEXT
grep -q "Résultats de la classe au 100%" <<<"$text" || fail "titre absent du PDF: $text"
for prenom in Léa Hugo Nathan Chloé Zoé Inès; do
  grep -qw "$prenom" <<<"$text" || fail "$prenom manque au PDF: $text"
done
# Rows by level, then roster order.
order=$(grep -oE 'Léa|Hugo|Nathan|Chloé|Zoé|Inès' <<<"$text" | tr '\n' ' ')
[ "$order" = "Léa Hugo Nathan Chloé Zoé Inès " ] || fail "ordre des lignes: $order"
# The text of the page loses the blank before each number: its blanks are squeezed.
flat=$(tr -s ' ' <<<"$text" | sed 's/^ //')
for ligne in "1 Léa 75 0' 42" "1 Hugo 50 1' 24" "1 Nathan 0 0' 0" "2 Chloé 100 1' 5" \
  "2 Zoé 88 0' 51" "3 Inès 90 0' 30" "moyenne niveau 1 : 62%" "moyenne niveau 4 : 0%" \
  "moyenne classe : 81%" "moyenne niveau 1 : 1' 3''" "moyenne niveau 2 : 0' 58''" \
  "moyenne classe : 0' 54''"; do
  grep -qE -- "^$ligne( |\$)" <<<"$flat" || fail "« $ligne » absent du PDF: $text"
done
# Who, which view and when: the class's name and today's date head the page.
mois=(janvier février mars avril mai juin juillet août septembre octobre novembre décembre)
aujourdhui="$(date +%-d) ${mois[$(($(date +%-m) - 1))]} $(date +%Y)"
grep -q "Classe : CE1 de Mme Lefèvre" <<<"$text" || fail "le nom de la classe manque à la page: $text"
grep -q "Vue : Résultats de la classe au 100%" <<<"$text" || fail "la vue manque à la page: $text"
grep -qE "Imprimé le [a-z]+ $aujourdhui à " <<<"$text" || fail "la date ($aujourdhui) manque à la page: $text"
# None of the window's controls: its buttons, the frame of the views and its option buttons.
for controle in Imprimer Exporter Retour "Méthode de tri" "100 %" "Multi Maxi" "Nombre de parties"; do
  ! grep -q "$controle" <<<"$text" || fail "« $controle » est sur la page"
done

# The buttons are back: "Retour" closes the statistics and the administration screen stays.
screenshot statistiques-apres-impression
click_fstats Bquitter
sleep 0.5
kill -0 "$PID" 2>/dev/null || fail "Vimbalo s'est arrêté avec la fenêtre des statistiques"
[ "$(visible_windows)" = "$GESTION" ] || fail "fenêtres visibles: $(visible_windows)"
screenshot statistiques-retour
wait_window gestion
click Bretour
wait_window jeu
click Equitter
expect_gone
echo "statistiques: 1 passed, 0 failed"
