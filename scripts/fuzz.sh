#!/usr/bin/env bash
# Fuzzes every reader with libFuzzer for longer than the sanitizer job does:
# builds the fuzz targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/ and runs them side by side on
# corpora grown from their seeds (kept in build-fuzz/fuzz/corpus between
# runs), inputs allowed to grow to 32 MiB. What fails is kept in
# build-fuzz/fuzz/artifacts/<target>/: add it to the target's folder of
# fuzz/seeds once mended, so that every build runs it again.
#   scripts/fuzz.sh [SECONDS] [MAX_LEN]      (defaults: 600 s, 33554432 bytes)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
max_len=${2:-33554432}

# libFuzzer and the sanitizers' runtimes for clang.
bash scripts/deps.sh clang libclang-rt-14-dev
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKUVO_SANITIZE=ON -DKUVO_LIBFUZZER=ON >/dev/null
targets=$(cut -d' ' -f1 build-fuzz/fuzz/targets.txt)
# shellcheck disable=SC2086
cmake --build build-fuzz --parallel "$(nproc)" --target $targets
bash scripts/run-fuzz.sh build-fuzz "$seconds" "$max_len" 4096
