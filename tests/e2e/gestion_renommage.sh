#!/usr/bin/env bash
# A class renamed, then the other class chosen in the open list with the keyboard: the first
# choice changes class, and the save question is honoured as answered: "Oui" writes the new
# name and the level changed before it, "Non" writes nothing.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
locate_play_then_gestion "Emaitre Equitter" "Lclasse Bvalider2 Oniv3 Bretour"

start_program
click Emaitre
wait_window gestion
ADMIN=$WID

# Renames class 1 and changes its first pupil's level, then chooses class 2 in the list and
# answers the save question with the given mnemonic.
rename_then_pick() {
  local name=$1 answer=$2
  click Oniv3
  click Lclasse
  key ctrl+a
  xdotool type --delay 60 "$name"
  click Bvalider2
  # Down opens the list on the class shown, Down again moves to the next, Enter chooses it.
  click Lclasse
  key Down
  key Down
  key Return
  local box
  box=$(attention_box) || fail "pas de question en quittant « $name »"
  screenshot "renommage-question-$answer"
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  sleep 0.2
  xdotool key "$answer"
  for _ in $(seq 1 50); do
    xwininfo -id "$box" 2>/dev/null | grep -q 'IsViewable' || break
    sleep 0.1
  done
  wait_window gestion
  screenshot "renommage-apres-$answer"
}

before_list=$(sha256sum <"$DATA/classes")
before_roster=$(sha256sum <"$DATA/classe.001")
rename_then_pick "CE1 jaune" alt+n
[ "$(sha256sum <"$DATA/classes")" = "$before_list" ] || fail "« Non » a écrit: $(cat "$DATA/classes")"
[ "$(sha256sum <"$DATA/classe.001")" = "$before_roster" ] || fail "« Non » a écrit la classe 1"

# Back on class 1 (Up, Enter in its list), answered "Non": nothing of class 2 had changed.
click Lclasse
key Down
key Up
key Return
box=$(attention_box) || fail "pas de question pour revenir à la classe 1"
close_box "$box"
wait_window gestion

rename_then_pick "CE1 bleu" alt+o
[ "$(sed -n 1p "$DATA/classes" | tr -d '\r')" = "CE1 bleu" ] ||
  fail "« Oui » n'a pas écrit le nom: $(cat "$DATA/classes")"
[ "$(roster_field "$DATA/classe.001" 1 3)" = "3" ] ||
  fail "« Oui » n'a pas écrit le niveau: $(sed -n 2p "$DATA/classe.001")"

click Bretour
wait_window jeu
click Equitter
expect_gone
echo "gestion_renommage: 1 passed, 0 failed"
