#!/usr/bin/env bash
# A named pipe in place of the roster of class 1: the program does not wait on it. A message
# naming the file opens within seconds, then the play screen, and the pipe is left as it was.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
rm "$DATA/classe.001"
mkfifo "$DATA/classe.001"

locate Equitter
(cd "$DATA" && exec "$VIMBALO") >"$ART/vimbalo.log" 2>&1 &
PID=$!
box=$(find_window '^Attention !$' 10) ||
  fail "pas de message « Attention ! » en 10 secondes"
screenshot tube-message
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
WID=$(find_window '^Vimbalo 1\.3$' 10) ||
  fail "l'écran de jeu ne s'ouvre pas après le message"
eval "$(xdotool getwindowgeometry --shell "$WID")"
WX=$X
WY=$Y
SCALE=$(awk -v w="$WIDTH" 'BEGIN { printf "%.6f", (w - 1) / 1024 }')
sleep 0.5
screenshot tube-ecran-de-jeu
click Equitter
expect_gone
[ -p "$DATA/classe.001" ] || fail "classe.001 n'est plus un tube"
echo "tube: 1 passed, 0 failed"
