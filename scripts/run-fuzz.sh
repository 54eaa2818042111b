#!/usr/bin/env bash
# Runs every fuzz target of a build side by side for a while, each on its
# corpus (kept in <build>/fuzz/corpus/<target> between runs) grown from its
# seeds, with its dictionary, inputs allowed to grow to MAX_LEN bytes and a
# memory and time limit per input. Prints per target the inputs run and what
# was found; an input that failed is kept in <build>/fuzz/artifacts/<target>/
# (add it to the target's folder of fuzz/seeds once mended, so that every
# build runs it again). Fails when any target found something.
#   scripts/run-fuzz.sh BUILD SECONDS [MAX_LEN] [RSS_LIMIT_MB]
set -uo pipefail
cd "$(dirname "$0")/.."

build=${1:?usage: scripts/run-fuzz.sh BUILD SECONDS [MAX_LEN] [RSS_LIMIT_MB]}
seconds=${2:?usage: scripts/run-fuzz.sh BUILD SECONDS [MAX_LEN] [RSS_LIMIT_MB]}
max_len=${3:-1048576}
rss=${4:-2048}
fuzz="$PWD/$build/fuzz"

# The runtime comes after the C++ library among the program's libraries, which is harmless here.
export ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitize-leaks.supp:print_suppressions=0"

pids=()
names=()
while read -r target dict; do
  [ -n "$target" ] || continue
  mkdir -p "$fuzz/corpus/$target" "$fuzz/artifacts/$target" "$fuzz/tmp/$target"
  rm -f "$fuzz/artifacts/$target"/*
  # The targets' input files go to a folder of their own.
  TMPDIR="$fuzz/tmp/$target" "$fuzz/$target" -max_total_time="$seconds" -max_len="$max_len" \
    -rss_limit_mb="$rss" -timeout=10 -len_control=0 -dict="$dict" -print_final_stats=1 \
    -artifact_prefix="$fuzz/artifacts/$target/" "$fuzz/corpus/$target" "$fuzz/seeds/$target" \
    > "$fuzz/$target.log" 2>&1 &
  pids+=($!)
  names+=("$target")
done < "$fuzz/targets.txt"

failed=0
for i in "${!pids[@]}"; do
  target=${names[$i]}
  wait "${pids[$i]}"
  status=$?
  log="$fuzz/$target.log"
  # libFuzzer: "stat::number_of_executed_units: N"; the mutation driver: "fuzz: N passed".
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p; s/^fuzz: \([0-9]*\) passed.*/\1/p' "$log" | tail -1)
  largest=$(sed -n 's/.*the largest \([0-9]*\) bytes.*/\1/p' "$log" | tail -1)
  [ -n "$largest" ] || largest=$(find "$fuzz/corpus/$target" -type f -printf '%s\n' | sort -n | tail -1)
  found=$(find "$fuzz/artifacts/$target" -type f | wc -l)
  echo "fuzz: $target: ${runs:-?} inputs${largest:+, the largest $largest bytes}, $found found (status $status)"
  if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
    failed=1
    tail -40 "$log"
  fi
done
exit "$failed"
