#!/usr/bin/env bash
# Fuzzes the XML readers with libFuzzer: builds the fuzz target with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/ and runs it
# on a corpus grown from fuzz/seeds (kept in build-fuzz/corpus between runs).
# An input that fails is written beside it (crash-*, leak-*, timeout-*): add
# it to fuzz/seeds once mended, so that every build runs it again.
#   scripts/fuzz.sh [SECONDS] [libFuzzer options ...]      (default 600 s)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
shift || true

# libFuzzer and the sanitizers' runtimes for clang.
bash scripts/deps.sh clang libclang-rt-14-dev
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKUVO_SANITIZE=ON -DKUVO_LIBFUZZER=ON >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target ReaderFuzz

mkdir -p build-fuzz/corpus build-fuzz/artifacts
# The runtime comes after the C++ library among the program's libraries, which is harmless here.
export ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitize-leaks.supp:print_suppressions=0"
TMPDIR="$PWD/build-fuzz" build-fuzz/fuzz/ReaderFuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
  -artifact_prefix=build-fuzz/artifacts/ "$@" build-fuzz/corpus fuzz/seeds
