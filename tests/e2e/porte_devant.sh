#!/usr/bin/env bash
# The master-password gate stays in front of the play screen while it is open: the desktop is
# told it belongs to the play screen (transient for it), and a child's click on the play screen
# leaves it in front.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
sed -i '2s/.*/Lefevre\r/' "$DATA/options.001"
sed -i '2s/.*/Garnier\r/' "$DATA/options.002"

locate Eclasses_1 Emaitre
start_program
PLAY=$WID
click Eclasses_1
click Emaitre

GATE=""
for _ in $(seq 1 50); do
  GATE=$(xdotool search --onlyvisible --name '^Vimbalo 1\.3$' 2>/dev/null | grep -vx "$PLAY" | head -n 1 || true)
  [ -n "$GATE" ] && break
  sleep 0.1
done
[ -n "$GATE" ] || fail "la porte ne s'ouvre pas"
owner=$(xprop -id "$GATE" WM_TRANSIENT_FOR | sed -nE 's/.*window id # (0x[0-9a-f]+).*/\1/p')
[ -n "$owner" ] || fail "la porte n'appartient à aucune fenêtre: $(xprop -id "$GATE" WM_TRANSIENT_FOR)"
# The play screen's top-level X window (xdotool may name its client window or its frame).
[ $((owner)) = $((PLAY)) ] || xwininfo -children -id "$owner" | grep -q "$(printf '0x%x' "$PLAY")" ||
  fail "la porte appartient à $owner, pas à l'écran de jeu $(printf '0x%x' "$PLAY")"

eval "$(xdotool getwindowgeometry --shell "$GATE")"
PX=$((X + WIDTH - 6))
PY=$((Y + HEIGHT / 2))
pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 |
    sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}
# A child clicks the play screen, beside the gate.
xdotool mousemove --sync $((WX + 5)) $((WY + 300)) click 1
sleep 0.5
screenshot porte-apres-clic-sur-le-jeu
[ "$(pixel $PX $PY)" = "192,192,192" ] || fail "la porte est passée derrière ($(pixel $PX $PY))"
kill "$PID"
wait "$PID" 2>/dev/null || true
echo "porte_devant: 1 passed, 0 failed"
