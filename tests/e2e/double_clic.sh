#!/usr/bin/env bash
# A child double-clicks a first name: the second click lands where "100 %" now stands, and must
# not choose it. The game choice stays on screen (Return does nothing there); a click of its own
# on "100 %" then leads to the ready screen, where Return plays.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
sed -i -e '8s/.*/3\r/' -e '10s/.*/1\r/' "$DATA/options.001"

locate Eclasses_1 Eprenoms_1 E100click
start_program
click Eclasses_1
read -r x y <<<"${POS[Eprenoms_1]}"
read -r gx gy <<<"${POS[E100click]}"
sx=$(awk -v o="$WX" -v p="$x" -v s="$SCALE" 'BEGIN { printf "%d", o + p * s }')
sy=$(awk -v o="$WY" -v p="$y" -v s="$SCALE" 'BEGIN { printf "%d", o + p * s }')
xdotool mousemove --sync "$sx" "$sy" click --repeat 2 --delay 60 1
sleep 0.5
screenshot double-clic

# The name stood inside "100 %": the second click did land on the game button.
[ "$x" -gt $((gx - 150)) ] && [ "$x" -lt $((gx + 150)) ] && [ "$y" -gt $((gy - 30)) ] &&
  [ "$y" -lt $((gy + 30)) ] || fail "le prénom n'est pas sous « 100 % »: $x,$y et $gx,$gy"
# The game button's blue, left of its caption, is at its place: the game choice is still shown.
bx=$(awk -v o="$WX" -v p="$((gx - 140))" -v s="$SCALE" 'BEGIN { printf "%d", o + p * s }')
by=$(awk -v o="$WY" -v p="$gy" -v s="$SCALE" 'BEGIN { printf "%d", o + p * s }')
couleur=$(import -window root -crop "1x1+$bx+$by" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}')
[ "$couleur" = "#0028AA" ] || fail "le choix du jeu n'est plus à l'écran (couleur $couleur en $bx,$by)"

roster="$DATA/classe.001"
cp "$roster" "$ART/classe-avant"
key Return
sleep 4.5
cmp -s "$ART/classe-avant" "$roster" || fail "une partie a été lancée: $(sed -n 2p "$roster")"

click E100click
screenshot double-clic-pret
key Return
wait_field "$roster" 1 4 " 1"
echo "double_clic: 1 passed, 0 failed"
