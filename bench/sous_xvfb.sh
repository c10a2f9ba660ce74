#!/bin/sh
# Runs a benchmark on an X server of its own (Xvfb) as a teacher's screen has it: the xcb
# platform, where the benchmark moves the real pointer onto what it clicks and leaves it there.
#   bench/sous_xvfb.sh build/bench/results/bench_results [options...]
set -eu
[ $# -ge 1 ] || { echo "usage: $0 benchmark [options...]" >&2; exit 2; }
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
exec xvfb-run -a -s "-screen 0 1600x1000x24 -nolisten tcp" "$@"
