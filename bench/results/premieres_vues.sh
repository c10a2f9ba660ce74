#!/bin/sh
# The first view of the class statistics after the program starts, with the real pointer over
# the window (Xvfb): each run starts the program for the window, then for its floor, one first
# view each, and takes their ratio; prints the median and the range of the ratios and of the
# times.   bench/results/premieres_vues.sh [build folder] [runs]
set -eu
build=${1:-build}
runs=${2:-9}
. "$(dirname "$0")/../mesures.sh"
premieres_fois "$build/bench/results/bench_results" --premiere-vue=fenetre \
  --premiere-vue=plancher "$runs" "première vue après le démarrage"
