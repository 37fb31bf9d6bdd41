#!/usr/bin/env bash
# Builds the benchmark programs of the release preset and runs each of them. Arguments go to every
# program (for example --benchmark_filter=Search). BENCH_ONLY=NavGraphBench runs one program;
# BENCH_CPUS=2-14 pins the build and the runs to those processors (to keep others free for other
# measurements), BENCH_JOBS the number of build jobs (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release >/dev/null
targets="bench"
[ -n "${BENCH_ONLY:-}" ] && targets="$BENCH_ONLY"
pin=()
[ -n "${BENCH_CPUS:-}" ] && pin=(taskset -c "$BENCH_CPUS")
"${pin[@]}" cmake --build --preset release -j "${BENCH_JOBS:-$(nproc)}" --target $targets
for program in build/release/bench/*Bench; do
  [ -x "$program" ] || continue
  [ -n "${BENCH_ONLY:-}" ] && [ "$(basename "$program")" != "$BENCH_ONLY" ] && continue
  echo "== $(basename "$program")"
  "${pin[@]}" "$program" "$@"
done
