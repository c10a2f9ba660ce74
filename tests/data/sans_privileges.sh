#!/usr/bin/env bash
# Runs test cases of a test program as an unprivileged user when we are root: folder and file
# permissions do not stop root, so a read-only folder can only be tried as somebody else.
# usage: sans_privileges.sh PROGRAM GTEST_FILTER
set -euo pipefail
program=$1
filter=$2
run=("$program")
if [ "$(id -u)" -eq 0 ]; then
  # The build folder may be out of reach of that user: run a copy from a folder of its own.
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' EXIT
  cp "$program" "$dir/"
  chmod 755 "$dir" "$dir/$(basename "$program")"
  # The leak checker's suppressions may stand out of that user's reach too; they are not needed here.
  run=(env -u LSAN_OPTIONS setpriv --reuid=65534 --regid=65534 --clear-groups "$dir/$(basename "$program")")
fi
out=$(cd / && "${run[@]}" --gtest_filter="$filter" 2>&1) || {
  echo "$out"
  exit 1
}
echo "$out"
# A case skipped here would be a test that proved nothing.
grep -q '^\[  PASSED  \] [1-9]' <<<"$out" || exit 1
! grep -q '^\[  SKIPPED \]' <<<"$out"
