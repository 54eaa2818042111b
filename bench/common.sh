# What the benchmark scripts share; sourced from the repository's folder with
# the script's arguments "[RUNS] [SIZE ...]". Sets `runs` (default 5), `sizes`
# (default 1000 10000 100000) and `work`, a scratch folder removed at exit.
# bench_build TARGET... brings those targets of build/ up to date, quietly;
# bench_build_program TARGET... does so for the program with the three
# plug-ins, their data and the manifest, and those targets;
# with KUVO_BENCH_BIN set (a copy of build/bin, its parent holding the bench
# programs, ReferenceBench, ViewBench, ..., or links to them in a folder
# beside the copy, "bench", whose programs find the libraries of "../bin")
# nothing is built and that copy is timed: `program` and `reference` name
# what is timed.
runs=${1:-5}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 10000 100000)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

program=${KUVO_BENCH_BIN:-build/bin}/Configurator
reference=${KUVO_BENCH_BIN:+$KUVO_BENCH_BIN/..}
reference=${reference:-build/bench}/ReferenceBench

bench_build() {
  [ -z "${KUVO_BENCH_BIN:-}" ] || return 0
  [ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build --parallel "$(nproc)" --target "$@" >/dev/null
}

bench_build_program() {
  bench_build Configurator KuvoStdKnlCortexA KuvoStdCpuRZA2 LirraStd Configurator_data KuvoStdKnlCortexA_data \
    KuvoStdCpuRZA2_data LirraStd_data InstallationManifest "$@"
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.4f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One timed run of a command: prints "wall cpu peakKiB" (wall to the
# millisecond, time's own resolution being a hundredth).
timed() {
  local start=$EPOCHREALTIME end
  /usr/bin/time -o "$work/time" -f '%U %S %M' "$@" > /dev/null 2>&1 || true
  end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" '{ printf "%.3f %.2f %s\n", e - s, $1 + $2, $3 }' < <(tail -1 "$work/time")
}

# paired A... -- B...: one warm-up of each, then RUNS pairs, A and B in turn
# (A B A B ...), so that a machine whose speed drifts slows both alike.
# Prints the medians "wallA cpuA peakA wallB cpuB peakB ratio", the ratio
# being the median of the pairs' wall ratios A/B.
paired() {
  local a=() b=() seen=0 arg
  for arg in "$@"; do
    if [ "$arg" = -- ]; then seen=1; elif [ $seen = 0 ]; then a+=("$arg"); else b+=("$arg"); fi
  done
  "${a[@]}" > /dev/null 2>&1 || true
  "${b[@]}" > /dev/null 2>&1 || true
  local wa=() ca=() pa=() wb=() cb=() pb=() ratios=() w c p v
  for ((i = 0; i < runs; i++)); do
    read -r w c p <<< "$(timed "${a[@]}")"; wa+=("$w"); ca+=("$c"); pa+=("$p")
    read -r v c p <<< "$(timed "${b[@]}")"; wb+=("$v"); cb+=("$c"); pb+=("$p")
    ratios+=("$(awk -v a="$w" -v b="$v" 'BEGIN { printf "%.3f", (b > 0 ? a / b : 0) }')")
  done
  echo "$(printf '%s\n' "${wa[@]}" | median) $(printf '%s\n' "${ca[@]}" | median)" \
       "$(printf '%s\n' "${pa[@]}" | median) $(printf '%s\n' "${wb[@]}" | median)" \
       "$(printf '%s\n' "${cb[@]}" | median) $(printf '%s\n' "${pb[@]}" | median)" \
       "$(printf '%s\n' "${ratios[@]}" | median)"
}
