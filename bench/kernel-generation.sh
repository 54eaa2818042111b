#!/usr/bin/env bash
# Times the headless run (open, validate, generate with the resource files,
# exit) of projects of 1,000, 10,000 and 100,000 kernel objects spread over
# the kinds, against the floor of the same work (bench/ReferenceBench: the
# project read once and scanned without a tree, each field formatted, the
# same output bytes written once). The two run in turn, A B A B, after one
# warm-up each; the medians of the wall and CPU seconds and of the peak memory
# are printed (whole MiB; KiB per object, of the whole and of what exceeds
# the peak of a project without objects), and the median of the pairs' ratios.
# The cost should grow linearly with the number of objects: compare the
# medians' ratio with the ratio of the sizes. The readers alone:
# bench/readers.sh; each list alone: bench/lists.sh.
#   bench/kernel-generation.sh [RUNS] [SIZE ...]     (defaults: 5, 1000 10000 100000)
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/common.sh
bench_build_program ReferenceBench

bench/make-project.sh 0 > "$work/empty.tvc"
mkdir -p "$work/empty"
"$program" -f "$work/empty.tvc" -o "$work/empty" > /dev/null 2>&1 || true
read -r _ _ base <<< "$(timed "$program" -f "$work/empty.tvc" -o "$work/empty")"
printf 'peak of a project without objects: %.1f MiB\n' "$(echo "$base / 1024" | bc -l)"
printf '%8s  %8s %8s %9s %11s %11s   %8s %8s %9s   %s\n' objects "wall s" "cpu s" "peak MiB" "KiB/object" \
  "above empty" "ref s" "ref cpu" "ref MiB" "ratio"
for size in "${sizes[@]}"; do
  project="$work/project$size.tvc"
  out="$work/out$size"
  bench/make-project.sh "$size" > "$project"
  mkdir -p "$out"
  "$program" -f "$project" -o "$out" > "$work/log" 2>&1 || {
    echo "bench: the run of $size objects failed:"; cat "$work/log"; exit 1; }
  read -r wall cpu peak rwall rcpu rpeak ratio <<< \
    "$(paired "$program" -f "$project" -o "$out" -- "$reference" "$project" "$out" "$work/scratch$size")"
  printf '%8s  %8s %8s %9.1f %11.2f %11.2f   %8s %8s %9.1f   %s\n' "$size" "$wall" "$cpu" \
    "$(echo "$peak / 1024" | bc -l)" "$(echo "$peak / $size" | bc -l)" "$(echo "($peak - $base) / $size" | bc -l)" \
    "$rwall" "$rcpu" "$(echo "$rpeak / 1024" | bc -l)" "$ratio"
done
