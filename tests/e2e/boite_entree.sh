#!/usr/bin/env bash
# A box opened over the ready screen ("VOIR TES RESULTATS") and closed with Return, then one
# closed with keypad Enter: the release of that key reaches the play screen, which must not start
# a turn for it. The roster stays byte for byte as it was; a real Enter afterwards still plays.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
# Level 1 of class 1: 3 multiplications, 1 second each, so that a turn started by mistake ends
# and is written within a few seconds.
sed -i -e '8s/.*/3\r/' -e '10s/.*/1\r/' "$DATA/options.001"

locate Eclasses_1 Eprenoms_1 E100click Estat
start_program
click Eclasses_1
click Eprenoms_1
click E100click
roster="$DATA/classe.001"
cp "$roster" "$ART/classe-avant"

for touche in Return KP_Enter; do
  click Estat
  screenshot "boite-ouverte-$touche"
  # The box has the keyboard: the key goes to it, not to the play screen.
  xdotool key "$touche"
  sleep 0.3
  screenshot "boite-fermee-$touche"
done
# Three timed-out multiplications would have ended a turn by now.
sleep 4.5
cmp -s "$ART/classe-avant" "$roster" ||
  fail "une partie a été jouée: $(sed -n 2p "$roster")"

key Return
wait_field "$roster" 1 4 " 1"
screenshot boite-puis-tour
echo "boite_entree: 1 passed, 0 failed"
