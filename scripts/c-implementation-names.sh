#!/usr/bin/env bash
# Writes PluginFramework/ZoltCImplementationNameTable.cpp: the names the C
# implementation defines (keywords, predefined macros, built-ins, and the
# macros and typedef names of the standard headers the shipped templates
# include), derived from the compilers the generated sources are built with.
# Run it again after a compiler or the templates' #include <...> lines change,
# with all three installed: the host's gcc, clang, and the Cortex-A9's GCC
# with newlib (Debian: gcc-arm-none-eabi libnewlib-arm-none-eabi).
#   scripts/c-implementation-names.sh [compiler ...]   (default: every one installed)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -eq 0 ]; then
  for program in gcc clang arm-none-eabi-gcc; do
    command -v "$program" > /dev/null || { echo "$program is not installed" >&2; exit 1; }
  done
fi
tool=$(mktemp -d)
trap 'rm -rf "$tool"' EXIT
g++ -std=c++17 -O2 -Wall -Wextra -I. -pthread -o "$tool/derive" PluginFramework/tools/DeriveCImplementationNames.cpp
"$tool/derive" . PluginFramework/ZoltCImplementationNameTable.cpp "$@"
