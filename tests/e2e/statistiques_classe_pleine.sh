#!/usr/bin/env bash
# A full class of 30 pupils in the class statistics: each view keeps every row inside the window
# (above its buttons), and the page saved by "Imprimer" holds all 30 rows, by level and then in
# roster order.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
prenoms=(Léa Hugo Chloé Nathan Inès Lucas Zoé Théo Manon Jules Camille Louis Anaïs Raphaël Émma
  Noé Jade Gabriel Maëlle Arthur Océane Enzo Clémence Mathis Lou Timothée Agathe Rémi Héloïse
  Joachim)
{
  printf 'zz\r\n'
  for i in $(seq 1 30); do
    printf '%s,,%d, %d, %d, %d, %d, %d, %d\r\n' "${prenoms[$((i - 1))]}" $((i % 4 + 1)) "$i" \
      $((30 - i)) $((i * 3)) $((20 + i * 3)) $((i % 12)) $((10 + i * 4))
  done
} | iconv -f UTF-8 -t WINDOWS-1252 >"$DATA/classe.001"
# The rows expected: level 1 first, each level in roster order.
attendu=$(for l in 1 2 3 4; do
  for i in $(seq 1 30); do
    if [ $((i % 4 + 1)) -eq $l ]; then echo "$l ${prenoms[$((i - 1))]} $i"; fi
  done
done)

no_printer

locate_play_then_gestion "Emaitre Equitter" \
  "Bstat Fstats:O100 Fstats:Omulti Fstats:Oparties Fstats:Bprint Fstats:Bquitter Bretour"

start_program
click Emaitre
wait_window gestion
GESTION=$WID
click Bstat
open_statistics "$GESTION"
sleep 0.5
for vue in O100 Omulti Oparties; do
  click_fstats "$vue"
  screenshot "classe-pleine-$vue"
done

click_fstats Bprint
saved_pdf "Vimbalo statistiques"
text=$PDF_TEXT
grep -q "Fréquentation du logiciel" <<<"$text" || fail "titre absent du PDF: $text"
# Level, first name and turns at "Le 100 %" of each row, in the order of the page.
lignes=$(tr -s ' ' <<<"$text" | sed 's/^ //' | grep -E '^[1-4] [^ ]+ [0-9]+( |$)' | cut -d' ' -f1-3)
[ "$lignes" = "$attendu" ] || fail "lignes de la page: $(diff <(echo "$attendu") <(echo "$lignes"))"

click_fstats Bquitter
sleep 0.5
[ "$(visible_windows)" = "$GESTION" ] || fail "fenêtres visibles: $(visible_windows)"
wait_window gestion
click Bretour
wait_window jeu
click Equitter
expect_gone
echo "statistiques_classe_pleine: 1 passed, 0 failed"
