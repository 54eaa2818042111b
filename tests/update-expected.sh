#!/usr/bin/env bash
# Rewrites the expected files of the generation tests (tests/generation/expected)
# from what the built program generates now. Run it after a change of the
# generated output that is intended, then review the difference with git diff.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target GenerationTests Configurator Configurator_data KuvoStdKnlCortexA \
  KuvoStdKnlCortexA_data KuvoStdCpuRZA2 KuvoStdCpuRZA2_data
KUVO_UPDATE_EXPECTED=1 build/tests/GenerationTests
git status --short tests/generation/expected
