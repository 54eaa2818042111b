#!/usr/bin/env bash
# Times the kernel plug-in's part of a headless run phase by phase, in one
# process (bench/PhaseBench.cpp, with the installed description and scripts):
# the kernel section into the model, the validation, the generator scripts
# and the resource files. Compare a phase's medians across sizes for
# linearity; bench/kernel-generation.sh times the whole program.
#   bench/phases.sh [RUNS] [SIZE ...]     (defaults: 5, 1000 10000 100000)
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/common.sh
bench_build PhaseBench KuvoStdKnlCortexA_data

mkdir -p "$work/out"
for size in "${sizes[@]}"; do
  bench/make-project.sh "$size" > "$work/project.tvc"
  echo "== $size objects, median of $runs runs"
  build/bench/PhaseBench "$work/project.tvc" build/bin/Standard/Kernel/KuvoStdKnlCortexA "$work/out" "$runs"
done
