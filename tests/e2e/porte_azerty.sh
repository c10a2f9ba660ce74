#!/usr/bin/env bash
# A teacher on a French AZERTY keyboard opens the master-password gate of a class whose password
# holds digits: digits typed with Shift (let go before the digit key too), on the keypad, and
# letters in the other case. A wrong password keeps the gate; "Gestion" again brings the same
# gate to the front; the right one closes it and hands over to the administration.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
# Both classes are guarded; class 2's password holds digits.
sed -i '2s/.*/Lefevre\r/' "$DATA/options.001"
sed -i '2s/.*/Garnier2024\r/' "$DATA/options.002"
before=$(cd "$DATA" && sha256sum ./* | sort)

locate Eclasses_2 Emaitre
start_program
PLAY=$WID
# The layout is set once the program is connected: an X server with no client left resets its
# keyboard to the default layout.
setxkbmap -display "$DISPLAY" fr || fail "setxkbmap fr"
xkbcomp -xkb "$DISPLAY" - 2>/dev/null | grep -A2 'key <AE01>' | grep -q 'ampersand, *1' ||
  fail "la disposition AZERTY n'est pas active"
sleep 0.5
click Eclasses_2
click Emaitre

# The one visible window that is not the play screen (nor, once known, the gate).
other_window() {
  local w
  for _ in $(seq 1 50); do
    w=$(visible_windows | grep -vx "$PLAY" | grep -vx "${1:-none}" | head -n 1 || true)
    [ -n "$w" ] && {
      echo "$w"
      return 0
    }
    sleep 0.1
  done
  return 1
}
GATE=$(other_window) || fail "la porte ne s'ouvre pas"
eval "$(xdotool getwindowgeometry --shell "$GATE")"
GW=$WIDTH GH=$HEIGHT GX=$X GY=$Y
[ "$GW" -lt 1000 ] || fail "la porte occupe tout l'écran (${GW}x${GH})"
[ "$(visible_windows | wc -l)" -eq 2 ] || fail "deux fenêtres attendues: $(visible_windows)"

gate_keys() {
  xdotool windowfocus --sync "$GATE" 2>/dev/null || true
  xdotool "$@"
  sleep 0.3
}
# The colour of one screen pixel, as "r,g,b".
pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 |
    sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}
# A point of the gate's grey panel, right of the fields: grey when the gate is in front.
PX=$((GX + GW - 6))
PY=$((GY + GH / 2))

gate_keys type --delay 60 "CM1 de M. Garnier"
screenshot porte-classe
gate_keys key Return
screenshot porte-mot-de-passe-vide

# A wrong password (the right letters, no digits): the gate stays, in the password step.
gate_keys type --delay 60 "garnier"
gate_keys key Return
visible_windows | grep -qx "$GATE" || fail "la porte s'est fermée sur un mauvais mot de passe"

# The play screen clicked comes over the gate; "Gestion" again brings the same gate back.
xdotool mousemove --sync $((WX + 5)) $((WY + 300)) click 1
sleep 0.4
click Emaitre
[ "$(pixel $PX $PY)" = "192,192,192" ] || fail "la porte n'est pas revenue devant ($(pixel $PX $PY))"
[ "$(visible_windows | wc -l)" -eq 2 ] || fail "une seule porte attendue: $(visible_windows)"

# "gARNIER" with Shift for the capitals, "2" with Shift, "0" on the keypad, "2" with Shift let
# go before the digit key, "4" on the keypad.
gate_keys type --delay 60 "gARNIER"
gate_keys key 2
gate_keys key KP_0
gate_keys keydown Shift_L keydown eacute keyup Shift_L keyup eacute
gate_keys key KP_4
screenshot porte-mot-de-passe
gate_keys key Return

# The gate is gone; the administration screen has taken the play screen's place.
for _ in $(seq 1 50); do
  visible_windows | grep -qx "$GATE" || break
  sleep 0.1
done
visible_windows | grep -qx "$GATE" && fail "la porte ne s'est pas fermée"
ADMIN=$(other_window "$GATE") || fail "aucune fenêtre après la porte"
[ "$(visible_windows | wc -l)" -eq 1 ] || fail "l'écran de jeu est resté ouvert: $(visible_windows)"
sleep 0.5
screenshot porte-ouverte

# Neither the gate nor the opening of the administration screen writes anything.
after=$(cd "$DATA" && sha256sum $(echo "$before" | awk '{print $2}') | sort)
[ "$before" = "$after" ] || fail "des fichiers ont changé: $(diff <(echo "$before") <(echo "$after"))"
kill "$PID"
wait "$PID" 2>/dev/null || true
echo "porte_azerty: 1 passed, 0 failed"
