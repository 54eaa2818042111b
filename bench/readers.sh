#!/usr/bin/env bash
# Times the readers of a project file alone, in one process (bench/ReaderBench.cpp):
# the version probe, the form check, the host's header, the kernel's section
# into its model, and the whole file as one tree (ours and the library's).
#   bench/readers.sh [RUNS] [SIZE ...]     (defaults: 5, 1000 10000 100000)
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/common.sh
bench_build ReaderBench

for size in "${sizes[@]}"; do
  bench/make-project.sh "$size" > "$work/project.tvc"
  echo "== $size objects ($(stat -c %s "$work/project.tvc") bytes), median of $runs runs"
  build/bench/ReaderBench "$work/project.tvc" "$runs"
done
