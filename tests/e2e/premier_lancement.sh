#!/usr/bin/env bash
# A fresh installation (a class list of one byte): the program says so in a message box and
# ends once it is closed, without showing the play screen and without touching the marker.
. "$(dirname "$0")/lib.sh"

printf 'x' >"$DATA/classes"
(cd "$DATA" && exec "$VIMBALO") >"$ART/vimbalo.log" 2>&1 &
PID=$!
box=$(timeout 30 xdotool search --sync --onlyvisible --name '^Attention !$' | head -n 1) ||
  fail "pas de message « Attention ! »"
screenshot premier-lancement
if xdotool search --onlyvisible --name '^Vimbalo 1\.3$' >/dev/null 2>&1; then
  fail "l'écran de jeu ne doit pas s'ouvrir"
fi
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
expect_gone
[ "$(ls "$DATA")" = "classes" ] || fail "fichiers créés: $(ls "$DATA")"
[ "$(cat "$DATA/classes")" = "x" ] || fail "le marqueur a changé"
echo "premier_lancement: 1 passed, 0 failed"
