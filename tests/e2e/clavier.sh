#!/usr/bin/env bash
# A whole turn with the keyboard only: the arrows to a class and a name, Enter; the wrong name's
# password prompt left by Escape («Ce n'est pas moi»), the right one's empty password; Tab to
# "100 %", Enter to start, keypad digits and Enter to answer; then Tab to "VOIR TES RESULTATS",
# the results window closed by Escape, and Tab to "Quitter".
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
# Class 1 asks the pupils' passwords (Léa's is empty); level 1: 2 multiplications, no time limit.
sed -i -e '4s/.*/oui\r/' -e '8s/.*/2\r/' -e '10s/.*/0\r/' "$DATA/options.001"
roster="$DATA/classe.001"
hugo_avant=$(sed -n 3p "$roster")

start_program
# The same key twice needs a moment between: at once, it is one press (the keyboard's double
# click).
encore() { sleep 0.5; }
key Down
screenshot clavier-classe
key Return
key Down Down
screenshot clavier-prenom
key Return
screenshot clavier-mot-de-passe-hugo
key Escape
key Down
key Return
encore
key Return
key Tab
screenshot clavier-jeu
key Return
encore
key Return
screenshot clavier-tour
key KP_0
key Return
key KP_0
key Return
wait_field "$roster" 1 4 " 1"
sleep 0.3
screenshot clavier-resultats
[ "$(sed -n 3p "$roster")" = "$hugo_avant" ] || fail "Hugo a joué: $(sed -n 3p "$roster")"
[ "$(roster_field "$roster" 1 6)" = " 0" ] || fail "deux réponses fausses attendues: $(sed -n 2p "$roster")"

# CHANGER DE JEU, CHANGER DE JOUEUR, VOIR TES RESULTATS.
key Tab Tab Tab
key Return
open_pupil_results
sleep 0.5
screenshot clavier-fenetre-eleve
xdotool windowfocus --sync "$FID" 2>/dev/null || true
xdotool key Escape
for _ in $(seq 1 50); do
  [ "$(visible_windows | wc -l)" = 1 ] && break
  sleep 0.1
done
[ "$(visible_windows)" = "$WID" ] || fail "Échap ne ferme pas la fenêtre des résultats"
kill -0 "$PID" || fail "Vimbalo s'est arrêté"

# The focus is back on VOIR TES RESULTATS: Gestion, then Quitter.
key Tab Tab
key Return
expect_gone
echo "clavier: 1 passed, 0 failed"
