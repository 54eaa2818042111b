#!/usr/bin/env bash
# Says whether the program keeps its growth, and ends non-zero naming every
# figure that lost its goal. A bench, run by hand (and before a performance
# change is called done), not a timed test.
#
# The lists are found, not typed in: the TCP/IP stack's are every list its
# model's tables read (bench/ListCatalogue), the kernel's every object kind
# of its installed description (a Category), unbounded where the
# description gives the kind's ID a range. Each list found is grown by a
# recipe below or is bounded for a reason below; a list found with neither,
# or a recipe whose list is no longer found, ends the discovery with status 2.
# The CPU plug-in holds no list past what its chip description bounds.
#
# Figures and goals:
# - each unbounded list at N and 4N records in a headless run (open,
#   validate, generate; the medians of RUNS runs): CPU time grows at most
#   ×5, and each extra record adds at most 1 KiB to the peak memory;
# - each record view at VIEWS and 4×VIEWS records (bench/record-lists.sh:
#   the CPU time of the program's thread to show the page the first time)
#   is within 16 ms of the sample's same page;
# - the headless run of the kernel and network samples takes at most twice
#   the CPU of loading the same libraries (bench/startup.sh, LibraryFloor);
# - the main window's first paint, from the exec, takes at most 1.3× that
#   of a plain Qt main window with a menu bar, toolbar and status bar
#   (bench/startup.sh, WindowBench against WindowFloor).
# Prints the machine's load (uptime) at the start and the end: on a shared
# machine the times are loose, and the CPU times the steadier.
#   bench/growth.sh [RUNS [N [VIEWS]]]   (defaults 3, 10000, 10000; the start
#                                         and first paint take 20 runs)
#   bench/growth.sh --quick              (one run, N 1000, views at 1000)
#   bench/growth.sh --discover           (the lists and views found, only)
# KUVO_BENCH_BIN (bench/common.sh) times a copy of the program folder;
# KUVO_BENCH_CATALOGUE names the ListCatalogue to ask.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=full
case "${1:-}" in
  --quick | --discover) mode=${1#--}; shift ;;
esac
if [ "$mode" = quick ]; then
  set -- 1 1000 1000
fi
runs=${1:-3}
n=${2:-10000}
viewSize=${3:-10000}
startRuns=$([ "$mode" = full ] && echo 20 || echo "$runs")
source bench/common.sh "$runs"

catalogue=${KUVO_BENCH_CATALOGUE:-build/bench/ListCatalogue}
bench_build ListCatalogue KuvoStdKnlCortexA_data
kernelDescription=$(dirname "$program")/Standard/Kernel/KuvoStdKnlCortexA/KuvoStdKnlCortexA.dexml

# How each of the stack's lists grows: its path below the stack's section,
# bench/make-project.sh's mode and kind, the list bench/record-lists.sh shows
# (- where none: the leases are edited in a dialog) and its name here.
stackRecipes="
Socket                                                   net sockets        sockets      user sockets
NetApplication/HTTPd/Content                             net contents       contents     HTTP contents
NetApplication/HTTPc/CustomHeader                        apps headers       headers      HTTP client headers
NetApplication/Telnetd/Command                           net commands       commands     Telnet commands
NetApplication/Telnetd/LoginUser                         net users          users        Telnet users
NetApplication/FTPd/LoginUser                            apps ftpusers      ftpusers     FTP users
NetApplication/SNMP/Community                            net communities    communities  SNMP communities
NetApplication/SNMP/Node                                 apps managers      managers     SNMP managers
NetApplication/SNMP/Trap                                 apps traps         traps        SNMP traps
NetApplication/DHCPd/Server/CFG_LIRRA_DHCPD_RESERV_MAC   net leases         -            DHCP leases
FORWARDING/RTE                                           net routes         routes       forwarding routes
FORWARDING/FLT                                           net filters        filters      forwarding filters
SSL/ClientCertificateInfo                                net certificates   certificates SSL client certificates
SSL/ClientPrivateKeyInfo                                 apps keys          keys         SSL client keys
"
# The stack's lists that are bounded, and by what.
stackBounded="
NetIf|the description's interfaces (at most 4)
NetApplication/DHCPd/Server|one an interface
NetApplication/DHCPd/Server/DhcpdOptions|one an option code of the description (7)
NetApplication/DHCPd/Server/DhcpdOptions/CFG_LIRRA_DHCPD_OPT_DATA|an option's data, at most 255 octets
NetApplication/SNTPd/Server|one an interface
NetApplication/TFTPd/Server|one an interface
SSL/RootCertificateInfo|the description's CFG_LIRRA_SSL_CA_CERT_MAX (at most 16)
"
# The kernel's kinds: the description's category, bench/make-project.sh's kind.
kernelRecipes="
Task task
Semaphore semaphore
EventFlag eventflag
DataQueue dataqueue
Mailbox mailbox
Mutex mutex
MessageBuffer msgbuffer
Rendezvous rendezvous
FixedMemPool fixedpool
VariableMemPool variablepool
CyclicHandler cyclic
AlarmHandler alarm
Isr isr
Dev device
"

# Discovery: "grow NAME MAKE-ARGS... @ VIEW CAP" (CAP: the most records the
# list may hold, 0 for no bound) or "bounded NAME|REASON", one a line.
[ -x "$catalogue" ] || { echo "bench: no $catalogue (build its target ListCatalogue)"; exit 2; }
[ -f "$kernelDescription" ] || { echo "bench: no kernel description $kernelDescription"; exit 2; }
"$catalogue" | sed 's/^/stack /' > "$work/found"
# Each category but the general one; its ID's range from the general one.
awk '
  /<Category name="/ { match($0, /name="[^"]*"/); category = substr($0, RSTART + 6, RLENGTH - 7); first = 1; next }
  category == "Kernel" && /<Range name="/ {
    match($0, /name="[^"]*"/); name = substr($0, RSTART + 6, RLENGTH - 7)
    match($0, /upper="[^"]*"/); upper[name] = substr($0, RSTART + 7, RLENGTH - 8)
  }
  category != "" && category != "Kernel" && first && /<Parameter symbol="/ {
    match($0, /symbol="[^"]*"/); idOf[category] = substr($0, RSTART + 8, RLENGTH - 9); first = 0
    order[++count] = category
  }
  /<\/Category>/ { if (category != "" && category != "Kernel" && first) order[++count] = category; category = "" }
  END {
    for (i = 1; i <= count; ++i) {
      c = order[i]; r = idOf[c] "_RANGE"
      print "kernel " c " " (r in upper ? upper[r] : 0)
    }
  }' "$kernelDescription" >> "$work/found"

errors=()
: > "$work/plan"
while read -r plugin list cap; do
  if [ "$plugin" = stack ]; then
    recipe=$(awk -v list="$list" '$1 == list { $1 = ""; print substr($0, 2) }' <<< "$stackRecipes")
    bound=$(awk -F'|' -v list="$list" '$1 == list { print $2 }' <<< "$stackBounded")
    if [ -n "$recipe" ]; then
      read -r makeMode makeKind view name <<< "$recipe"
      echo "grow $makeMode $makeKind $view 0 $name" >> "$work/plan"
    elif [ -n "$bound" ]; then
      echo "bounded $list|$bound" >> "$work/plan"
    else
      errors+=("the stack's list $list has no recipe here and no bound")
    fi
  elif [ "$cap" = 0 ]; then
    echo "bounded $list|no ID range in the description: numbered by the chip, or one" >> "$work/plan"
  else
    kind=$(awk -v c="$list" '$1 == c { print $2 }' <<< "$kernelRecipes")
    if [ -n "$kind" ]; then
      echo "grow kernel $kind kernel $cap kernel $list" >> "$work/plan"
    else
      errors+=("the kernel's kind $list has no recipe here")
    fi
  fi
done < "$work/found"
# A recipe whose list is no longer found has fallen out of the bench.
while read -r list _; do
  [ -z "$list" ] || grep -qx "stack $list" "$work/found" || errors+=("the stack no longer reads the list $list")
done <<< "$stackRecipes"
while read -r category _; do
  [ -z "$category" ] || grep -q "^kernel $category " "$work/found" ||
    errors+=("the kernel's description has no kind $category")
done <<< "$kernelRecipes"
# Each view a list names is one bench/record-lists.sh shows.
shown=$(sed -n 's/^network="\(.*\)"$/\1 kernel/p' bench/record-lists.sh)
while read -r _ _ _ view _; do
  [ "$view" = - ] || [[ " $shown " == *" $view "* ]] || errors+=("bench/record-lists.sh shows no list $view")
done < <(grep '^grow ' "$work/plan")

if [ "$mode" = discover ]; then
  echo "lists found: $(wc -l < "$work/found")"
  awk '$1 == "grow" { name = $6; for (i = 7; i <= NF; ++i) name = name " " $i
                      printf "grown:   %s (%s %s; view %s)\n", name, $2, $3, $4 }
       $1 == "bounded" { sub(/^bounded /, ""); sub(/\|/, ": "); print "bounded: " $0 }' "$work/plan"
  echo "views: $(awk '$1 == "grow" && $4 != "-" && !seen[$4]++ { printf "%s ", $4 }' "$work/plan")"
fi
if [ ${#errors[@]} -gt 0 ]; then
  printf 'bench: %s\n' "${errors[@]}"
  exit 2
fi
[ "$mode" != discover ] || exit 0

loadStart=$(uptime)
echo "load at the start: $loadStart"
bench_build_program

# The table: figure, its value, its floor, the ratio (or difference), the
# goal, PASS or FAIL; failures are named again at the end.
rows=() failed=()
row() {
  local verdict=$6
  rows+=("$(printf '%-58s %12s %12s %10s %10s  %s' "$1" "$2" "$3" "$4" "$5" "$verdict")")
  [ "$verdict" = PASS ] || [ "$verdict" = - ] || failed+=("$1 ($4, goal $5)")
}
within() { awk -v v="$1" -v g="$2" 'BEGIN { print (v != "?" && v <= g) ? "PASS" : "FAIL" }'; }
quotient() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "?" || b == "?" || b <= 0) print "?"; else printf "%.2f", a / b }'; }

# The lists: a headless run at N and 4N (within the kind's cap), each checked
# to succeed, then RUNS timed runs: the medians of CPU seconds and peak KiB.
cp -r samples/RZA2M-Net/. "$work/"
measure() {
  local project=$1 out=$2 cpus=() peaks=() c p
  mkdir -p "$out"
  "$program" -f "$project" -o "$out" > "$work/log" 2>&1 || return 1
  for ((i = 0; i < runs; i++)); do
    read -r _ c p <<< "$(timed "$program" -f "$project" -o "$out")"
    cpus+=("$c") peaks+=("$p")
  done
  echo "$(printf '%s\n' "${cpus[@]}" | median) $(printf '%s\n' "${peaks[@]}" | median)"
}
while read -r action makeMode makeKind _ cap name; do
  [ "$action" = grow ] || continue
  small=$n
  [ "$cap" = 0 ] || [ $((4 * small)) -le "$cap" ] || small=$((cap / 4))
  large=$((4 * small))
  results=()
  for size in "$small" "$large"; do
    project="$work/$makeKind$size.tvc"
    if [ "$makeMode" = kernel ]; then
      bench/make-project.sh "$size" "$makeKind" > "$project"
    else
      bench/make-project.sh "$makeMode" "$makeKind" "$size" > "$project"
    fi
    if result=$(measure "$project" "$work/out-$makeKind$size"); then
      results+=("$result")
    else
      echo "bench: the run of $size $name failed:"; tail -3 "$work/log"
      results+=("? ?")
    fi
    rm -rf "$project" "$work/out-$makeKind$size"
  done
  read -r cpuN peakN <<< "${results[0]}"
  read -r cpu4N peak4N <<< "${results[1]}"
  growth=$(quotient "$cpu4N" "$cpuN")
  perRecord=$(awk -v a="$peakN" -v b="$peak4N" -v s="$small" -v l="$large" \
    'BEGIN { if (a == "?" || b == "?") print "?"; else printf "%.2f", (b - a) / (l - s) }')
  row "time ×4: $name, $small→$large" "$cpu4N s" "$cpuN s" "×$growth" "≤ ×5" "$(within "$growth" 5)"
  row "peak per record: $name, $small→$large" \
    "$(awk -v p="$peak4N" 'BEGIN { printf p == "?" ? "?" : "%.1f MiB", p / 1024 }')" \
    "$(awk -v p="$peakN" 'BEGIN { printf p == "?" ? "?" : "%.1f MiB", p / 1024 }')" \
    "$perRecord KiB" "≤ 1 KiB" "$(within "$perRecord" 1)"
done < "$work/plan"

# The views: each page a list shows on, at both sizes, against the sample's.
views=$(awk '$1 == "grow" && $4 != "-" && !seen[$4]++ { printf "%s ", $4 }' "$work/plan")
KINDS="$views" bench/record-lists.sh "$runs" "$viewSize" $((4 * viewSize)) > "$work/views" || {
  echo "bench: the record views could not be timed:"; tail -5 "$work/views"; exit 1; }
for view in $views; do
  # Interrupt handlers stop at the chip's 480 and semaphores take the rest:
  # the lines give the records each page holds.
  lines=$(awk -v v="$view" '$1 == v && $4 == "|"' "$work/views")
  [ -n "$lines" ] || row "view: $view" "?" "?" "?" "≤ +16 ms" FAIL
  while read -r _ records page _ _ _ cpu more _ _ _ _ _ _ _ _ sampleCpu _; do
    row "view: $view $records, $page" "$cpu ms" "$sampleCpu ms" "$more ms" "≤ +16 ms" "$(within "${more#+}" 16)"
  done <<< "$lines"
done

# The start and the first paint.
KUVO_BENCH_CALLGRIND=0 bench/startup.sh "$startRuns" > "$work/start" || {
  echo "bench: the start could not be timed:"; tail -5 "$work/start"; exit 1; }
for sample in RZA2M RZA2M-Net; do
  read -r run floor < <(awk -v s="$sample" '
    /run cpu/ { second = 1 } second && $1 == "headless" && $2 == s { print $3, $4 }' "$work/start")
  ratio=$(quotient "${run:-?}" "${floor:-?}")
  row "start: headless $sample, CPU" "${run:-?} ms" "${floor:-?} ms" "×$ratio" "≤ ×2" "$(within "$ratio" 2)"
  # Judged from the exec, what a user waits for; from main() for the reader.
  for from in exec "main()"; do
    read -r paint floorPaint < <(awk -v s="$sample" -v from="$from" '
      index($0, "window " s " first paint, " from) == 1 { p = $NF; mine = 1; next }
      mine && index($0, "window floor first paint, " from) == 1 { print p, $NF; exit }' "$work/start")
    ratio=$(quotient "${paint:-?}" "${floorPaint:-?}")
    if [ "$from" = exec ]; then
      row "first paint: window with $sample, from the exec" "${paint:-?} ms" "${floorPaint:-?} ms" "×$ratio" \
        "≤ ×1.3" "$(within "$ratio" 1.3)"
    else
      row "first paint: window with $sample, from main()" "${paint:-?} ms" "${floorPaint:-?} ms" "×$ratio" - -
    fi
  done
done

echo
printf '%-58s %12s %12s %10s %10s  %s\n' figure value floor ratio goal result
printf '%s\n' "${rows[@]}"
echo
echo "load at the start: $loadStart"
echo "load at the end:   $(uptime)"
if [ ${#failed[@]} -gt 0 ]; then
  echo "lost their goal:"
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
echo "every figure kept its goal"
