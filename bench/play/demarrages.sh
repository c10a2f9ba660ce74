#!/bin/sh
# Start-up to the play screen's first frame, against one plain Qt window of its size shown by the
# same process, on one X server (Xvfb): each run starts the program, then its floor, and takes
# their ratio; prints the median and range of the ratios and of the times.
#   bench/play/demarrages.sh [build folder] [runs]
set -eu
build=${1:-build}
runs=${2:-11}
bench=$(realpath "$build/bench/play/bench_demarrage")
here=$(dirname "$0")
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$here/../sous_xvfb.sh" sh -c '
  bench=$1; runs=$2; out=$3
  "$bench" >/dev/null; "$bench" --plancher >/dev/null  # the disk caches filled for both
  i=0
  while [ "$i" -lt "$runs" ]; do
    t0=$(date +%s%N); t1=$("$bench")
    p0=$(date +%s%N); p1=$("$bench" --plancher)
    echo "$(( (t1 - t0) / 1000 )) $(( (p1 - p0) / 1000 ))" >>"$out"
    i=$((i + 1))
  done' sh "$bench" "$runs" "$out" 2>/dev/null
awk '{ print $1 / 1000, $2 / 1000 }' "$out" >"$out.ms"
trap 'rm -f "$out" "$out.ms"' EXIT
. "$here/../mesures.sh"
rapport "$out.ms" "démarrage jusqu'à la première image" "$runs"
