#!/usr/bin/env bash
# «Mes erreurs» on a real window: Léa does not know 6 x 8 (her fact line says so), her level
# asks table 8 alone; she plays «Mes erreurs» and is asked 6 x 8. The products of table 8 are
# typed over and over, each followed by Enter, until the turn is saved: one of them answers
# each question or copies each miss. Only the fact file changes: her statistics stay at 0.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
# Level 1 of class 1: 10 multiplications, no time limit, table 8 only.
sed -i -e '8s/.*/10\r/' -e '10s/.*/0\r/' -e '26s/.*/0,0,0,0,0,0,0,1,0\r/' "$DATA/options.001"
printf 'Vimbalo faits 1,seuil=3\r\nL\xe9a,6x8=1/0/F/2026-12-20\r\n' >"$DATA/faits.001"
roster_avant=$(cat "$DATA/classe.001")

locate Eclasses_1 Eprenoms_1 Eerreursclick
start_program
click Eclasses_1
click Eprenoms_1
screenshot erreurs-choix
click Eerreursclick
screenshot erreurs-pret
podium_avant=$(cat "$DATA/record1.001" 2>/dev/null || echo absent)
key Return
screenshot erreurs-question

cycle=()
for p in 8 16 24 32 40 48 56 64 72; do
  for ((i = 0; i < ${#p}; i++)); do cycle+=("KP_${p:i:1}"); done
  cycle+=(Return)
done
faits_avant=$(md5sum <"$DATA/faits.001")
enregistre=0
for _ in $(seq 1 40); do
  xdotool windowfocus --sync "$WID" 2>/dev/null || true
  xdotool key --delay 30 "${cycle[@]}"
  sleep 0.2
  if [ "$(md5sum <"$DATA/faits.001")" != "$faits_avant" ]; then
    enregistre=1
    break
  fi
done
[ $enregistre = 1 ] || fail "le tour de « Mes erreurs » n'est pas enregistré: $(cat "$DATA/faits.001")"
sleep 0.5
screenshot erreurs-resultats

ligne=$(LC_ALL=C grep -a '^L' "$DATA/faits.001" | tr -d '\r')
posees=$(LC_ALL=C sed -n 's/.*,6x8=\([0-9]*\)\/.*/\1/p' <<<"$ligne")
[ -n "$posees" ] && [ "$posees" -ge 2 ] || fail "6 x 8 n'a pas été posée: $ligne"
# Table 8 alone: every multiplication asked is one of it, ten answers in all.
total=0
for n in $(grep -o '[0-9]x[0-9]=[0-9]*' <<<"$ligne" | sed 's/.*=//'); do total=$((total + n)); done
[ "$total" = 11 ] || fail "dix réponses attendues en plus de la première: $ligne"
grep -o '[0-9]x[0-9]=' <<<"$ligne" | grep -vq 'x8=' && fail "une autre table que 8: $ligne"
[ "$(cat "$DATA/classe.001")" = "$roster_avant" ] || fail "la liste de la classe a changé"
[ "$(cat "$DATA/record1.001" 2>/dev/null || echo absent)" = "$podium_avant" ] || fail "podium changé"
