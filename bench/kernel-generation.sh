#!/usr/bin/env bash
# Times the headless run (open, validate, generate with the resource files,
# exit) of projects with 1,000 and 10,000 kernel objects spread over the
# kinds, several runs each after one warm-up, and prints every run and the
# median in seconds. The cost should grow linearly with the number of
# objects: compare the medians' ratio with the ratio of the sizes.
#   bench/kernel-generation.sh [RUNS] [SIZE ...]     (defaults: 5, 1000 10000)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-5}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 10000)

program=build/bin/Configurator
if [ ! -x "$program" ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build --parallel "$(nproc)"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

TIMEFORMAT=%R
printf '%8s  %-40s  %s\n' objects "runs (wall s)" median
for size in "${sizes[@]}"; do
  project="$work/project$size.tvc"
  out="$work/out$size"
  bench/make-project.sh "$size" > "$project"
  mkdir -p "$out"
  "$program" -f "$project" -o "$out" > "$work/log" 2>&1 || {
    echo "bench: the run of $size objects failed:"; cat "$work/log"; exit 1; }
  times=()
  for ((i = 0; i < runs; i++)); do
    t=$( { time "$program" -f "$project" -o "$out" > /dev/null 2>&1; } 2>&1 )
    times+=("$t")
  done
  printf '%8s  %-40s  %s\n' "$size" "${times[*]}" "$(printf '%s\n' "${times[@]}" | median)"
done
