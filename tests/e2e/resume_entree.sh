#!/usr/bin/env bash
# Children press Enter twice on the last answer: the second press leaves the summary and the
# podium on screen instead of starting a new turn, in "Le 100 %" as in "Le Multi Maxi" (whose
# summary comes after a short pause). Enter pressed once the summary has been seen a moment
# plays again.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
# Level 1 of class 1: one multiplication of two seconds (lines 8 and 10 of the options file).
sed -i -e '8s/.*/1\r/' -e '10s/.*/2\r/' "$DATA/options.001"
roster="$DATA/classe.001"

locate Eclasses_1 Eprenoms_1 E100click Echoix Emultimaxiclick Equitter
start_program
click Eclasses_1
click Eprenoms_1

# "Le 100 %": 0 is never the answer; Return answers, the second Return comes 60 ms later.
click E100click
key Return
xdotool key --delay 60 KP_0 Return Return
wait_field "$roster" 1 4 " 1"
sleep 0.5
screenshot resume-100-apres-double-entree
# A turn started by the second Return would have timed out and been written by now.
sleep 3
[ "$(roster_field "$roster" 1 4)" = " 1" ] || fail "un second tour a commencé: $(sed -n 2p "$roster")"
screenshot resume-100-toujours-la
# Seen long enough: Return plays again (and that turn times out on its own).
key Return
wait_field "$roster" 1 4 " 2"

# "Le Multi Maxi": a wrong answer, then Enter mashed through the pause and the summary's start.
sleep 2.5
click Echoix
click Emultimaxiclick
key Return
xdotool key --delay 150 KP_0 Return Return Return Return Return Return
wait_field "$roster" 1 5 " 1"
sleep 3
[ "$(roster_field "$roster" 1 5)" = " 1" ] || fail "un second tour a commencé: $(sed -n 2p "$roster")"
screenshot resume-multi-toujours-la
key Return
wait_field "$roster" 1 5 " 2"

click Equitter
expect_gone
echo "resume_entree: 1 passed, 0 failed"
