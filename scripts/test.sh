#!/usr/bin/env bash
# Checks the formatting, builds Vimbalo twice (preset dev, then preset asan: AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test of both builds, the end-to-end tests under Xvfb
# included; then builds the data layer and its tests for Windows and runs them under wine, with a
# Linux and a Windows program saving into one folder at once (scripts/windows_donnees.sh); and
# the whole program for Windows: its installer installed under wine, a turn played there and its
# files compared with the Linux program's, the administration screen through its gate
# (scripts/windows.sh --test; Qt for Windows is built once into ~/.cache/vimbalo).
# Returns non-zero when anything fails. JOBS sets the parallel jobs (default: all cores).
# The caller's locale plays no part: everything runs under C.UTF-8.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/environnement.sh
vimbalo_locale forcee
scripts/install-deps.sh

jobs=${JOBS:-$(nproc)}
status=0
echo "== Mise en forme =="
scripts/check-format.sh || status=1

cmake --preset dev
cmake --build --preset dev -j "$jobs"
cmake --preset asan
cmake --build --preset asan -j "$jobs"

echo "== Tests (build) =="
ctest --preset dev -j "$jobs" || status=1
echo "== Données sous Windows (mingw-w64, wine) =="
VIMBALO_JOBS=$jobs scripts/windows_donnees.sh build/tests/tests_tour_partage || status=1
echo "== Tests sous AddressSanitizer + UndefinedBehaviorSanitizer (build-asan) =="
ctest --preset asan -j "$jobs" || status=1
scripts/fuzz.sh || status=1
echo "== Le programme sous Windows : installateur, un tour, la porte (scripts/windows.sh --test) =="
VIMBALO_JOBS=$jobs scripts/windows.sh --test || status=1
exit $status
