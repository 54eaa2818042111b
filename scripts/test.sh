#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   scripts/test.sh              the build in build/
#   scripts/test.sh --sanitize   the whole suite built with AddressSanitizer and
#                                UndefinedBehaviorSanitizer in build-sanitize/
#                                (any finding fails it), with a short run of the
#                                readers' fuzz target (KUVO_FUZZ_SECONDS, 60)
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
flags=()
case "${1:-}" in
  "") ;;
  --sanitize)
    build=build-sanitize
    # Line tables only: the sanitizers' reports name files and lines, and
    # the build stays a fraction of the size full debug information takes.
    flags=(-DKUVO_SANITIZE=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
           "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG")
    ;;
  *)
    echo "usage: scripts/test.sh [--sanitize]" >&2
    exit 2
    ;;
esac

bash scripts/deps.sh
# Compiler cache entries keyed by paths relative to the checkout, so a fresh
# clone elsewhere finds what an earlier build of the same sources left.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

if [ "$build" = build-sanitize ]; then
  export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitize-leaks.supp:print_suppressions=0"
  fuzz="$build/fuzz"
  echo "fuzz: the readers for ${KUVO_FUZZ_SECONDS:-60} s"
  TMPDIR="$PWD/$fuzz" "$fuzz/ReaderFuzz" -max_total_time="${KUVO_FUZZ_SECONDS:-60}" \
    -artifact="$fuzz/failure.xml" fuzz/seeds
fi
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
