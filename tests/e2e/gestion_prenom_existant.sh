#!/usr/bin/env bash
# A first name that the class already has, typed for a new pupil and left by "Valider" (a
# click) or by Tab then Enter: «Ce prenom n'est pas unique.» each time, the existing pupil is
# not picked, and "Retour au jeu" leaves the roster byte for byte as it was (the new pupil,
# never validated, is not written).
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
before=$(sha256sum <"$DATA/classe.001")
locate_play_then_gestion "Emaitre Equitter" "Bnouveau_eleve Bvalider Bretour Lprenom"

start_program
click Emaitre
wait_window gestion
ADMIN=$WID

# The box that follows: its title, then Enter closes it.
expect_box() {
  local box
  box=$(attention_box) || fail "pas de message après « $1 »"
  screenshot "$2"
  close_box "$box"
  wait_window gestion
}

click Bnouveau_eleve
xdotool type --delay 80 'Hugo'
click Bvalider
expect_box "Valider" prenom-existant-valider

# Tab leaves the field (no pick), Enter presses "Valider", the default button.
click Lprenom
key Tab
key Return
expect_box "Tab puis Entrée" prenom-existant-tab-entree

click Bretour
wait_window jeu
screenshot prenom-existant-retour-au-jeu
[ "$(sha256sum <"$DATA/classe.001")" = "$before" ] ||
  fail "la liste de la classe a changé: $(cat -A "$DATA/classe.001")"
click Equitter
expect_gone
echo "gestion_prenom_existant: 1 passed, 0 failed"
