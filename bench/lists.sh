#!/usr/bin/env bash
# Times the headless run of a project with one list grown to 10,000 and
# 40,000 records, for every list a project can hold: the network sample
# (samples/RZA2M-Net) with user sockets, HTTP contents, Telnet commands or
# login users, SNMP communities, forwarding routes or filters, DHCP leases
# or SSL client certificates added (bench/make-project.sh net), and a kernel
# project of objects of one kind (bench/make-project.sh COUNT KIND; sizes
# past a kind's 32,767 IDs are halved alike, interrupt handlers run at a
# quarter and all of the chip's 480). The interfaces (at most
# 4), a DHCP server's options (7 codes) and the SSL root certificates (at
# most 16) are bounded by the description and have no run. Each run is paired
# with the floor of the same work (bench/ReferenceBench), A B A B after one
# warm-up each. Prints per list and size the medians of the wall and CPU
# seconds and the peak memory, what a record adds to the peak of the list's
# empty project (KiB), the reference's wall seconds and the median of the
# pairs' ratios; then per list its growth from the first size to the last:
# CPU and wall time, peak memory and the reference's wall time (linear: the
# ratio of sizes; on a loaded machine the CPU time is the steadier).
#   bench/lists.sh [RUNS] [SIZE ...] (defaults: 5, 10000 40000)
#   KINDS="sockets task" bench/lists.sh ...  (default: every list)
set -euo pipefail
cd "$(dirname "$0")/.."

[ $# -gt 1 ] || set -- "${1:-5}" 10000 40000
source bench/common.sh
bench_build_program ReferenceBench
network="sockets contents commands users communities routes filters leases certificates"
kernel="task semaphore eventflag dataqueue mailbox mutex msgbuffer rendezvous fixedpool variablepool cyclic alarm
  inthandler isr device"
read -r -a kinds <<< "${KINDS:-$network $(echo $kernel)}"

# The files the sample names, beside the projects.
cp -r samples/RZA2M-Net/. "$work/"
bench/make-project.sh 0 > "$work/empty.tvc"
mkdir -p "$work/empty-out"
base_of() {
  "$program" -f "$1" -o "$work/empty-out" > "$work/log" 2>&1 || {
    echo "bench: the run of $1 failed:"; cat "$work/log"; exit 1; }
  read -r _ _ peak <<< "$(timed "$program" -f "$1" -o "$work/empty-out")"
  echo "$peak"
}
netBase=$(base_of "$work/KuvoProject.tvc")
kernelBase=$(base_of "$work/empty.tvc")
printf 'peak of the network sample: %.1f MiB, of a kernel project without objects: %.1f MiB\n' \
  "$(echo "$netBase / 1024" | bc -l)" "$(echo "$kernelBase / 1024" | bc -l)"
printf '%-12s %8s  %8s %8s %9s %11s   %8s   %6s\n' list records "wall s" "cpu s" "peak MiB" "KiB/record" "ref s" ratio
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
growth=()
for kind in "${kinds[@]}"; do
  list=("${sizes[@]}")
  if [[ " $network " == *" $kind "* ]]; then
    base=$netBase
  elif [[ " $(echo $kernel) " == *" $kind "* ]]; then
    base=$kernelBase
    # A kind holds at most 32767 IDs: larger sizes are divided alike.
    largest=$(printf '%s\n' "${list[@]}" | sort -n | tail -1)
    divisor=$(( (largest + 32766) / 32767 ))
    list=()
    for size in "${sizes[@]}"; do list+=($((size / divisor))); done
    [ "$kind" != inthandler ] || list=(120 480)
  else
    echo "bench: no list $kind (lists: $network $(echo $kernel))"; exit 2
  fi
  first=""
  for size in "${list[@]}"; do
    project="$work/$kind$size.tvc"
    out="$work/out-$kind$size"
    if [ "$base" = "$netBase" ]; then
      bench/make-project.sh net "$kind" "$size" > "$project"
    else
      bench/make-project.sh "$size" "$kind" > "$project"
    fi
    mkdir -p "$out"
    "$program" -f "$project" -o "$out" > "$work/log" 2>&1 || {
      echo "bench: the run of $size $kind failed:"; tail -5 "$work/log"; exit 1; }
    read -r wall cpu peak rwall _ _ ratio <<< \
      "$(paired "$program" -f "$project" -o "$out" -- "$reference" "$project" "$out" "$work/scratch")"
    printf '%-12s %8s  %8s %8s %9.1f %11.2f   %8s   %6s\n' "$kind" "$size" "$wall" "$cpu" \
      "$(echo "$peak / 1024" | bc -l)" "$(echo "($peak - $base) / $size" | bc -l)" "$rwall" "$ratio"
    [ -n "$first" ] || read -r first firstCpu firstPeak firstRef <<< "$wall $cpu $peak $rwall"
    read -r last lastCpu lastPeak lastRef <<< "$wall $cpu $peak $rwall"
    rm -rf "$project" "$out"
  done
  [ ${#list[@]} -lt 2 ] || growth+=("$(printf '%-12s %6s→%-6s %7s %7s %7s %7s' "$kind" "${list[0]}" \
    "${list[-1]}" "$(ratio "$lastCpu" "$firstCpu")" "$(ratio "$last" "$first")" \
    "$(ratio "$lastPeak" "$firstPeak")" "$(ratio "$lastRef" "$firstRef")")")
done
[ ${#growth[@]} -eq 0 ] || {
  printf '\ngrowth from the first size to the last\n%-12s %13s %7s %7s %7s %7s\n' list records cpu wall peak ref
  printf '%s\n' "${growth[@]}"
}
