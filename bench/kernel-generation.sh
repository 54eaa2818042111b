#!/usr/bin/env bash
# Times the headless run (open, validate, generate with the resource files,
# exit) of projects of 1,000, 10,000 and 100,000 kernel objects spread over
# the kinds, several runs each after one warm-up, and prints the medians of
# the wall and CPU seconds and of the peak memory (whole MiB; KiB per object,
# of the whole and of what exceeds the peak of a project without objects). Beside each size stands the physical reference: the same project
# parsed once by the XML library's own parser, a trivial Lua generator run
# over its objects, and the same output bytes written (bench/ReferenceBench).
# The cost should grow linearly with the number of objects: compare the
# medians' ratio with the ratio of the sizes. The readers alone:
# bench/readers.sh.
#   bench/kernel-generation.sh [RUNS] [SIZE ...]     (defaults: 5, 1000 10000 100000)
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/common.sh
bench_build Configurator KuvoStdKnlCortexA KuvoStdCpuRZA2 Configurator_data KuvoStdKnlCortexA_data \
  KuvoStdCpuRZA2_data ReferenceBench
program=build/bin/Configurator
reference=build/bench/ReferenceBench

median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Runs a command RUNS times after a warm-up; prints the medians "wall cpu peakKiB".
measure() {
  local walls=() cpus=() peaks=() line
  "$@" > /dev/null 2>&1
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -o "$work/time" -f '%e %U %S %M' "$@" > /dev/null 2>&1
    line=$(tail -1 "$work/time")
    read -r wall user system peak <<< "$line"
    walls+=("$wall")
    cpus+=("$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')")
    peaks+=("$peak")
  done
  echo "$(printf '%s\n' "${walls[@]}" | median) $(printf '%s\n' "${cpus[@]}" | median)" \
       "$(printf '%s\n' "${peaks[@]}" | median)"
}

bench/make-project.sh 0 > "$work/empty.tvc"
mkdir -p "$work/empty"
read -r _ _ base <<< "$(measure "$program" -f "$work/empty.tvc" -o "$work/empty")"
printf 'peak of a project without objects: %.1f MiB\n' "$(echo "$base / 1024" | bc -l)"
printf '%8s  %8s %8s %9s %11s %11s   %s\n' objects "wall s" "cpu s" "peak MiB" "KiB/object" "above empty" \
  "reference: wall s, cpu s, peak MiB"
for size in "${sizes[@]}"; do
  project="$work/project$size.tvc"
  out="$work/out$size"
  bench/make-project.sh "$size" > "$project"
  mkdir -p "$out"
  "$program" -f "$project" -o "$out" > "$work/log" 2>&1 || {
    echo "bench: the run of $size objects failed:"; cat "$work/log"; exit 1; }
  read -r wall cpu peak <<< "$(measure "$program" -f "$project" -o "$out")"
  read -r rwall rcpu rpeak <<< "$(measure "$reference" "$project" "$out" "$work/scratch$size")"
  printf '%8s  %8s %8s %9.1f %11.2f %11.2f   %s, %s, %.1f\n' "$size" "$wall" "$cpu" \
    "$(echo "$peak / 1024" | bc -l)" "$(echo "$peak / $size" | bc -l)" "$(echo "($peak - $base) / $size" | bc -l)" \
    "$rwall" "$rcpu" "$(echo "$rpeak / 1024" | bc -l)"
done
