#!/usr/bin/env bash
# What scripts/demo.sh builds (scripts/program-targets.sh) in a configured
# build: the program, the plug-ins the sample needs, the staging of their
# data and the manifest of the program folder (with its tool), and nothing
# that builds a test program.
#   demo-test.sh BUILD_DIR
set -euo pipefail
build=$1
source=$(cd "$(dirname "$0")/../.." && pwd)
mapfile -t targets < <(bash "$source/scripts/program-targets.sh" "$build")

failures=0
for needed in bin/Configurator bin/libKuvoPlatform.so bin/libKuvoCertificates.so Configurator_data \
              bin/Standard/Kernel/KuvoStdKnlCortexA/KuvoStdKnlCortexA.so KuvoStdKnlCortexA_data \
              bin/Standard/CPU/RZA2/KuvoStdCpuRZA2.so KuvoStdCpuRZA2_data \
              bin/Standard/Middle/LirraStd/LirraStd.so LirraStd_data bin/KuvoManifest \
              bin/KuvoConfigurator.manifest; do
  if ! printf '%s\n' "${targets[@]}" | grep -qxF "$needed"; then
    echo "not built: $needed"
    failures=$((failures + 1))
  fi
done
# Every command the targets need, built from nothing: none makes a test program.
tests=$(ninja -C "$build" -t commands "${targets[@]}" | grep -oE -- '-o tests/[^ ]+' | sort -u || true)
if [ -n "$tests" ]; then
  echo "test programs built:"
  echo "$tests"
  failures=$((failures + 1))
fi
exit "$failures"
