#!/usr/bin/env bash
# A message box is as large as the window it opens over: the box that says where a printed page
# went, over the pupil's results, on a screen of 1024 x 768 and on one of 1920 x 1080, where the
# screens are drawn 1.4 times as large; the box grows as much.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
no_printer
locate Eclasses_1 Eprenoms_1 Estat Feleve:Lprint

# The second screen, a large one.
exec 5<> <(:)
Xvfb -displayfd 5 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
XVFB2=$!
trap 'kill $XVFB2 2>/dev/null || true; rm -rf "$DOCS" "$XDG_CONFIG_HOME"' EXIT
read -r -t 10 numero <&5 || fail "second serveur X introuvable"
PETIT=$DISPLAY

# On the given screen: the results' print box, its size in BOX_W BOX_H and a screenshot.
boite_sur() {
  export DISPLAY=$1
  start_program
  click Eclasses_1
  click Eprenoms_1
  click Estat
  local fid box x y
  fid=$(new_window "$WID") || fail "la fenêtre des résultats ne s'ouvre pas"
  eval "$(xdotool getwindowgeometry --shell "$fid")"
  read -r x y <<<"${POS[Feleve:Lprint]}"
  xdotool mousemove --sync "$(awk -v o="$X" -v p="$x" -v s="$SCALE" 'BEGIN { printf "%d", o + p * s }')" \
    "$(awk -v o="$Y" -v p="$y" -v s="$SCALE" 'BEGIN { printf "%d", o + p * s }')" click 1
  box=$(attention_box 30) ||
    fail "pas de message après l'impression"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$box")"
  BOX_W=$WIDTH
  BOX_H=$HEIGHT
  ECHELLE=$SCALE
  screenshot "boite-$2"
  close_box "$box"
  kill "$PID" 2>/dev/null || true
  wait "$PID" 2>/dev/null || true
  rm -f "$DOCS"/*.pdf
}

boite_sur "$PETIT" 1024x768
petit="$BOX_W $BOX_H $ECHELLE"
boite_sur ":$numero" 1920x1080
grand="$BOX_W $BOX_H $ECHELLE"
echo "boîte 1024x768: $petit; 1920x1080: $grand" >"$ART/tailles.txt"
# As much larger as the screens, within a tenth.
awk -v p="$petit" -v g="$grand" 'BEGIN {
  split(p, a, " "); split(g, b, " "); r = b[3] / a[3];
  exit !(b[1] / a[1] > r * 0.9 && b[1] / a[1] < r * 1.1 && b[2] / a[2] > r * 0.9 && b[2] / a[2] < r * 1.1)
}' || fail "la boîte ne suit pas l'écran: $(cat "$ART/tailles.txt")"
echo "boite_grand_ecran: 1 passed, 0 failed"
