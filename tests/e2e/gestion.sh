#!/usr/bin/env bash
# "Gestion" on a class without master password: the administration screen replaces the play
# screen; a pupil is added with the keyboard; "Retour au jeu" writes the class and the play
# screen loads again from scratch, with the new pupil.
. "$(dirname "$0")/lib.sh"

# Waits until the one visible "Vimbalo 1.3" window is the play screen (jeu: 1024 pixels of
# design width, one more without title bar) or the administration screen (gestion: 824), and
# makes it the window the clicks go to.
wait_window() {
  local which=$1 id
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name '^Vimbalo 1\.3$' 2>/dev/null || true)
    if [ -n "$id" ] && [ "$(wc -w <<<"$id")" = 1 ]; then
      eval "$(xdotool getwindowgeometry --shell "$id")"
      if { [ "$which" = gestion ] && [ "$WIDTH" -lt 1000 ]; } ||
        { [ "$which" = jeu ] && [ "$WIDTH" -ge 1000 ]; }; then
        WID=$id
        WX=$X
        WY=$Y
        if [ "$which" = gestion ]; then
          SCALE=$(awk -v w="$WIDTH" 'BEGIN { printf "%.6f", w / 824 }')
        else
          SCALE=$(awk -v w="$WIDTH" 'BEGIN { printf "%.6f", (w - 1) / 1024 }')
        fi
        xdotool windowfocus --sync "$WID" 2>/dev/null || true
        sleep 0.3
        return 0
      fi
    fi
    sleep 0.1
  done
  fail "l'écran $which ne s'ouvre pas"
}

(cd "$DATA" && "$EXEMPLE")
locate Emaitre Equitter
declare -A JEU
for k in "${!POS[@]}"; do JEU[$k]=${POS[$k]}; done
locate --gestion Bnouveau_eleve Bretour
for k in "${!JEU[@]}"; do POS[$k]=${JEU[$k]}; done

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
