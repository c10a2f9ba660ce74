#!/usr/bin/env bash
# The teacher who names her class at the gate and types its password lands on that class, not on
# class 1. Back in the game, "Gestion" on class 1 (no password) opens the administration screen on
# class 1; her class picked there with the mouse in the open list asks its password again, and
# the prompt cancelled leaves class 1 on screen.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
sed -i '2s/.*/Garnier\r/' "$DATA/options.002"

locate_play_then_gestion "Eclasses_2 Emaitre" "Lclasse Bretour"
start_program
PLAY=$WID
click Eclasses_2
click Emaitre
GATE=$(new_window "$PLAY") || fail "la porte ne s'ouvre pas"
gate_keys() {
  xdotool windowfocus --sync "$GATE" 2>/dev/null || true
  xdotool "$@"
  sleep 0.3
}
gate_keys type --delay 60 "CM1 de M. Garnier"
gate_keys key Return
gate_keys type --delay 60 "garnier"
gate_keys key Return
wait_window gestion
sleep 0.5
screenshot gestion-sur-la-classe-de-la-porte
# The class shown is the one whose editing lock the screen holds.
[ -e "$DATA/.edition.002" ] || fail "la gestion ne s'est pas ouverte sur la classe 2: $(ls -A "$DATA")"
[ ! -e "$DATA/.edition.001" ] || fail "la gestion tient la classe 1"

click Bretour
wait_window jeu
sleep 0.5
# Class 1, without password: the administration screen straight, on class 1.
click Emaitre
wait_window gestion
sleep 0.5
[ -e "$DATA/.edition.001" ] || fail "la gestion ne s'est pas ouverte sur la classe 1"
# The list opened with a click on its arrow, then a click on the second entry.
read -r lx ly <<<"${POS[Lclasse]}"
arrow_x=$(awk -v o="$WX" -v p="$lx" -v s="$SCALE" 'BEGIN { printf "%d", o + (p + 105) * s }')
arrow_y=$(awk -v o="$WY" -v p="$ly" -v s="$SCALE" 'BEGIN { printf "%d", o + p * s }')
xdotool mousemove --sync "$arrow_x" "$arrow_y" click 1
sleep 0.5
screenshot gestion-liste-ouverte
item_y=$(awk -v o="$WY" -v p="$ly" -v s="$SCALE" 'BEGIN { printf "%d", o + (p + 35) * s }')
xdotool mousemove --sync "$((arrow_x - 100))" "$item_y"
sleep 0.2
xdotool click 1
PROMPT=""
for _ in $(seq 1 50); do
  PROMPT=$(visible_windows | grep -vx "$WID" | head -n 1 || true)
  [ -n "$PROMPT" ] && break
  sleep 0.1
done
[ -n "$PROMPT" ] || fail "le mot de passe de la classe n'est pas demandé"
sleep 0.3
screenshot gestion-mot-de-passe-demande
xdotool windowfocus --sync "$PROMPT" 2>/dev/null || true
xdotool key Escape
sleep 0.5
[ "$(visible_windows | wc -l)" -eq 1 ] || fail "la demande ne s'est pas fermée: $(visible_windows)"
screenshot gestion-classe-restee-fermee
[ -e "$DATA/.edition.001" ] || fail "la classe 1 n'est plus affichée"
[ ! -e "$DATA/.edition.002" ] || fail "la classe 2 s'est ouverte sans son mot de passe"
kill "$PID"
wait "$PID" 2>/dev/null || true
echo "porte_classe: 1 passed, 0 failed"
