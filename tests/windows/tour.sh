#!/usr/bin/env bash
# One turn of "Le 100 %" on the sample school, played with real key events by the Linux program
# and by the Windows program installed under wine, each in a data folder of its own; the files
# both leave must be the same, byte for byte. Then, on the Windows program, "Gestion" through
# the master-password gate to the administration screen, after the pupil's results printed
# without a printer (a PDF in the Windows documents folder). Screenshots at the X server's size.
#
# usage: tour.sh LINUX EXEMPLE SONDE RACCOURCI DONNEES_WINDOWS ARTEFACTS DOCUMENTS
#   LINUX            the Linux program (build/app/vimbalo)
#   EXEMPLE, SONDE   build/app/vimbalo-ecole-exemple, build/tests/e2e/tests_e2e_sonde
#   RACCOURCI        the Start-menu entry the installer made (a .lnk file in the wine prefix),
#                    whose argument is the data folder DONNEES_WINDOWS (a Linux path)
#   DOCUMENTS        the Windows account's documents folder (a Linux path), emptied first
# Runs on the X server of DISPLAY, with wine's WINEPREFIX and the rest of its environment set.
# Both programs draw the same questions: VIMBALO_GRAINE fixes the draws. The answers are all
# wrong and typed at once, so that nothing of the file depends on time but the day.
. "$(dirname "$0")/../e2e/lib.sh"
linux=$1 EXEMPLE=$2 raccourci=$4 donnees_windows=$5 ART=$6 DOCS=$7
export SONDE=$3
export VIMBALO_GRAINE=2027
mkdir -p "$ART"
wine=${WINE:-/usr/lib/wine/wine64}

# The sample school; class 1 guarded by a password, class 2 by the one typed at the gate. Level 1
# of class 1: 6 multiplications of 10 seconds.
preparer() {
  rm -rf "$1"
  mkdir -p "$1"
  (cd "$1" && "$EXEMPLE")
  sed -i -e '2s/.*/Lefevre\r/' -e '8s/.*/6\r/' -e '10s/.*/10\r/' "$1/options.001"
  sed -i '2s/.*/Garnier\r/' "$1/options.002"
}

# The turn: class 1, its first pupil, "Le 100 %", Enter, six wrong answers; the files as the
# turn's end left them are copied to ARTEFACTS/NAME.
jouer_tour() {
  local nom=$1
  click Eclasses_1
  click Eprenoms_1
  click E100click
  screenshot "$nom-pret"
  key Return
  local reponses=()
  for _ in $(seq 1 6); do reponses+=(KP_0 Return); done
  xdotool windowfocus --sync "$WID" 2>/dev/null || true
  xdotool key --delay 20 "${reponses[@]}"
  wait_field "$DATA/classe.001" 1 4 " 1"
  # The fact file is written after the roster: let the end of the turn finish.
  sleep 1.5
  screenshot "$nom-resultats"
  rm -rf "${ART:?}/$nom"
  cp -a "$DATA" "$ART/$nom"
}

# Starts a program (its output in ARTEFACTS/NAME.log) and waits up to DELAY seconds for its play
# screen, which becomes the window the clicks go to (lib.sh's PID, WID, WX, WY, SCALE).
# usage: demarrer NAME DELAY COMMAND...
demarrer() {
  local nom=$1 delai=$2
  shift 2
  "$@" >"$ART/$nom.log" 2>&1 &
  PID=$!
  WID=$(find_window '^Vimbalo 1\.3$' "$delai") || fail "aucune fenêtre « Vimbalo 1.3 » ($nom)"
  eval "$(xdotool getwindowgeometry --shell "$WID")"
  WX=$X
  WY=$Y
  SCALE=$(awk -v w="$WIDTH" 'BEGIN { printf "%.6f", (w - 1) / 1024 }')
  xdotool windowfocus --sync "$WID" 2>/dev/null || true
  sleep 1
}

# ---- Linux ----
DATA=$ART/donnees-linux
preparer "$DATA"
locate_play_then_gestion \
  "Eclasses_1 Eprenoms_1 E100click Estat Feleve:Lprint Feleve:Equitter Equitter Emaitre" "Bretour"
demarrer linux 30 "$linux" "$DATA"
jouer_tour linux
click Equitter
expect_gone

# ---- Windows, from the Start-menu entry ----
DATA=$donnees_windows
preparer "$DATA"
demarrer windows 90 "$wine" start /wait /unix "$raccourci"
screenshot windows-ouverture
jouer_tour windows

# Same files, same bytes.
(cd "$ART/linux" && find . -type f | sort) >"$ART/fichiers-linux.txt"
(cd "$ART/windows" && find . -type f | sort) >"$ART/fichiers-windows.txt"
diff "$ART/fichiers-linux.txt" "$ART/fichiers-windows.txt" >/dev/null ||
  fail "pas les mêmes fichiers : $(diff "$ART/fichiers-linux.txt" "$ART/fichiers-windows.txt" | tr '\n' ' ')"
while read -r f; do
  cmp "$ART/linux/$f" "$ART/windows/$f" ||
    fail "$f diffère entre Linux et Windows : $(diff <(cat -A "$ART/linux/$f") <(cat -A "$ART/windows/$f") | head -n 6 | tr '\n' ' ')"
done <"$ART/fichiers-linux.txt"
# The turn did happen: six multiplications asked, all wrong.
grep -aq '^Léa' <(iconv -f WINDOWS-1252 -t UTF-8 "$ART/windows/faits.001") ||
  fail "fichier des faits sans le tour : $(cat -A "$ART/windows/faits.001")"
[ "$(roster_field "$ART/windows/classe.001" 1 6)" = " 0" ] ||
  fail "0 % attendu : $(sed -n 2p "$ART/windows/classe.001")"
echo "tour : $(wc -l <"$ART/fichiers-linux.txt") fichiers identiques sous Linux et sous Windows"

# ---- The pupil's results printed without a printer, on Windows ----
click_feleve() {
  local x y
  read -r x y <<<"${POS[Feleve:$1]}"
  xdotool mousemove --sync "$(awk -v o="$FX" -v p="$x" -v s="$SCALE" 'BEGIN { printf "%d", o + p * s }')" \
    "$(awk -v o="$FY" -v p="$y" -v s="$SCALE" 'BEGIN { printf "%d", o + p * s }')" click 1
  sleep 0.5
}
find "$DOCS" -maxdepth 1 -name '*.pdf' -delete
click Estat
open_pupil_results
sleep 1
screenshot windows-resultats-eleve
click_feleve Lprint
saved_pdf "Vimbalo résultats Léa" windows-impression
grep -q "Léa, voici tes résultats :" <<<"$PDF_TEXT" || fail "le prénom manque au PDF : $PDF_TEXT"
grep -q "Classe : CE1 de Mme Lefèvre" <<<"$PDF_TEXT" || fail "la classe manque au PDF : $PDF_TEXT"
click_feleve Equitter
sleep 0.5
echo "résultats de l'élève imprimés sous wine, sans imprimante : $(basename "$SAVED")"

# ---- The administration screen through the gate, on Windows ----
PLAY=$WID
click Emaitre
GATE=$(new_window "$PLAY") || fail "la porte ne s'ouvre pas sous wine"
sleep 0.5
screenshot windows-porte
gate_keys() {
  xdotool windowfocus --sync "$GATE" 2>/dev/null || true
  xdotool "$@"
  sleep 0.4
}
gate_keys type --delay 80 "CM1 de M. Garnier"
gate_keys key Return
gate_keys type --delay 80 "garnier"
gate_keys key Return
wait_window gestion
sleep 1
screenshot windows-gestion
[ -e "$DATA/.edition.002" ] || fail "la gestion ne s'est pas ouverte sur la classe 2 : $(ls -A "$DATA")"
click Bretour
wait_window jeu
sleep 0.5
click Equitter
for _ in $(seq 1 100); do
  kill -0 "$PID" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$PID" 2>/dev/null && fail "Vimbalo ne s'est pas terminé sous wine"
echo "porte et gestion : ouvertes sous wine"
