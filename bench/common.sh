# What the benchmark scripts share; sourced from the repository's folder with
# the script's arguments "[RUNS] [SIZE ...]". Sets `runs` (default 5), `sizes`
# (default 1000 10000 100000) and `work`, a scratch folder removed at exit.
# bench_build TARGET... brings those targets of build/ up to date, quietly.
runs=${1:-5}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 10000 100000)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bench_build() {
  [ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build --parallel "$(nproc)" --target "$@" >/dev/null
}
