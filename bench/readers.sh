#!/usr/bin/env bash
# Times the readers of a project file alone, in one process (bench/ReaderBench.cpp):
# the version probe, the form check, the host's header, the kernel's section
# into its model, and the whole file as one tree (ours and the library's).
#   bench/readers.sh [RUNS] [SIZE ...]     (defaults: 5, 1000 10000 100000)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-5}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 10000 100000)

if [ ! -x build/bench/ReaderBench ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build --parallel "$(nproc)" --target ReaderBench >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in "${sizes[@]}"; do
  bench/make-project.sh "$size" > "$work/project.tvc"
  echo "== $size objects ($(stat -c %s "$work/project.tvc") bytes), median of $runs runs"
  build/bench/ReaderBench "$work/project.tvc" "$runs"
done
