#!/usr/bin/env bash
# Times what a user waits for before any work of size: the headless run of
# each bundled sample (start, open, validate, generate, exit) and the window
# program started with a sample until its main window is painted with the
# project open (bench/WindowBench: the program's own start-up, on Qt's
# offscreen platform unless QT_QPA_PLATFORM says otherwise; measured from the
# exec to the painted frame, from main() to it, and from main() to the main
# window's first paint; and its floor, bench/WindowFloor, a plain Qt main
# window with a menu bar, toolbar and status bar painted once, run in turn
# with it). Prints the medians of
# RUNS runs after one warm-up each: wall and CPU milliseconds, peak memory,
# and how many shared libraries the headless run maps. Then each headless
# run against its floor (bench/LibraryFloor: a program that loads the same
# libraries, in the same order, and does nothing else): the medians of their
# CPU milliseconds (user and system, to the millisecond) over RUNS pairs, run
# in turn, and the ratio of the medians; with valgrind there, the
# instructions callgrind counts for one of each (repeatable where time is
# not; KUVO_BENCH_CALLGRIND=0 leaves them out).
#   bench/startup.sh [RUNS]     (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-20}
source bench/common.sh "$runs"
bench_build_program WindowBench LibraryFloor WindowFloor
window=${KUVO_BENCH_BIN:+$KUVO_BENCH_BIN/..}
window=${window:-build/bench}/WindowBench
floor=$(dirname "$window")/LibraryFloor
windowFloor=$(dirname "$window")/WindowFloor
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
  "$windowFloor" > "$work/window" 2> "$work/log" || {
    echo "bench: the window floor did not paint:"; cat "$work/log"; exit 1; }
  exec_ms=() main_ms=() first_ms=() firstExec_ms=() floorFirst_ms=() floorExec_ms=()
  ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b - a) * 1000 }'; }
  for ((i = 0; i < runs; i++)); do
    start=$EPOCHREALTIME
    "$window" "$bin" "$project" > "$work/window" 2>/dev/null
    read -r _ entered < <(grep '^main ' "$work/window")
    read -r _ painted < <(grep '^painted ' "$work/window")
    read -r _ first < <(grep '^first ' "$work/window")
    exec_ms+=("$(ms "$start" "$painted")")
    main_ms+=("$(ms "$entered" "$painted")")
    first_ms+=("$(ms "$entered" "$first")")
    firstExec_ms+=("$(ms "$start" "$first")")
    start=$EPOCHREALTIME
    "$windowFloor" > "$work/window" 2>/dev/null
    read -r _ entered < <(grep '^main ' "$work/window")
    read -r _ first < <(grep '^first ' "$work/window")
    floorFirst_ms+=("$(ms "$entered" "$first")")
    floorExec_ms+=("$(ms "$start" "$first")")
  done
  printf '%-34s %9s\n' "window $sample first paint, main()" "$(printf '%s\n' "${first_ms[@]}" | median | awk '{ printf "%.1f", $1 }')"
  printf '%-34s %9s\n' "window $sample first paint, exec" "$(printf '%s\n' "${firstExec_ms[@]}" | median | awk '{ printf "%.1f", $1 }')"
  printf '%-34s %9s\n' "window floor first paint, main()" "$(printf '%s\n' "${floorFirst_ms[@]}" | median | awk '{ printf "%.1f", $1 }')"
  printf '%-34s %9s\n' "window floor first paint, exec" "$(printf '%s\n' "${floorExec_ms[@]}" | median | awk '{ printf "%.1f", $1 }')"
  printf '%-34s %9s\n' "window $sample painted, from exec" "$(printf '%s\n' "${exec_ms[@]}" | median | awk '{ printf "%.1f", $1 }')"
  printf '%-34s %9s\n' "window $sample painted, from main()" "$(printf '%s\n' "${main_ms[@]}" | median | awk '{ printf "%.1f", $1 }')"
done

# The CPU seconds of one run of a command, to the millisecond: "user+system".
cpu_of() {
  local TIMEFORMAT='%3U %3S'
  { time "$@" > /dev/null 2>&1; } 2> "$work/cpu" || true
  awk '{ printf "%.3f\n", $1 + $2 }' < "$work/cpu"
}

# Instructions callgrind counts for one run of a command.
instructions_of() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}

echo
printf '%-22s %9s %9s %7s %13s %13s %7s\n' "" "run cpu" "floor cpu" "ratio" "run instr" "floor instr" "ratio"
for sample in RZA2M RZA2M-Net; do
  project="$work/$sample/KuvoProject.tvc"
  out="$work/out-$sample"
  # The libraries the run maps, in the order their initialisers ran, less
  # the loader and the C library every program has.
  mapfile -t libraries < <(LD_DEBUG=files "$program" -f "$project" -o "$out" 2>&1 >/dev/null |
    sed -n 's/.*calling init: //p' | grep -v -e '/ld-linux' -e '/libc\.so')
  "$floor" "${libraries[@]}" > "$work/log" 2>&1 || {
    echo "bench: the floor of $sample failed:"; cat "$work/log"; exit 1; }
  cpu_of "$program" -f "$project" -o "$out" > /dev/null
  cpu_of "$floor" "${libraries[@]}" > /dev/null
  runCpu=() floorCpu=()
  for ((i = 0; i < runs; i++)); do
    runCpu+=("$(cpu_of "$program" -f "$project" -o "$out")")
    floorCpu+=("$(cpu_of "$floor" "${libraries[@]}")")
  done
  r=$(printf '%s\n' "${runCpu[@]}" | median)
  f=$(printf '%s\n' "${floorCpu[@]}" | median)
  ri=- fl=- ir=-
  if [ "${KUVO_BENCH_CALLGRIND:-1}" != 0 ] && command -v valgrind > /dev/null; then
    ri=$(instructions_of "$program" -f "$project" -o "$out")
    fl=$(instructions_of "$floor" "${libraries[@]}")
    ir=$(awk -v a="$ri" -v b="$fl" 'BEGIN { printf "%.1f", (b > 0 ? a / b : 0) }')
  fi
  printf '%-22s %9.1f %9.1f %7s %13s %13s %7s\n' "headless $sample" \
    "$(awk -v v="$r" 'BEGIN { print v * 1000 }')" "$(awk -v v="$f" 'BEGIN { print v * 1000 }')" \
    "$(awk -v a="$r" -v b="$f" 'BEGIN { printf "%.1f", (b > 0 ? a / b : 0) }')" "$ri" "$fl" "$ir"
done
