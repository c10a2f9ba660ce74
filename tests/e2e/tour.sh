#!/usr/bin/env bash
# One real turn: a "Le 100 %" turn of three multiplications of one second that all time out,
# then Enter for a second turn; the roster and the record file are rewritten after each.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
# Level 1 of class 1: 3 multiplications, 1 second each (lines 8 and 10 of the options file).
sed -i -e '8s/.*/3\r/' -e '10s/.*/1\r/' "$DATA/options.001"

locate Eclasses_1 Eprenoms_1 E100click Equitter
start_program
click Eclasses_1
click Eprenoms_1
click E100click
screenshot tour-pret
roster="$DATA/classe.001"
autre_avant=$(sed -n 3p "$roster")
key Return
sleep 1.5
screenshot tour-en-cours
wait_field "$roster" 1 4 " 1"
sleep 0.3
screenshot tour-resultats

[ "$(roster_field "$roster" 1 6)" = " 0" ] || fail "0 % attendu: $(sed -n 2p "$roster")"
# Three multiplications of one second each, all timed out.
[ "$(roster_field "$roster" 1 7)" = " 3" ] || fail "3 secondes attendues: $(sed -n 2p "$roster")"
# The pupil who did not play keeps his line exactly as it was.
[ "$(sed -n 3p "$roster")" = "$autre_avant" ] || fail "ligne du 2e élève changée: $(sed -n 3p "$roster")"
[ -f "$DATA/record1.001" ] || fail "record1.001 manquant"
[ "$(sed -n 2p "$DATA/record1.001" | tr -d '\r')" = ",0" ] || fail "podium vide attendu"
[ ! -e "$DATA/record2.001" ] || fail "record2.001 ne devait pas être créé"

# Enter plays again once the summary has been on screen a moment.
sleep 2
key Return
wait_field "$roster" 1 4 " 2"
screenshot tour-second
click Equitter
expect_gone
echo "tour: 1 passed, 0 failed"
