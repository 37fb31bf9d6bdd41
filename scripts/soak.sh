#!/usr/bin/env bash
# The soak: every shipped level played headless with seeded random clicks, drags and keys through
# the real input path, for SECONDS of game time each, checking every frame that each level
# resource lies between 0 and its limit, that each kind of worker counts the workers present, and
# that every queued task's target is alive. Runs the asan build unless BUILD_DIR says otherwise.
# Usage: scripts/soak.sh SECONDS [BUILD_DIR] [SEED]   (default build/asan, seed 1)
#   KESTRA_SOAK_JOBS levels at once (default 1).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/soak.sh SECONDS [BUILD_DIR] [SEED]}
build=${2:-build/asan}
seed=${3:-1}
jobs=${KESTRA_SOAK_JOBS:-1}
kestra="$build/app/kestra"
[ -x "$kestra" ] || { echo "soak: no $kestra; build it first (cmake --build --preset asan --target kestra)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mapfile -t levels < <(grep -o '"name": *"[^"]*"' content/project.json | sed 's/"name": *"\(.*\)"/\1/' |
                       grep -E '^Level [0-9]+$|[Bb]onus')
[ "${#levels[@]}" -gt 0 ] || { echo "soak: the project lists no level" >&2; exit 1; }

soak_level() {
  local index=$1 level=$2
  local dir="$work/$index"
  mkdir -p "$dir"
  local start=$SECONDS
  if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
     "$kestra" --headless --scene "$level" --soak "$seconds" --seed "$((seed + index))" \
       --profiles "$dir/profiles" --report "$dir/report.json" >"$dir/out.txt" 2>"$dir/err.txt"; then
    echo "$(grep '^soak: ' "$dir/err.txt" | head -1), $((SECONDS - start)) s wall"
  else
    echo "soak: $level FAILED (status $?)"
    grep -E '^soak: |ERROR: AddressSanitizer|runtime error|SUMMARY' "$dir/err.txt" | head -40
    return 1
  fi
}

status=0
for i in "${!levels[@]}"; do
  soak_level "$i" "${levels[$i]}" >"$work/result-$i.txt" 2>&1 &
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
done
wait || true
for i in "${!levels[@]}"; do
  cat "$work/result-$i.txt"
  grep -q '^soak: .* 0 violations, ' "$work/result-$i.txt" || status=1
done
exit "$status"
