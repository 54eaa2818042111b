#!/usr/bin/env bash
# Builds the program and runs the main job: headless generation of the
# bundled sample project into ./out.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)"

sample=samples/RZA2M/KuvoProject.tvc
program=build/bin/Configurator
if [ ! -x "$program" ]; then
  echo "demo: the program ($program) is not built yet: only the libraries and their tests exist so far."
  exit 0
fi
if [ ! -f "$sample" ]; then
  echo "demo: the sample project ($sample) is not there yet."
  exit 0
fi

rm -rf out
mkdir -p out
status=0
"$program" -f "$sample" -o out || status=$?
echo "demo: Configurator exited with status $status; generated files:"
(cd out && find . -type f | sort)
exit "$status"
