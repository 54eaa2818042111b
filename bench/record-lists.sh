#!/usr/bin/env bash
# Times how long the window program takes to show each record view with
# 10,000 and 40,000 records against the same page of the network sample
# (samples/RZA2M-Net, whose pages include the kernel's and the chip's), on
# Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise
# (bench/ViewBench: every page of the navigation panes and every tab of their
# sheets selected in turn, twice, each timed from its selection to the frame
# painted with it). The views: the TCP/IP stack's lists grown in the sample
# (bench/make-project.sh net: user sockets, the HTTP server's contents, the
# HTTP client's custom headers, the Telnet shell's commands and login users,
# the FTP server's login users, the SNMP agent's communities, managers and
# trap destinations, the forwarding's routes and filters, SSL client
# certificates; SSL client keys on the project with every application on,
# bench/make-project.sh apps) and the kernel's fifteen object lists, SIZE
# objects of each kind in one project (bench/make-project.sh; interrupt handlers stop at the
# chip's 480, semaphores take the rest). The interfaces (at most 4), the SSL root certificates (16), the
# servers of the SNTP, TFTP and DHCP servers (one an interface), a DHCP
# server's leases (253, in a dialog) and the chip's exception handlers are
# bounded and not grown. Each project is opened RUNS times; prints per view
# and size the medians of the milliseconds to show the page the first time
# and again, wall and CPU time of the program's thread (the steadier on a
# loaded machine), how much more each is than on the sample's same page, the
# pages of memory the first showing touched first (minor faults, dear on a
# virtual machine), and the sample's own first time and faults.
#   bench/record-lists.sh [RUNS] [SIZE ...] (defaults: 5, 10000 40000)
#   KINDS="sockets kernel" bench/record-lists.sh ...  (default: every list)
set -euo pipefail
cd "$(dirname "$0")/.."

[ $# -gt 1 ] || set -- "${1:-5}" 10000 40000
source bench/common.sh
bench_build_program ViewBench
views=${KUVO_BENCH_BIN:+$KUVO_BENCH_BIN/..}
views=${views:-build/bench}/ViewBench
bin=$(dirname "$program")
network="sockets contents headers commands users ftpusers communities managers traps routes filters certificates keys"
read -r -a kinds <<< "${KINDS:-$network kernel}"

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
    headers) echo CPageAppHTTPc ;;
    commands) echo CPageAppTelnetd CPageShellCmd ;;
    users) echo CPageAppTelnetd CPageShellUser ;;
    ftpusers) echo CPageAppFtpServer ;;
    communities) echo CPageAppSnmp CPageSnmpCom ;;
    managers) echo CPageAppSnmp CPageSnmpMngr ;;
    traps) echo CPageAppSnmp CPageSnmpTrap ;;
    routes | filters) echo CForwardingView ;;
    certificates | keys) echo CPageSslClientCertificate ;;
    kernel) echo CKernelStdTaskView CKernelStdSemView CKernelStdFlgView CKernelStdDtqView CKernelStdMbxView \
      CKernelStdMtxView CKernelStdMbfView CKernelStdPorView CKernelStdMpfView CKernelStdMplView \
      CKernelStdCycView CKernelStdAlmView CKernelStdInhView CKernelStdIsrView CKernelStdDevView ;;
    *) echo "bench: no list $1 (lists: $network kernel)" >&2; exit 2 ;;
  esac
}

# Runs ViewBench RUNS times on a project into FILE.
show() {
  : > "$2"
  for ((i = 0; i < runs; i++)); do
    "$views" "$bin" "$1" 2 >> "$2" 2> "$work/log" || {
      echo "bench: the window program failed on $1:"; tail -5 "$work/log"; exit 1; }
  done
}

# The medians of a page's times in FILE, wall and CPU milliseconds and the
# minor faults: the first time it shows in a run's first round, and the
# first time in its second round.
times_of() {
  local round column
  for round in 1 2; do
    for column in 4 5 6; do
      awk -v page="$1" -v round=$round -v column=$column '
        $1 == round && $3 == page { if (!shown++) print $column } $1 != round { shown = 0 }' "$2" | median |
        awk -v column=$column '{ printf column == 6 ? "%.0f\n" : "%.1f\n", $1 } END { if (!NR) print "?" }'
    done
  done | paste -sd' '
}

show "$work/KuvoProject.tvc" "$work/sample"
more() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "?" || b == "?") print "?"; else printf "%+.1f", a - b }'; }
echo "milliseconds, wall and CPU (the program's thread), and pages first touched (faults), medians of $runs runs;"
echo "+: more than the sample's page"
printf '%-12s %7s  %-26s | %7s %7s %7s %7s %6s | %7s %7s %7s %7s | %7s %7s %6s\n' list records page \
  first +first cpu +cpu faults again +again cpu +cpu sample cpu faults
for kind in "${kinds[@]}"; do
  pages_of "$kind" > /dev/null
  for size in "${sizes[@]}"; do
    project="$work/$kind$size.tvc"
    if [ "$kind" = kernel ]; then
      bench/make-project.sh $((size * 15)) > "$project"
    elif [ "$kind" = keys ]; then
      bench/make-project.sh apps "$kind" "$size" > "$project"
    else
      bench/make-project.sh net "$kind" "$size" > "$project"
    fi
    show "$project" "$work/views"
    for page in $(pages_of "$kind"); do
      read -r first firstCpu faults again againCpu _ <<< "$(times_of "$page" "$work/views")"
      read -r sFirst sFirstCpu sFaults sAgain sAgainCpu _ <<< "$(times_of "$page" "$work/sample")"
      # Interrupt handlers past the chip's 480 are semaphores.
      records=$size
      [ "$page" != CKernelStdInhView ] || records=$((size < 480 ? size : 480))
      [ "$page" != CKernelStdSemView ] || records=$((2 * size - (size < 480 ? size : 480)))
      printf '%-12s %7s  %-26s | %7s %7s %7s %7s %6s | %7s %7s %7s %7s | %7s %7s %6s\n' "$kind" "$records" \
        "$page" "$first" "$(more "$first" "$sFirst")" "$firstCpu" "$(more "$firstCpu" "$sFirstCpu")" "$faults" \
        "$again" "$(more "$again" "$sAgain")" "$againCpu" "$(more "$againCpu" "$sAgainCpu")" "$sFirst" \
        "$sFirstCpu" "$sFaults"
    done
    rm -f "$project"
  done
done
