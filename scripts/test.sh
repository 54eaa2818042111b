#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   scripts/test.sh              the build in build/
#   scripts/test.sh --sanitize   the whole suite built by clang with
#                                AddressSanitizer and UndefinedBehaviorSanitizer
#                                in build-sanitize/ (any finding fails it), after
#                                a run of every fuzz target with libFuzzer
#                                (KUVO_FUZZ_SECONDS each, side by side; 60)
#   KUVO_JOBS=N                  builds and runs with N jobs (default: every core)
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${KUVO_JOBS:-$(nproc)}
case "$jobs" in
  '' | *[!0-9]* | 0)
    echo "test: KUVO_JOBS must be a positive number of jobs, not \"$jobs\"" >&2
    exit 2
    ;;
esac

build=build
flags=()
extra=()
repeat=()
case "${1:-}" in
  "") ;;
  --sanitize)
    build=build-sanitize
    # clang, for its function check (a call through a pointer of another
    # type, such as a plug-in's table entry) and for libFuzzer. Line tables
    # only: the reports name files and lines, and the build stays a fraction
    # of the size full debug information takes.
    flags=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKUVO_SANITIZE=ON -DKUVO_LIBFUZZER=ON
           "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
           "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG")
    # libFuzzer and the sanitizers' runtimes for clang.
    extra=(clang libclang-rt-14-dev)
    # A tree configured with another compiler cannot be switched over.
    if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$build/CMakeCache.txt"; then
      rm -rf "$build"
    fi
    ;;
  *)
    echo "usage: scripts/test.sh [--sanitize]" >&2
    exit 2
    ;;
esac

bash scripts/deps.sh "${extra[@]}"
# Compiler cache entries keyed by paths relative to the checkout, so a fresh
# clone elsewhere finds what an earlier build of the same sources left.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
cmake --build "$build" --parallel "$jobs"

if [ "$build" = build-sanitize ]; then
  # Every fuzz target side by side, inputs up to 1 MiB.
  echo "fuzz: every reader for ${KUVO_FUZZ_SECONDS:-60} s"
  bash scripts/run-fuzz.sh "$build" "${KUVO_FUZZ_SECONDS:-60}" 1048576 2048
  # A finding ends a process with 86, a status the program never uses: a
  # test that expects a headless run to end 1 cannot take a report for it.
  export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:verify_asan_link_order=0:exitcode=86
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=86
  export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitize-leaks.supp:print_suppressions=0:exitcode=86"
  # The leak check stops every thread through a tracer, which the machine
  # can refuse under load ("LeakSanitizer has encountered a fatal error");
  # a test that fails is run once more, and its first output stays in the log.
  repeat=(--repeat until-pass:2)
fi
# What the program notes in the user's cache (the installation it found as
# listed, one note per program folder the tests lay out) stays in the tree.
export XDG_CACHE_HOME="$PWD/$build/test-cache"
# A skipped test (a font family that is not installed) is told with the
# reason it gave, on one line.
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs" "${repeat[@]}") |
  awk -v logfile="$build/Testing/Temporary/LastTest.log" -f scripts/skip-reasons.awk
