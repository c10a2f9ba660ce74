#!/usr/bin/env bash
# The program opens on the class choice of a two-class school, a class and a name are clicked,
# "Quitter" ends it, and no file has changed.
. "$(dirname "$0")/lib.sh"

(cd "$DATA" && "$EXEMPLE")
before=$(cd "$DATA" && sha256sum ./* | sort)

locate Eclasses_1 Eprenoms_1 Equitter
start_program
screenshot ouverture-classes
click Eclasses_1
screenshot ouverture-prenoms
click Eprenoms_1
screenshot ouverture-choix-jeu
click Equitter
expect_gone

# Choosing a pupil creates the empty podium file of the pupil's level, and nothing else.
after=$(cd "$DATA" && sha256sum $(echo "$before" | awk '{print $2}') | sort)
[ "$before" = "$after" ] || fail "des fichiers ont changé: $(diff <(echo "$before") <(echo "$after"))"
new=$(cd "$DATA" && ls | sort | comm -13 <(echo "$before" | awk '{sub("^./", "", $2); print $2}' | sort) -)
[ "$new" = "record1.001" ] || fail "fichiers créés inattendus: $new"
printf 'records 100%% niveau 1\r\n,0\r\n,0\r\n,0\r\nrecords MAXI MAXI niveau 1\r\n,0\r\n,0\r\n,0\r\n' |
  cmp -s - "$DATA/record1.001" || fail "record1.001 n'est pas un podium vide"
echo "ouverture: 1 passed, 0 failed"
