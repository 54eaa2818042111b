#!/usr/bin/env bash
# Times the headless run of the network sample (samples/RZA2M-Net) with one
# of the TCP/IP stack's lists grown to 10,000 and 40,000 records (user
# sockets, the HTTP server's contents, the Telnet shell's commands and login
# users, the SNMP agent's communities; bench/make-project.sh net), against
# the floor of the same work (bench/ReferenceBench), A B A B after one warm-up
# each. Prints the medians of the wall and CPU seconds, the peak memory and
# what a record adds to the peak of the sample alone (KiB), the reference's
# wall seconds, the median of the pairs' ratios, and per list the growth of
# the wall and CPU time from the first size to the last (linear: the ratio
# of sizes; on a loaded machine the CPU time is the steadier).
#   bench/network-lists.sh [RUNS] [SIZE ...] (defaults: 5, 10000 40000)
#   KINDS="sockets contents" bench/network-lists.sh ...  (default: every list)
set -euo pipefail
cd "$(dirname "$0")/.."

[ $# -gt 1 ] || set -- "${1:-5}" 10000 40000
source bench/common.sh
bench_build Configurator KuvoStdKnlCortexA KuvoStdCpuRZA2 LirraStd Configurator_data KuvoStdKnlCortexA_data \
  KuvoStdCpuRZA2_data LirraStd_data InstallationManifest ReferenceBench
read -r -a kinds <<< "${KINDS:-sockets contents commands users communities}"

# The files the sample names, beside the projects.
cp -r samples/RZA2M-Net/. "$work/"
mkdir -p "$work/sample-out"
"$program" -f "$work/KuvoProject.tvc" -o "$work/sample-out" > "$work/log" 2>&1 || {
  echo "bench: the run of the sample failed:"; cat "$work/log"; exit 1; }
read -r _ _ base <<< "$(timed "$program" -f "$work/KuvoProject.tvc" -o "$work/sample-out")"
printf 'peak of the sample: %.1f MiB\n' "$(echo "$base / 1024" | bc -l)"
printf '%-12s %8s  %8s %8s %9s %11s   %8s   %6s\n' list records "wall s" "cpu s" "peak MiB" "KiB/record" "ref s" ratio
for kind in "${kinds[@]}"; do
  first=""
  for size in "${sizes[@]}"; do
    project="$work/$kind$size.tvc"
    out="$work/out-$kind$size"
    bench/make-project.sh net "$kind" "$size" > "$project"
    mkdir -p "$out"
    "$program" -f "$project" -o "$out" > "$work/log" 2>&1 || {
      echo "bench: the run of $size $kind failed:"; tail -5 "$work/log"; exit 1; }
    read -r wall cpu peak rwall _ _ ratio <<< \
      "$(paired "$program" -f "$project" -o "$out" -- "$reference" "$project" "$out" "$work/scratch")"
    printf '%-12s %8s  %8s %8s %9.1f %11.2f   %8s   %6s\n' "$kind" "$size" "$wall" "$cpu" \
      "$(echo "$peak / 1024" | bc -l)" "$(echo "($peak - $base) / $size" | bc -l)" "$rwall" "$ratio"
    [ -n "$first" ] || { first=$wall; firstCpu=$cpu; }
    last=$wall
    lastCpu=$cpu
  done
  [ ${#sizes[@]} -lt 2 ] || printf '%-12s growth %s/%s records: wall %.2f, cpu %.2f\n' "$kind" "${sizes[-1]}" \
    "${sizes[0]}" "$(echo "$last / $first" | bc -l)" "$(echo "$lastCpu / $firstCpu" | bc -l)"
done
