#!/usr/bin/env bash
# One data folder used at once by a Linux Vimbalo and a Windows Vimbalo under wine: each plays
# its end-of-turn saves (tour_partage.cpp, built for both) into the folder's class 1 at the same
# time, for different pupils, then for the same one: the Windows program ROUNDS turns, the Linux
# one as many as it can until the Windows one is done (it is many times quicker), so that the
# two meet at the lock all along. Every turn of both must be counted, the
# podium must hold the three best durations of all, and nothing else may change: the folder's
# lock was respected both ways (a lock taken from its live holder loses that holder's turn).
#   partage_linux_windows.sh LINUX_DRIVER WINDOWS_DRIVER [ROUNDS]
# WINE (default /usr/lib/wine/wine64) and WINEPREFIX come from the caller.
set -euo pipefail
linux=$1
windows=$2
tours=${3:-100}
wine=${WINE:-/usr/lib/wine/wine64}

travail=$(mktemp -d "${TMPDIR:-/tmp}/vimbalo-partage-XXXXXX")
trap 'rm -rf "$travail"' EXIT
dossier="$travail/dossier"
# Wine sees the whole Linux tree as drive Z:.
pour_wine() { printf 'Z:%s' "${1//\//\\}"; }

echec=0
jouer() {
  local nom=$1 eleve_linux=$2 eleve_windows=$3
  rm -rf "$dossier" "$travail"/depart*
  mkdir -p "$dossier"
  # 36 pupils: the last is beyond what the program loads, and must stay as it is.
  {
    printf 'zz\r\n'
    for e in $(seq 1 36); do printf 'E%d,,1,0,0,0,0,0,0\r\n' "$e"; done
  } >"$dossier/classe.001"
  cp "$dossier/classe.001" "$travail/avant"

  "$linux" "$dossier" "$eleve_linux" 0 1 "$travail/depart" >"$travail/linux.out" \
    2>"$travail/linux.err" &
  local pid_linux=$!
  "$wine" "$windows" "$(pour_wine "$dossier")" "$eleve_windows" "$tours" 2 \
    "$(pour_wine "$travail/depart")" >"$travail/windows.out" 2>"$travail/windows.err" &
  local pid_windows=$!
  # Both ready (wine takes a second or so to start), then both go at once.
  for _ in $(seq 1 600); do
    [ -e "$travail/depart.pret-1" ] && [ -e "$travail/depart.pret-2" ] && break
    sleep 0.1
  done
  touch "$travail/depart"
  local rc_linux=0 rc_windows=0
  wait "$pid_windows" || rc_windows=$?
  touch "$travail/depart.fin"
  wait "$pid_linux" || rc_linux=$?

  local erreurs=()
  [ "$rc_linux" -eq 0 ] || erreurs+=("le programme Linux a échoué ($rc_linux) : $(head -c 300 "$travail/linux.err")")
  [ "$rc_windows" -eq 0 ] || erreurs+=("le programme Windows a échoué ($rc_windows) : $(head -c 300 "$travail/windows.err")")
  local n_linux n_windows
  n_linux=$(wc -l <"$travail/linux.out")
  n_windows=$(tr -d '\r' <"$travail/windows.out" | wc -l)
  [ "$n_windows" -eq "$tours" ] || erreurs+=("$n_windows tours Windows enregistrés sur $tours")

  # Field 4 of a pupil's line counts his turns; every other line is as it was.
  local comptes
  comptes=$(awk -F, -v a="$eleve_linux" -v b="$eleve_windows" \
    'NR > 1 && (NR - 1 == a || NR - 1 == b) { n += $4 } END { print n + 0 }' "$dossier/classe.001")
  [ "$comptes" -eq $((n_linux + n_windows)) ] ||
    erreurs+=("$comptes tours comptés sur $((n_linux + n_windows))")
  local autres
  autres=$(diff <(awk -v a="$eleve_linux" -v b="$eleve_windows" 'NR - 1 != a && NR - 1 != b' \
    "$travail/avant") <(awk -v a="$eleve_linux" -v b="$eleve_windows" \
    'NR - 1 != a && NR - 1 != b' "$dossier/classe.001") | awk 'NR <= 4') || true
  [ -z "$autres" ] || erreurs+=("d'autres lignes de classe.001 ont changé : $autres")
  # The podium: the three best durations of all, each earned place there or beaten.
  local meilleurs podium
  meilleurs=$(cat "$travail/linux.out" <(tr -d '\r' <"$travail/windows.out") | sort -n | awk 'NR <= 3' |
    tr '\n' ' ')
  podium=$(tr -d '\r' <"$dossier/record1.001" | sed -n '2,4p' | cut -d, -f2 | tr '\n' ' ')
  [ "$podium" = "$meilleurs" ] || erreurs+=("podium « $podium », attendu « $meilleurs »")
  local noms
  noms=$(cd "$dossier" && ls -A | tr '\n' ' ')
  [ "$noms" = "classe.001 record1.001 " ] || erreurs+=("dossier : $noms")
  # Every line of every file still ends with CR LF, whoever wrote it last.
  if grep -q $'[^\r]$' "$dossier/classe.001" "$dossier/record1.001"; then
    erreurs+=("une ligne ne finit pas par CR LF")
  fi

  if [ ${#erreurs[@]} -eq 0 ]; then
    echo "  $nom : réussi ($n_linux tours Linux et $n_windows tours Windows en même temps, tous comptés)"
  else
    echo "  $nom : ÉCHEC" >&2
    printf '    %s\n' "${erreurs[@]}" >&2
    echec=1
  fi
}

echo "Un dossier partagé par un Vimbalo Linux et un Vimbalo Windows (wine) :"
jouer "élèves différents" 1 2
jouer "même élève" 3 3
exit "$echec"
