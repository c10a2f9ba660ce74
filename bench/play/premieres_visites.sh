#!/bin/sh
# The first visit of the administration screen after the program starts, with the real pointer
# over the play screen (Xvfb): each run starts the program for the screen, then for its floor,
# one first visit each, and takes their ratio; prints the median and the range of the ratios and
# of the times.   bench/play/premieres_visites.sh [build folder] [runs]
set -eu
build=${1:-build}
runs=${2:-9}
. "$(dirname "$0")/../mesures.sh"
premieres_fois "$build/bench/play/bench_gestion" --premiere-visite=gestion \
  --premiere-visite=plancher "$runs" "premier « Gestion » après le démarrage"
