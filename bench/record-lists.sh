#!/usr/bin/env bash
# Times how long the window program takes to show a record list of 10,000
# and 40,000 records (bench/ViewBench, on Qt's offscreen platform unless
# QT_QPA_PLATFORM says otherwise): the network sample (samples/RZA2M-Net)
# with one of the TCP/IP stack's lists grown (user sockets, the HTTP server's
# contents, the Telnet shell's commands or login users, the SNMP agent's
# communities; bench/make-project.sh net), and the kernel's object lists with
# SIZE objects of each of the fifteen kinds (bench/make-project.sh). Each
# project is opened RUNS times; each run shows every page and tab twice.
# Prints per list and size the medians of the milliseconds from selecting
# the page (or tab) to the frame painted with it, the first time and again.
#   bench/record-lists.sh [RUNS] [SIZE ...] (defaults: 5, 10000 40000)
#   KINDS="sockets tasks" bench/record-lists.sh ...  (default: every list)
set -euo pipefail
cd "$(dirname "$0")/.."

[ $# -gt 1 ] || set -- "${1:-5}" 10000 40000
source bench/common.sh
bench_build_program ViewBench
views=${KUVO_BENCH_BIN:+$KUVO_BENCH_BIN/..}
views=${views:-build/bench}/ViewBench
bin=$(dirname "$program")
read -r -a kinds <<< "${KINDS:-sockets contents commands users communities tasks semaphores}"

export XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
mkdir -p "$XDG_CONFIG_HOME"
cp -r samples/RZA2M-Net/. "$work/"

# The pages that show each list: the view, or the application's page (which
# loads its tabs' lists when shown) and the list's tab.
pages_of() {
  case "$1" in
    sockets) echo CSocketView ;;
    contents) echo CPageAppHttpServer CPageAppHttpdCnt ;;
    commands) echo CPageAppTelnetd CPageShellCmd ;;
    users) echo CPageAppTelnetd CPageShellUser ;;
    communities) echo CPageAppSnmp CPageSnmpCom ;;
    tasks) echo CKernelStdTaskView ;;
    semaphores) echo CKernelStdSemView ;;
  esac
}

printf '%-12s %8s  %-20s %10s %10s\n' list records page "first ms" "again ms"
for kind in "${kinds[@]}"; do
  for size in "${sizes[@]}"; do
    project="$work/$kind$size.tvc"
    case "$kind" in
      # SIZE objects of every kind (semaphores take the interrupt handlers' surplus).
      tasks | semaphores) bench/make-project.sh $((size * 15)) > "$project" ;;
      *) bench/make-project.sh net "$kind" "$size" > "$project" ;;
    esac
    : > "$work/views"
    for ((i = 0; i < runs; i++)); do
      "$views" "$bin" "$project" 2 >> "$work/views" 2> "$work/log" || {
        echo "bench: the window program failed on $size $kind:"; tail -5 "$work/log"; exit 1; }
    done
    for page in $(pages_of "$kind"); do
      # The first line of the page in each round of a run.
      first=$(awk -v page="$page" '$1 == 1 && $3 == page && !seen[NR]++ { if (!shown++) print $4 }
        $1 == 2 { shown = 0 }' "$work/views" | median)
      again=$(awk -v page="$page" '$1 == 2 && $3 == page { if (!shown++) print $4 }
        $1 == 1 { shown = 0 }' "$work/views" | median)
      printf '%-12s %8s  %-20s %10s %10s\n' "$kind" "$size" "$page" "$first" "$again"
    done
  done
done
