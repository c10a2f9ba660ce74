#!/usr/bin/env bash
# Builds the fuzz targets of the data layer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/, then runs each one from its seed corpus in
# tests/fuzz/corpus/. A few seconds each by default; longer on demand:
#   scripts/fuzz.sh            # 5 seconds per target
#   scripts/fuzz.sh 600        # 10 minutes per target
#   scripts/fuzz.sh 60 noms    # one target only
# An input that makes a target fail is kept in build-fuzz/echecs/ and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null 2>&1; then
  echo "== Fuzzing : clang++ absent, sauté =="
  exit 0
fi
secondes=${1:-5}
shift || true
cibles=("$@")
[ ${#cibles[@]} -gt 0 ] || cibles=(liste_classes noms options records ecriture_textes faits import epreuve)

echo "== Fuzzing de la couche de données (${secondes} s par cible) =="
cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j 4 >/dev/null

mkdir -p build-fuzz/echecs
status=0
printf '%-16s %12s %8s %s\n' cible executions secondes resultat
for cible in "${cibles[@]}"; do
  # New inputs go to the working corpus; the seeds under tests/ stay as they are.
  # Absolute paths: a target works in a folder of its own, made current at its first input.
  travail=$PWD/build-fuzz/corpus/$cible
  mkdir -p "$travail"
  journal=build-fuzz/$cible.log
  resultat=ok
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz/fuzz_$cible" -max_total_time="$secondes" -print_final_stats=1 \
    -artifact_prefix="$PWD/build-fuzz/echecs/$cible-" "$travail" "$PWD/tests/fuzz/corpus/$cible" \
    >"$journal" 2>&1 || { resultat="ÉCHEC (voir $journal)"; status=1; }
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$journal" | tail -n 1)
  duree=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$journal" | tail -n 1)
  printf '%-16s %12s %8s %s\n' "$cible" "${executions:-?}" "${duree:-$secondes}" "$resultat"
  [ "$resultat" = ok ] || tail -n 30 "$journal"
done
exit $status
