#!/usr/bin/env bash
# Builds the program and runs the main job: headless generation of the
# bundled sample project (an RZ/A2M board with objects of every kernel kind)
# into ./out and of the network sample (the same board with the TCP/IP stack
# on, one Ethernet interface and two sockets) into ./out-net, then says in a
# few lines what was generated and where.
#
# KUVO_JOBS caps the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${KUVO_JOBS:-$(nproc)}
case "$jobs" in
  '' | *[!0-9]* | 0)
    echo "demo: KUVO_JOBS must be a positive number of jobs, not \"$jobs\"" >&2
    exit 2
    ;;
esac

bash scripts/deps.sh
mkdir -p build
log=build/demo-build.log
echo "demo: building the program with $jobs jobs (log: $log)"
# The program and its plug-ins with their data, and the help viewer with
# the user's guide (build/Document), not the test programs.
if ! {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
    mapfile -t targets < <(bash scripts/program-targets.sh build) &&
    cmake --build build --parallel "$jobs" --target "${targets[@]}" KuvoHelpDocument
} >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "demo: the build failed; the whole log is $log" >&2
  exit 1
fi

program=build/bin/Configurator

# Generates one sample into a fresh folder and says what it made.
status=0
generate() {
  local sample=$1 out=$2 result=0
  rm -rf "$out"
  mkdir -p "$out"
  echo
  echo "demo: $program -f $sample -o $out"
  "$program" -f "$sample" -o "$out" || result=$?
  echo "demo: status $result; $(find "$out" -type f | wc -l) files in $out/"
  [ "$result" -le "$status" ] || status=$result
}

generate samples/RZA2M/KuvoProject.tvc out
generate samples/RZA2M-Net/KuvoProject.tvc out-net

echo
if [ "$status" -eq 0 ]; then
  echo "demo: done. The window: $program samples/RZA2M/KuvoProject.tvc"
  echo "demo: the user's guide: build/Document/UsersGuide.html"
else
  echo "demo: a generation ended with status $status (README.md, \"Headless use\")" >&2
fi
exit "$status"
