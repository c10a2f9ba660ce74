#!/usr/bin/env bash
# The school register's class-list export (Windows-1252, semicolons, a CE2/CM1 class) gives a
# new class its pupils in one step: the class is named, the box for its first pupil points to
# «Importer des élèves...», the export is chosen in the file dialog, the preview is answered with
# the keyboard alone (Shift+Tab up to the level 2 of CM1, Space, Enter) and the seven pupils are
# in the roster with their levels, the two Lucas told apart by their surnames.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
export HOME
HOME=$(mktemp -d)
trap 'rm -rf "$DATA" "$HOME"' EXIT
mkdir -p "$HOME/Documents"
cp "$(dirname "$0")/../fixtures/import/registre_ce2_cm1.csv" "$HOME/Documents/"

# The probe clicks what it locates: "Nouveau" and "Valider" once the other two are found.
locate_play_then_gestion "Emaitre Equitter" "Bimporter Bretour"
locate --gestion Bnouveau2 Bvalider2
start_program
click Emaitre
wait_window gestion
GESTION=$WID
click Bnouveau2
# "Sauvegarder avant de changer de classe ?": Enter answers Cancel, which writes nothing.
box=$(attention_box) || fail "pas de question avant la nouvelle classe"
close_box "$box"
xdotool windowfocus --sync "$GESTION" 2>/dev/null || true
xdotool type --delay 80 'CE2-CM1'
click Bvalider2
box=$(attention_box) || fail "pas de message pour le premier élève"
sleep 0.3
screenshot import-registre-premier-eleve
close_box "$box"
wait_window gestion
click Bimporter
dialogue=$(find_window '^Importer des élèves$' 20) || fail "pas de sélecteur de fichier"
# A key or a text typed before the window has the focus is lost on a busy machine: each step is
# tried again while the window it should have led to has not come.
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
apercu=
for essai in 1 2 3; do
  xdotool windowfocus --sync "$dialogue" 2>/dev/null || true
  sleep 0.3
  xdotool key ctrl+a
  xdotool type --delay 40 'registre_ce2_cm1.csv'
  sleep 0.3
  xdotool key Return
  apercu=$(find_window '^Élèves à importer$' 8) && break
  viewable "$dialogue" || break
done
[ -n "$apercu" ] || fail "pas d'aperçu"
xdotool windowfocus --sync "$apercu" 2>/dev/null || true
sleep 0.5
screenshot import-registre-apercu
# Nothing is written before the teacher confirms: the new class is not in the list yet.
classes_avant=$(cat "$DATA/classes")
! grep -q 'CE2-CM1' "$DATA/classes" || fail "classe écrite avant « Ajouter »"
# The list of pupils has the focus; above it, the levels of CE2 then of CM1 (1 to 4 each).
for k in shift+Tab shift+Tab shift+Tab space; do
  xdotool key "$k"
  sleep 0.2
done
sleep 0.3
screenshot import-registre-cm1-niveau-2
boite=
for essai in 1 2 3; do
  xdotool windowfocus --sync "$apercu" 2>/dev/null || true
  sleep 0.3
  xdotool key Return
  boite=$(attention_box 8) && break
  viewable "$apercu" || break
done
[ -n "$boite" ] || fail "pas de message après l'ajout"
sleep 0.3
screenshot import-registre-ajoutes
close_box "$boite"
n=$(wc -l <"$DATA/classes")
roster="$DATA/classe.00$((n % 10))"
[ "$(tr -d '\r' <"$DATA/classes" | tail -n 1)" = "CE2-CM1" ] ||
  fail "classe non enregistrée: $(tr -d '\r' <"$DATA/classes")"
[ "$(head -n -1 "$DATA/classes")" = "$classes_avant" ] || fail "liste des classes changée"
attendu=$(printf '%s\n' zz 'Lucas M.,,1,0,0,0,0,0,0' 'Zoé,,1,0,0,0,0,0,0' \
  'Lucas D.,,2,0,0,0,0,0,0' 'Noël,,2,0,0,0,0,0,0' 'N’Golo,,1,0,0,0,0,0,0' \
  'Inès,,2,0,0,0,0,0,0' 'Anaïs,,1,0,0,0,0,0,0')
lu=$(iconv -f WINDOWS-1252 -t UTF-8 <"$roster" | tr -d '\r')
[ "$lu" = "$attendu" ] || fail "liste de la classe: $lu"

wait_window gestion
click Bretour
wait_window jeu
screenshot import-registre-ecran-de-jeu
click Equitter
expect_gone
echo "import_registre: 1 passed, 0 failed"
