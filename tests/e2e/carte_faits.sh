#!/usr/bin/env bash
# A real turn with every answer wrong, on table 8 only and long enough that 7 x 8 surely comes
# (80 draws: it is missing once in more than ten thousand turns); then the pupil's results: the
# cell 7 x 8 of the map shows "not known", in its red-orange with its "!" (table 3, not played,
# does not),
# and the fact file holds it.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
# Level 1 of class 1: 80 multiplications, no time limit, table 8 only.
sed -i -e '8s/.*/80\r/' -e '10s/.*/0\r/' -e '26s/.*/0,0,0,0,0,0,0,1,0\r/' "$DATA/options.001"

locate Eclasses_1 Eprenoms_1 E100click Estat Feleve:Ecarte
start_program
click Eclasses_1
click Eprenoms_1
click E100click
key Return
reponses=()
for _ in $(seq 1 80); do reponses+=(KP_0 Return); done
xdotool windowfocus --sync "$WID" 2>/dev/null || true
xdotool key --delay 40 "${reponses[@]}"
wait_field "$DATA/classe.001" 1 4 " 1"
grep -aq ',7x8=[0-9]*/0/F' "$DATA/faits.001" || fail "7 x 8 manque au fichier des faits: $(cat "$DATA/faits.001")"
sleep 0.3
click Estat

open_pupil_results
sleep 0.5
screenshot carte-eleve

# The colour of cell A x B, a little left of its symbol: the map is a grid of 10 x 10 cells of
# 23 pixels (the first row and column are the factors), the probe gives its centre.
couleur() {
  read -r x y <<<"${POS[Feleve:Ecarte]}"
  local sx sy
  sx=$(awk -v o="$FX" -v p="$x" -v a="$1" -v s="$SCALE" 'BEGIN { printf "%d", o + (p + (a + 0.2 - 5) * 23) * s }')
  sy=$(awk -v o="$FY" -v p="$y" -v b="$2" -v s="$SCALE" 'BEGIN { printf "%d", o + (p + (b + 0.5 - 5) * 23) * s }')
  convert "$ART/carte-eleve.png" -format "%[pixel:p{$sx,$sy}]" info:
}
rouge=$(couleur 7 8)
case "$rouge" in
  "srgb(195,62,0)" | "rgb(195,62,0)") ;;
  *) fail "la case 7 x 8 n'est pas « pas sue » : $rouge" ;;
esac
gris=$(couleur 2 3)
[ "$gris" != "$rouge" ] || fail "toutes les cases ont la couleur de « pas sue »"
