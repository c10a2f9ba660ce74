#!/usr/bin/env bash
# «Importer des élèves»: a teacher's list of 28 first names, saved by a spreadsheet as
# Windows-1252 text with semicolons, is chosen in the standard file dialog (it opens on the
# documents folder: typing the file's name alone finds it), previewed, added; back on the play
# screen the class shows the 28 names after its own pupil.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
printf 'zz\r\nLéa,,1,0,0,0,0,0,0\r\n' | iconv -f UTF-8 -t WINDOWS-1252 >"$DATA/classe.001"
# The documents folder of a home of its own.
export HOME
HOME=$(mktemp -d)
trap 'rm -rf "$DATA" "$HOME"' EXIT
mkdir -p "$HOME/Documents"
prenoms=(Adam Alice Anaïs Arthur Chloé Clément Emma Ethan Gabin Inès Jade Jules Léna Liam Lina
  Louis Lucas Manon Maël Nathan Noah Océane Rose Sacha Théo Zoé Paul Mila)
{
  printf 'Nom;Prénom;Niveau\r\n'
  for i in $(seq 0 27); do printf 'Famille%d;%s;%d\r\n' "$i" "${prenoms[$i]}" $((i % 4 + 1)); done
} | iconv -f UTF-8 -t WINDOWS-1252 >"$HOME/Documents/eleves-cm1.csv"

locate_play_then_gestion "Emaitre" "Bimporter Bretour"
start_program
click Emaitre
wait_window gestion
GESTION=$WID
click Bimporter
dialogue=$(find_window '^Importer des élèves$' 20) || fail "pas de sélecteur de fichier"
# A key or a text typed before the window has the focus is lost on a busy machine: each step is
# tried again while the window it should have led to has not come.
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
xdotool windowfocus --sync "$dialogue" 2>/dev/null || true
sleep 0.5
screenshot import-selecteur
apercu=
for essai in 1 2 3; do
  xdotool windowfocus --sync "$dialogue" 2>/dev/null || true
  sleep 0.3
  xdotool key ctrl+a
  xdotool type --delay 40 'eleves-cm1.csv'
  sleep 0.3
  xdotool key Return
  apercu=$(find_window '^Élèves à importer$' 8) && break
  viewable "$dialogue" || break
done
[ -n "$apercu" ] || fail "pas d'aperçu"
sleep 0.5
screenshot import-apercu
# Nothing is written before the teacher confirms.
[ "$(wc -l <"$DATA/classe.001")" = 2 ] || fail "écrit avant « Ajouter »: $(cat "$DATA/classe.001")"
boite=
for essai in 1 2 3; do
  xdotool windowfocus --sync "$apercu" 2>/dev/null || true
  sleep 0.3
  xdotool key Return
  boite=$(attention_box 8) &&
    break
  viewable "$apercu" || break
done
[ -n "$boite" ] || fail "pas de message après l'ajout"
sleep 0.3
screenshot import-ajoutes
close_box "$boite"
[ "$(wc -l <"$DATA/classe.001")" = 30 ] || fail "liste: $(cat "$DATA/classe.001")"
for i in 0 13 27; do
  [ "$(roster_field "$DATA/classe.001" $((i + 2)) 1 | iconv -f WINDOWS-1252 -t UTF-8)" = \
    "${prenoms[$i]}" ] || fail "élève $((i + 2)): $(sed -n "$((i + 3))p" "$DATA/classe.001")"
  [ "$(roster_field "$DATA/classe.001" $((i + 2)) 3)" = $((i % 4 + 1)) ] ||
    fail "niveau de l'élève $((i + 2))"
done

wait_window gestion
click Bretour
wait_window jeu
# Where the play screen now puts the class and its 29th pupil, from the files as they are.
locate Eclasses_1 Eprenoms_29 Equitter
click Eclasses_1
sleep 0.5
screenshot import-ecran-de-jeu
# The last name of the file is on the play screen, where a pupil clicks it.
click Eprenoms_29
screenshot import-eleve-29
click Equitter
expect_gone
echo "import: 1 passed, 0 failed"
