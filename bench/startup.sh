#!/usr/bin/env bash
# Times what a user waits for before any work of size: the headless run of
# each bundled sample (start, open, validate, generate, exit) and the window
# program started with a sample until its main window is painted with the
# project open (bench/WindowBench: the program's own start-up, on Qt's
# offscreen platform unless QT_QPA_PLATFORM says otherwise; measured from the
# exec to the painted frame, and from main() to it). Prints the medians of
# RUNS runs after one warm-up each: wall and CPU milliseconds, peak memory,
# and how many shared libraries the headless run maps.
#   bench/startup.sh [RUNS]     (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-20}
source bench/common.sh "$runs"
bench_build Configurator KuvoStdKnlCortexA KuvoStdCpuRZA2 LirraStd Configurator_data KuvoStdKnlCortexA_data \
  KuvoStdCpuRZA2_data LirraStd_data InstallationManifest WindowBench
window=${KUVO_BENCH_BIN:+$KUVO_BENCH_BIN/..}
window=${window:-build/bench}/WindowBench
bin=$(dirname "$program")

# The window program keeps its options in a folder of its own here.
export XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
mkdir -p "$XDG_CONFIG_HOME"

printf '%-34s %9s %9s %9s %10s\n' "" "wall ms" "cpu ms" "peak MiB" "libraries"
for sample in RZA2M RZA2M-Net; do
  cp -r "samples/$sample" "$work/$sample"
  project="$work/$sample/KuvoProject.tvc"
  out="$work/out-$sample"
  mkdir -p "$out"
  "$program" -f "$project" -o "$out" > "$work/log" 2>&1 || {
    echo "bench: the headless run of $sample failed:"; cat "$work/log"; exit 1; }
  walls=() cpus=() peaks=()
  for ((i = 0; i < runs; i++)); do
    read -r w c p <<< "$(timed "$program" -f "$project" -o "$out")"
    walls+=("$w") cpus+=("$c") peaks+=("$p")
  done
  libraries=$(LD_DEBUG=files "$program" -f "$project" -o "$out" 2>&1 >/dev/null | grep -c 'calling init:' || true)
  printf '%-34s %9.1f %9.1f %9.1f %10s\n' "headless $sample" \
    "$(printf '%s\n' "${walls[@]}" | median | awk '{ print $1 * 1000 }')" \
    "$(printf '%s\n' "${cpus[@]}" | median | awk '{ print $1 * 1000 }')" \
    "$(printf '%s\n' "${peaks[@]}" | median | awk '{ print $1 / 1024 }')" "$libraries"

  "$window" "$bin" "$project" > "$work/window" 2> "$work/log" || {
    echo "bench: the window program did not paint $sample:"; cat "$work/log"; exit 1; }
  exec_ms=() main_ms=()
  for ((i = 0; i < runs; i++)); do
    start=$EPOCHREALTIME
    "$window" "$bin" "$project" > "$work/window" 2>/dev/null
    read -r _ entered < <(grep '^main ' "$work/window")
    read -r _ painted < <(grep '^painted ' "$work/window")
    exec_ms+=("$(awk -v s="$start" -v p="$painted" 'BEGIN { printf "%.1f", (p - s) * 1000 }')")
    main_ms+=("$(awk -v m="$entered" -v p="$painted" 'BEGIN { printf "%.1f", (p - m) * 1000 }')")
  done
  printf '%-34s %9s\n' "window $sample painted, from exec" "$(printf '%s\n' "${exec_ms[@]}" | median | awk '{ printf "%.1f", $1 }')"
  printf '%-34s %9s\n' "window $sample painted, from main()" "$(printf '%s\n' "${main_ms[@]}" | median | awk '{ printf "%.1f", $1 }')"
done
