#!/usr/bin/env bash
# The class list as a link to /dev/zero, which never ends: the program does not read it until
# the memory runs out. A message naming the file opens within seconds, and the program ends once
# it is closed, without a play screen and without touching the link.
. "$(dirname "$0")/lib.sh"

ln -s /dev/zero "$DATA/classes"
(cd "$DATA" && exec "$VIMBALO") >"$ART/vimbalo.log" 2>&1 &
PID=$!
box=$(find_window '^Attention !$' 10) ||
  fail "pas de message « Attention ! » en 10 secondes"
screenshot zero-message
if xdotool search --onlyvisible --name '^Vimbalo 1\.3$' >/dev/null 2>&1; then
  fail "l'écran de jeu ne doit pas s'ouvrir"
fi
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
expect_gone
[ "$(readlink "$DATA/classes")" = /dev/zero ] || fail "le lien classes a changé"
[ "$(ls "$DATA")" = "classes" ] || fail "fichiers créés: $(ls "$DATA")"
echo "zero: 1 passed, 0 failed"
