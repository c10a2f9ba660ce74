#!/usr/bin/env bash
# Builds Vimbalo twice (plain, then with AddressSanitizer and UndefinedBehaviorSanitizer) and runs
# every test of both builds, the end-to-end tests under Xvfb included.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVIMBALO_SANITIZE=ON -DVIMBALO_BENCH=OFF
cmake --build build-asan -j "$jobs"

status=0
echo "== Tests (build) =="
ctest --test-dir build --output-on-failure -j "$jobs" || status=1
echo "== Tests sous AddressSanitizer + UndefinedBehaviorSanitizer (build-asan) =="
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j "$jobs" || status=1
scripts/fuzz.sh || status=1
exit $status
