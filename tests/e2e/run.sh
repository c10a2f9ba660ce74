#!/usr/bin/env bash
# Runs one end-to-end scenario on its own Xvfb server in a fresh data folder.
# usage: run.sh SCENARIO VIMBALO EXEMPLE SONDE ARTEFACTS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# xdotool types the accented names as UTF-8: a caller without a locale (env -i) would leave it
# in ASCII. C.UTF-8 exists on every Debian.
export LC_ALL=C.UTF-8
unset LANGUAGE
scenario=$1
export VIMBALO=$2 EXEMPLE=$3 SONDE=$4
export ART=$5/$scenario
rm -rf "$ART"
mkdir -p "$ART"
export DATA
DATA=$(mktemp -d)
# The program opens the folder VIMBALO_DOSSIER names, wherever it is started from.
export VIMBALO_DOSSIER=$DATA
trap 'rm -rf "$DATA"' EXIT
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash "$here/$scenario.sh"
