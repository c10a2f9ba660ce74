#!/usr/bin/env bash
# "Gestion" on a class without master password: the administration screen replaces the play
# screen; a pupil is added with the keyboard; "Retour au jeu" writes the class and the play
# screen loads again from scratch, with the new pupil.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
locate_play_then_gestion "Emaitre Equitter" "Bnouveau_eleve Bretour"

start_program
click Emaitre
wait_window gestion
screenshot gestion-ouverte
click Bnouveau_eleve
xdotool type --delay 80 'Yanis'
key Return
screenshot gestion-eleve-ajoute
click Bretour
wait_window jeu
screenshot gestion-retour-au-jeu
[ "$(sed -n 8p "$DATA/classe.001" | tr -d '\r')" = "Yanis,,1,0,0,0,0,0,0" ] ||
  fail "élève ajouté: $(sed -n 8p "$DATA/classe.001")"
[ "$(wc -l <"$DATA/classe.001")" = 8 ] || fail "liste: $(cat "$DATA/classe.001")"
click Equitter
expect_gone
echo "gestion: 1 passed, 0 failed"
