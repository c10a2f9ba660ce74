#!/bin/sh
# The first view of the class statistics after the program starts, with the real pointer over
# the window (Xvfb): each run starts the program for the window, then for its floor, one first
# view each, and takes their ratio; prints the median and the range of the ratios and of the
# times.   bench/results/premieres_vues.sh [build folder] [runs]
set -eu
build=${1:-build}
runs=${2:-9}
here=$(dirname "$0")
bench="$build/bench/results/bench_results"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
i=0
while [ "$i" -lt "$runs" ]; do
  v=$("$here/../sous_xvfb.sh" "$bench" --premiere-vue=fenetre)
  p=$("$here/../sous_xvfb.sh" "$bench" --premiere-vue=plancher)
  echo "$v $p" >>"$out"
  i=$((i + 1))
done
# The median and range of one column of numbers.
stats() { sort -n | awk '{ x[NR] = $1 } END { printf "%.2f %.2f %.2f", x[int((NR + 1) / 2)], x[1], x[NR] }'; }
set -- $(awk '{ print $1 }' "$out" | stats) $(awk '{ print $2 }' "$out" | stats) \
  $(awk '{ printf "%f\n", $1 / $2 }' "$out" | stats)
echo "première vue après le démarrage, $runs démarrages : $1 ms ($2–$3), plancher $4 ms ($5–$6)," \
  "rapport $7 ($8–$9)"
