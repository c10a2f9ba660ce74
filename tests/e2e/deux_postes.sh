#!/usr/bin/env bash
# Two computers on one data folder: two programs on two X servers play at the same time, three
# "Le 100 %" turns each, first with the same pupil, then with two different pupils; every turn
# is counted in the roster.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
# Level 1 of class 1: 3 multiplications, 1 second each (lines 8 and 10 of the options file).
sed -i -e '8s/.*/3\r/' -e '10s/.*/1\r/' "$DATA/options.001"
roster="$DATA/classe.001"

second_poste
demarrer() {
  export DISPLAY=$2
  start_program
  garder "$1"
}

# Both choose the class, then the pupil given, then "Le 100 %"; both stand on the ready screen,
# the class read before the other computer played anything.
preparer() {
  local poste_nom=$1 eleve=$2
  poste "$poste_nom"
  locate Eclasses_1 "Eprenoms_$eleve" E100click Equitter
  click Eclasses_1
  click "Eprenoms_$eleve"
  click E100click
}

trois_tours_chacun() {
  local eleve_a=$1 eleve_b=$2 depart_a depart_b
  depart_a=$(roster_field "$roster" "$eleve_a" 4 | tr -d ' ')
  depart_b=$(roster_field "$roster" "$eleve_b" 4 | tr -d ' ')
  for tour in 1 2 3; do
    # Enter on both, so that the turns run (and end) at the same time.
    poste A
    key Return
    poste B
    key Return
    if [ "$eleve_a" = "$eleve_b" ]; then
      wait_field "$roster" "$eleve_a" 4 " $((depart_a + 2 * tour))"
    else
      wait_field "$roster" "$eleve_a" 4 " $((depart_a + tour))"
      wait_field "$roster" "$eleve_b" 4 " $((depart_b + tour))"
    fi
    # Enter plays again once the summary has been on screen a moment.
    sleep 2.2
  done
}

demarrer A "$DISPLAY_A"
demarrer B "$DISPLAY_B"

# The same pupil on both computers.
preparer A 1
preparer B 1
trois_tours_chacun 1 1
[ "$(roster_field "$roster" 1 4)" = " 6" ] || fail "6 tours attendus: $(sed -n 2p "$roster")"
poste A
screenshot deux-postes-meme-eleve-A
poste B
DISPLAY=$DISPLAY_B import -window root "$ART/deux-postes-meme-eleve-B.png"

# Two pupils: each computer changes pupil (the class in memory is the one read at the start).
for p in A B; do
  poste "$p"
  locate Eclasses_1 Eprenoms_1 E100click Ejoueur
  click Ejoueur
done
poste A
locate Eclasses_1 Eprenoms_1 E100click
click Eprenoms_1
click E100click
poste B
locate Eclasses_1 Eprenoms_2 E100click
click Eprenoms_2
click E100click
deux_avant=$(roster_field "$roster" 2 4 | tr -d ' ')
trois_tours_chacun 1 2
[ "$(roster_field "$roster" 1 4)" = " 9" ] || fail "9 tours attendus: $(sed -n 2p "$roster")"
[ "$(roster_field "$roster" 2 4)" = " $((deux_avant + 3))" ] ||
  fail "3 tours de plus attendus: $(sed -n 3p "$roster")"
DISPLAY=$DISPLAY_B import -window root "$ART/deux-postes-deux-eleves-B.png"
[ ! -e "$DATA/.verrou" ] || fail "verrou resté dans le dossier"
leftovers=$(cd "$DATA" && ls -A | grep '\.tmp$' || true)
[ -z "$leftovers" ] || fail "fichiers temporaires restés: $leftovers"

for p in A B; do
  poste "$p"
  locate Eclasses_1 Eprenoms_1 E100click Equitter
  click Equitter
  expect_gone
done
echo "deux_postes: 1 passed, 0 failed"
