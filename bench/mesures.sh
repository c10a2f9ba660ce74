# Sourced by the benchmarks that time something from a fresh start against its floor, one start
# per process (premieres_visites.sh, premieres_vues.sh, demarrages.sh).

# The median and range of one column of numbers.
stats() { sort -n | awk '{ x[NR] = $1 } END { printf "%.2f %.2f %.2f", x[int((NR + 1) / 2)], x[1], x[NR] }'; }

# The report of a file of lines "time floor", in milliseconds: the median and range of the times,
# of the floors and of their ratios, after what was timed.
#   rapport file "what was timed" runs
rapport() {
  # shellcheck disable=SC2046  # each figure a word of its own
  set -- "$1" "$2" "$3" $(awk '{ print $1 }' "$1" | stats) $(awk '{ print $2 }' "$1" | stats) \
    $(awk '{ printf "%f\n", $1 / $2 }' "$1" | stats)
  echo "$2, $3 démarrages : $4 ms ($5–$6), plancher $7 ms ($8–$9)," "rapport ${10} (${11}–${12})"
}

# A screen's benchmark started under Xvfb, with the real pointer, once for the screen and once
# for its floor, `runs` times; then their report.
#   premieres_fois bench --option=screen --option=floor runs "what was timed"
premieres_fois() {
  out=$(mktemp)
  trap 'rm -f "$out"' EXIT
  i=0
  while [ "$i" -lt "$4" ]; do
    v=$("$(dirname "$0")/../sous_xvfb.sh" "$1" "$2")
    p=$("$(dirname "$0")/../sous_xvfb.sh" "$1" "$3")
    echo "$v $p" >>"$out"
    i=$((i + 1))
  done
  rapport "$out" "$5" "$4"
}
