#!/usr/bin/env bash
# A whole turn with two keys only, as a switch gives them: Tab moves, Space picks. The class, the
# name, "100 %", the start of the turn, each answer on the keypad that the first Tab of a turn
# brings, «Valider»; then "Quitter".
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
# Level 1 of class 1: 2 multiplications, no time limit.
sed -i -e '8s/.*/2\r/' -e '10s/.*/0\r/' "$DATA/options.001"
roster="$DATA/classe.001"

start_program
# Space twice with no other key between needs a moment: at once, it is one press.
encore() { sleep 0.5; }
key Tab
key space
key Tab
screenshot deux-touches-prenom
key space
key Tab
key space
screenshot deux-touches-pret
encore
key space
# First answer: Tab brings the keypad with "1" chosen; Space types 1; eleven Tabs to «Valider».
key Tab
screenshot deux-touches-pave
key space
for _ in $(seq 1 11); do key Tab; done
screenshot deux-touches-valider
key space
# Second answer: from «Valider», Tab to no key, then to "1".
key Tab Tab
key space
for _ in $(seq 1 11); do key Tab; done
key space
wait_field "$roster" 1 4 " 1"
sleep 0.3
screenshot deux-touches-resultats
# CHANGER DE JEU, CHANGER DE JOUEUR, VOIR TES RESULTATS, Gestion, Quitter.
for _ in $(seq 1 5); do key Tab; done
key space
expect_gone
echo "deux_touches: 1 passed, 0 failed"
