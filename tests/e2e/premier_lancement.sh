#!/usr/bin/env bash
# A fresh installation (a class list of one byte): the administration screen opens alone, the
# teacher is welcomed, creates the first class and its first pupil with the keyboard, goes back
# to the game, is told to restart and the program ends. The next start shows the new class on
# the play screen and a turn is played there.
. "$(dirname "$0")/lib.sh"

# Waits for a message box of that title, answers it with a key, and waits for it to go.
answer_box() {
  local title=$1 answer=$2 box
  box=$(find_window "^${title}\$" 30) ||
    fail "pas de message « $title »"
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  sleep 0.3
  xdotool key "$answer"
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "le message « $title » ne se ferme pas"
}

printf 'x' >"$DATA/classes"
locate --gestion Bretour
(cd "$DATA" && exec "$VIMBALO") >"$ART/vimbalo.log" 2>&1 &
PID=$!
WID=$(find_window '^Vimbalo 1\.3$' 30) ||
  fail "l'écran de gestion ne s'ouvre pas"
sleep 0.5
screenshot premier-lancement-bienvenue
answer_box 'Attention !' Return
eval "$(xdotool getwindowgeometry --shell "$WID")"
WX=$X
WY=$Y
# Design width of the administration screen: 824 pixels.
SCALE=$(awk -v w="$WIDTH" 'BEGIN { printf "%.6f", w / 824 }')

# "Nouveau" is the default button; the class name goes into the list's text, Enter validates.
key Return
xdotool type --delay 80 'CM1 B'
sleep 0.3
screenshot premier-lancement-nom
key Return
answer_box 'Attention !' Return
# The first pupil: "Nouveau" again by Enter, the first name, Enter validates.
key Return
xdotool type --delay 80 'Léa'
sleep 0.3
key Return
answer_box 'Attention !' Return
screenshot premier-lancement-classe-creee
click Bretour
answer_box 'Attention!' Return
expect_gone

[ "$(cat "$DATA/classes")" = $'CM1 B\r' ] || fail "liste des classes: $(od -c "$DATA/classes" | head -3)"
[ "$(sed -n 2p "$DATA/classe.001")" = $'L\xe9a,,1,0,0,0,0,0,0\r' ] ||
  fail "élève: $(sed -n 2p "$DATA/classe.001" | od -c | head -3)"
[ "$(sed -n 4p "$DATA/options.001" | tr -d '\r')" = "non" ] || fail "options.001 incomplet"

# The next start: one class, its pupil on the play screen; a short turn is played.
sed -i -e '8s/.*/2\r/' -e '10s/.*/1\r/' "$DATA/options.001"
locate Eprenoms_1 E100click Equitter
start_program
screenshot premier-lancement-redemarrage
click Eprenoms_1
click E100click
key Return
wait_field "$DATA/classe.001" 1 4 " 1"
sleep 0.3
screenshot premier-lancement-tour-joue
click Equitter
expect_gone
echo "premier_lancement: 1 passed, 0 failed"
