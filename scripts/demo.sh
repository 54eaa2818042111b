#!/usr/bin/env bash
# Builds the program and runs the main job: headless generation of the
# bundled sample project (an RZ/A2M board with objects of every kernel kind)
# into ./out, then prints what was generated.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The program and its plug-ins with their data, not the test programs.
mapfile -t targets < <(bash scripts/program-targets.sh build)
cmake --build build --parallel "$(nproc)" --target "${targets[@]}"

sample=samples/RZA2M/KuvoProject.tvc
program=build/bin/Configurator

rm -rf out
mkdir -p out
status=0
"$program" -f "$sample" -o out || status=$?
echo
echo "demo: Configurator exited with status $status; generated files:"
(cd out && find . -type f | sort | sed 's|^\./|  |')
for file in out/*.h out/*.c; do
  [ -f "$file" ] || continue
  echo
  echo "==> $file <=="
  cat "$file"
done

# Say plainly what the program folder does not hold yet.
echo
for plugin in Standard/Kernel/KuvoStdKnlCortexA/KuvoStdKnlCortexA.so \
              Standard/CPU/RZA2/KuvoStdCpuRZA2.so \
              Standard/Middle/LirraStd/LirraStd.so; do
  [ -f "build/bin/$plugin" ] || echo "demo: not there yet: build/bin/$plugin"
done
echo "demo: what else is not there yet: README.md, \"What it does not do (yet)\""
exit "$status"
