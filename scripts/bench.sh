#!/usr/bin/env bash
# Builds the benchmark programs of the release preset and runs each of them, pinned to cores 2-14
# (cores 0 and 1 stay free for other measurements) and at most five build jobs. Arguments go to
# every program (for example --benchmark_filter=Search). BENCH_ONLY=NavGraphBench runs one program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release >/dev/null
targets="bench"
[ -n "${BENCH_ONLY:-}" ] && targets="$BENCH_ONLY"
taskset -c 2-14 nice cmake --build --preset release -j 5 --target $targets
for program in build/release/bench/*Bench; do
  [ -x "$program" ] || continue
  [ -n "${BENCH_ONLY:-}" ] && [ "$(basename "$program")" != "$BENCH_ONLY" ] && continue
  echo "== $(basename "$program")"
  taskset -c 2-14 "$program" "$@"
done
