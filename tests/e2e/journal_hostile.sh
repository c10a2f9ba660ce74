#!/usr/bin/env bash
# A pupil's account wrote a journal of the classes that moves one of its own files out of the
# data folder: the program starts all the same, moves nothing, sets the journal aside and says
# which file it was; the play screen then offers the classes as usual.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
DEHORS=$(mktemp -d)
trap 'rm -rf "$DATA" "$DEHORS"' EXIT
printf 'lanceur\r\n' >"$DATA/devoir.desktop"
printf 'Vimbalo : journal des classes\r\netape 1\r\ndevoir.desktop\r\n%s/vimbalo.desktop\r\nclasses -\r\n' \
  "$DEHORS" >"$DATA/.journal_classes"
journal=$(cat "$DATA/.journal_classes")

(cd "$DATA" && exec "$VIMBALO") >"$ART/vimbalo.log" 2>&1 &
PID=$!
box=$(attention_box 30) || fail "pas de message « Attention ! »"
screenshot journal-hostile-message
mis=$(cd "$DATA" && ls -A | grep '^\.journal_classes\.refuse\.' || true)
[ -n "$mis" ] || fail "le journal n'est pas mis de côté: $(ls -A "$DATA")"
[ "$(cat "$DATA/$mis")" = "$journal" ] || fail "le journal mis de côté a changé"
[ ! -e "$DATA/.journal_classes" ] || fail "le journal est resté"
[ -z "$(ls -A "$DEHORS")" ] || fail "un fichier est sorti du dossier: $(ls -A "$DEHORS")"
[ "$(cat "$DATA/devoir.desktop")" = "$(printf 'lanceur\r')" ] || fail "devoir.desktop a changé"
close_box "$box"
WID=$(find_window '^Vimbalo 1\.3$' 10) ||
  fail "l'écran de jeu ne s'ouvre pas"
screenshot journal-hostile-jeu
if attention_box 2 >/dev/null; then fail "un second message"; fi
kill "$PID"
wait "$PID" 2>/dev/null || true
echo "journal_hostile: 1 passed, 0 failed"
