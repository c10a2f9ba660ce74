#!/usr/bin/env bash
# Two administration screens on one data folder, on two computers: B deletes a class while A
# edits another one and then saves; A's save keeps the deletion, and every class keeps its own
# pupils under its new number. Then both rename a class at the same time and B creates one while
# A is still open: A's save keeps both the other rename and the new class.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
# A third class, after the two of the sample school: its files move down when class 2 goes.
printf 'zz\r\nPaul,,1,0,0,0,0,0,0\r\nSarah,,2,0,0,0,0,0,0\r\n' >"$DATA/classe.003"
cp "$DATA/options.002" "$DATA/options.003"
printf 'CM2 de Mme Roux\r\n' >>"$DATA/classes"
roster2=$(cat "$DATA/classe.002")

locate_play_then_gestion "Emaitre Equitter" \
  "Lclasse Bvalider2 Bsupprimer2 Bnouveau_eleve Bnouveau2 Bretour"

second_poste
# The one box "Attention !" of the current computer, closed with its default button.
fermer_boite() {
  local box
  box=$(attention_box) ||
    fail "pas de message: $1"
  sleep 0.3
  [ -z "${2:-}" ] || import -window root "$ART/$2.png"
  close_box "$box"
}

# A opens the administration screen on class 1.
export DISPLAY=$DISPLAY_A
start_program
click Emaitre
wait_window gestion
garder A
screenshot deux-gestions-A-ouverte

# B too: class 1 is open on A, B shows it read only and says so; B picks class 2.
export DISPLAY=$DISPLAY_B
start_program
click Emaitre
# Said while the screen opens, before it shows.
fermer_boite "classe 1 occupée" deux-gestions-B-lecture-seule
wait_window gestion
garder B
screenshot deux-gestions-B-ouverte
click Lclasse
# Down opens the list on the class shown, Down again moves to the next, Enter chooses it.
key Down
key Down
key Return
sleep 0.5
# B deletes class 2: Yes is not the default button of the question.
click Bsupprimer2
box=$(attention_box) ||
  fail "pas de question avant la suppression"
xdotool windowfocus --sync "$box" 2>/dev/null || true
sleep 0.3
import -window root "$ART/deux-gestions-B-question.png"
xdotool key Tab space
sleep 0.5
# Back on class 1, still open on A: said again.
fermer_boite "classe 1 occupée après la suppression" deux-gestions-B-apres-suppression
classes=$(tr -d '\r' <"$DATA/classes")
[ "$classes" = "$(printf 'CE1 de Mme Lef\xe8vre\nCM2 de Mme Roux')" ] ||
  fail "liste après la suppression: $classes"
[ "$(cat "$DATA/classe.002.supprimee")" = "$roster2" ] || fail "classe 2 pas mise de côté"
grep -q '^Paul,' "$DATA/classe.002" || fail "classe 3 pas renumérotée: $(cat "$DATA/classe.002")"

# A, which still shows three classes, adds a pupil to class 1 and goes back to the game.
poste A
click Bnouveau_eleve
xdotool type --delay 80 'Yanis'
key Return
screenshot deux-gestions-A-eleve-ajoute
click Bretour
wait_window jeu
screenshot deux-gestions-A-retour-au-jeu
classes=$(tr -d '\r' <"$DATA/classes")
[ "$classes" = "$(printf 'CE1 de Mme Lef\xe8vre\nCM2 de Mme Roux')" ] ||
  fail "la sauvegarde de A a réécrit la liste: $classes"
grep -q '^Yanis,' "$DATA/classe.001" || fail "élève de A perdu: $(cat "$DATA/classe.001")"
grep -q '^Paul,' "$DATA/classe.002" || fail "classe 2 abîmée: $(cat "$DATA/classe.002")"
[ ! -e "$DATA/classe.003" ] || fail "classe 3 recréée: $(cat "$DATA/classe.003")"
[ ! -e "$DATA/.journal_classes" ] || fail "journal resté dans le dossier"
leftovers=$(cd "$DATA" && ls -A | grep -E '\.tmp$|deplacement' || true)
[ -z "$leftovers" ] || fail "fichiers restés: $leftovers"


# Both rename a class at the same time: A class 1, B class 2 (picked from class 1, still open on
# A).
click Emaitre
wait_window gestion
garder A
poste B
click Lclasse
# Down opens the list on the class shown, Down again moves to the next, Enter chooses it.
key Down
key Down
key Return
sleep 0.5
renommer() {
  click Lclasse
  key ctrl+a
  xdotool type --delay 80 "$1"
  click Bvalider2
}
renommer 'CM2 bis'
poste A
renommer 'CE1 bis'
# B saves its class (Yes to the question of "Nouveau") and creates a class with one pupil.
poste B
click Bnouveau2
box=$(attention_box) ||
  fail "pas de question avant la nouvelle classe"
xdotool windowfocus --sync "$box" 2>/dev/null || true
sleep 0.3
xdotool key alt+o
sleep 0.5
[ "$(sed -n 2p "$DATA/classes" | tr -d '\r')" = "CM2 bis" ] ||
  fail "renommage de B non enregistré: $(tr -d '\r' <"$DATA/classes")"
xdotool type --delay 80 'CP neuf'
click Bvalider2
fermer_boite "premier élève"
poste B
click Bnouveau_eleve
xdotool type --delay 80 'Jules'
key Return
fermer_boite "classe créée" deux-gestions-B-classe-creee
poste B
click Bretour
wait_window jeu
garder B
[ "$(tr -d '\r' <"$DATA/classes")" = "$(printf 'CE1 de Mme Lef\xe8vre\nCM2 bis\nCP neuf')" ] ||
  fail "liste après la création: $(tr -d '\r' <"$DATA/classes")"
# A, open all along on its class renamed, saves last.
poste A
click Bretour
wait_window jeu
screenshot deux-gestions-A-retour-apres-les-noms
[ "$(tr -d '\r' <"$DATA/classes")" = "$(printf 'CE1 bis\nCM2 bis\nCP neuf')" ] ||
  fail "liste après la sauvegarde de A: $(tr -d '\r' <"$DATA/classes")"
grep -q '^Jules,' "$DATA/classe.003" || fail "classe créée perdue: $(cat "$DATA/classe.003")"
grep -q '^Yanis,' "$DATA/classe.001" || fail "classe 1 abîmée: $(cat "$DATA/classe.001")"
grep -q '^Paul,' "$DATA/classe.002" || fail "classe 2 abîmée: $(cat "$DATA/classe.002")"

click Equitter
expect_gone
poste B
click Equitter
expect_gone
echo "deux_gestions: 1 passed, 0 failed"
