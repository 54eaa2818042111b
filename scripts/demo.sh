#!/usr/bin/env bash
# Builds the program and runs the main job: headless generation of the
# bundled sample project (an RZ/A2M board with objects of every kernel kind)
# into ./out and of the network sample (the same board with the TCP/IP stack
# on, one Ethernet interface and two sockets) into ./out-net, then prints
# what was generated.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The program and its plug-ins with their data, not the test programs.
mapfile -t targets < <(bash scripts/program-targets.sh build)
cmake --build build --parallel "$(nproc)" --target "${targets[@]}"

program=build/bin/Configurator

# Generates one sample into a fresh folder and prints what it made.
status=0
generate() {
  local sample=$1 out=$2 result=0
  rm -rf "$out"
  mkdir -p "$out"
  "$program" -f "$sample" -o "$out" || result=$?
  echo
  echo "demo: Configurator exited with status $result for $sample; generated files:"
  (cd "$out" && find . -type f | sort | sed 's|^\./|  |')
  for file in "$out"/*.h "$out"/*.c; do
    [ -f "$file" ] || continue
    echo
    echo "==> $file <=="
    cat "$file"
  done
  [ "$result" -le "$status" ] || status=$result
}

generate samples/RZA2M/KuvoProject.tvc out
generate samples/RZA2M-Net/KuvoProject.tvc out-net

# Say plainly what the program folder does not hold yet.
echo
for plugin in Standard/Kernel/KuvoStdKnlCortexA/KuvoStdKnlCortexA.so \
              Standard/CPU/RZA2/KuvoStdCpuRZA2.so \
              Standard/Middle/LirraStd/LirraStd.so; do
  [ -f "build/bin/$plugin" ] || echo "demo: not there yet: build/bin/$plugin"
done
echo "demo: what else is not there yet: README.md, \"What it does not do (yet)\""
exit "$status"
