#!/usr/bin/env bash
# A pupil of class 3 plays while class 2 is deleted on another computer's administration screen:
# class 3 becomes class 2, and the end of the turn saves nothing, neither into the class now
# numbered 3 nor anywhere else, and says why.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
# A third class whose level 1 asks 3 multiplications of 1 second each (lines 8 and 10).
printf 'zz\r\nPaul,,1,0,0,0,0,0,0\r\nSarah,,2,0,0,0,0,0,0\r\n' >"$DATA/classe.003"
sed -e '8s/.*/3\r/' -e '10s/.*/1\r/' "$DATA/options.002" >"$DATA/options.003"
printf 'CM2 de Mme Roux\r\n' >>"$DATA/classes"

locate_play_then_gestion "Eclasses_3 Eprenoms_1 E100click Emaitre" "Lclasse Bsupprimer2"

second_poste
question() {
  box=$(find_window '^Attention !$' 10) ||
    fail "pas de message: $1"
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  sleep 0.3
}

# A: Paul of class 3 on the ready screen of "Le 100 %".
export DISPLAY=$DISPLAY_A
start_program
garder A
click Eclasses_3
click Eprenoms_1
click E100click

# B: the administration screen, class 2 picked (no save) and deleted.
export DISPLAY=$DISPLAY_B
start_program
click Emaitre
wait_window gestion
garder B
click Lclasse
# Down opens the list on the class shown, Down again moves to the next, Enter chooses it.
key Down
key Down
key Return
question "changement de classe"
xdotool key Return
sleep 0.5
click Bsupprimer2
question "suppression"
xdotool key Tab space
sleep 1
grep -q '^Paul,' "$DATA/classe.002" || fail "classe 3 pas renumérotée: $(cat "$DATA/classe.002")"
roster=$(cat "$DATA/classe.002")

# A plays the turn to its end (three questions left to time out).
poste A
key Return
question "tour non enregistré"
sleep 0.5
screenshot tour-classe-changee
close_box "$box"
screenshot tour-classe-changee-resultats
[ "$(cat "$DATA/classe.002")" = "$roster" ] || fail "tour enregistré: $(cat "$DATA/classe.002")"
for f in classe.003 record1.003; do
  [ ! -e "$DATA/$f" ] || fail "$f écrit: $(cat "$DATA/$f")"
done

poste B
kill "$PID" 2>/dev/null || true
poste A
kill "$PID" 2>/dev/null || true
echo "tour_classe_changee: 1 passed, 0 failed"
