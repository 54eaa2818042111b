#!/usr/bin/env bash
# Rewrites the expected files of the generation tests (tests/generation/expected)
# from what the built program generates now, after the network sample
# (samples/RZA2M-Net) is made again by the stack document's editing
# operations. Run it after a change of the generated output or of the project
# sections that is intended, then review the difference with git diff.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target GenerationTests Configurator Configurator_data KuvoStdKnlCortexA \
  KuvoStdKnlCortexA_data KuvoStdCpuRZA2 KuvoStdCpuRZA2_data LirraStd LirraStd_data LirraStdDocumentTests
(cd build && KUVO_UPDATE_EXPECTED=1 tests/LirraStdDocumentTests --gtest_filter='RealPlugins.TheNetworkSample*')
KUVO_UPDATE_EXPECTED=1 build/tests/GenerationTests
git status --short tests/generation/expected samples
