#!/usr/bin/env bash
# What one record of each list adds to the peak memory of a headless run
# (open, validate, generate): every list bench/make-project.sh writes, at N
# and 4N records (kernel kinds past 32,767 IDs halved alike; interrupt
# handlers at 120 and the chip's 480), the peak resident memory of each run
# (the median of RUNS) and (peak at 4N - peak at N) / 3N in KiB.
#   bench/list-peaks.sh [RUNS] [N]      (defaults: 3, 5000)
#   KINDS="routes task" bench/list-peaks.sh ...  (default: every list)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-3}
n=${2:-5000}
source bench/common.sh "$runs"
bench_build_program
net="sockets contents commands users communities routes filters leases certificates"
apps="managers traps ftpusers headers keys"
kernel="task semaphore eventflag dataqueue mailbox mutex msgbuffer rendezvous fixedpool variablepool cyclic alarm
  inthandler isr device"
read -r -a kinds <<< "${KINDS:-$net $apps $(echo $kernel)}"
cp -r samples/RZA2M-Net/. "$work/"

peak_of() {
  local project=$1 out=$2 peaks=() p
  mkdir -p "$out"
  "$program" -f "$project" -o "$out" > "$work/log" 2>&1 || {
    echo "bench: the run of $project failed:"; tail -5 "$work/log"; exit 1; }
  for ((i = 0; i < runs; i++)); do
    read -r _ _ p <<< "$(timed "$program" -f "$project" -o "$out")"
    peaks+=("$p")
  done
  printf '%s\n' "${peaks[@]}" | median
}

printf '%-12s %8s %8s %10s %10s %11s\n' list N 4N "peak N" "peak 4N" "KiB/record"
for kind in "${kinds[@]}"; do
  small=$n
  large=$((4 * n))
  if [[ " $net " == *" $kind "* ]]; then
    make() { bench/make-project.sh net "$kind" "$1"; }
  elif [[ " $apps " == *" $kind "* ]]; then
    make() { bench/make-project.sh apps "$kind" "$1"; }
  else
    make() { bench/make-project.sh "$1" "$kind"; }
    if [ "$kind" = inthandler ]; then
      small=120 large=480
    elif [ "$large" -gt 32767 ]; then
      small=$((n * 32767 / large)) large=$((4 * small))
    fi
  fi
  make "$small" > "$work/small.tvc"
  make "$large" > "$work/large.tvc"
  a=$(peak_of "$work/small.tvc" "$work/out-small")
  b=$(peak_of "$work/large.tvc" "$work/out-large")
  printf '%-12s %8s %8s %10.0f %10.0f %11.2f\n' "$kind" "$small" "$large" "$a" "$b" \
    "$(awk -v a="$a" -v b="$b" -v s="$small" -v l="$large" 'BEGIN { print (b - a) / (l - s) }')"
  rm -rf "$work/out-small" "$work/out-large"
done
