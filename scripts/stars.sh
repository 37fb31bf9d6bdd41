#!/usr/bin/env bash
# The star times against play: for every shipped level, the autoplay bot (headless, through the
# pointer, seed 1) must win it with at least one star, and its stored three-star time must be no
# lower than the best level time `kestra solve` finds (the search over task orders, same seed),
# which nobody could otherwise reach. Prints a table: level, solver best, bot time and stars, and
# the stored developer, three-, two- and one-star times; any level that fails the rule fails the run.
# Usage: scripts/stars.sh [BUILD_DIR]   (default build/debug)
#   KESTRA_STARS_JOBS levels at once (default 1); KESTRA_SOLVE_ARGS extra arguments of `kestra solve`
#   (for example "--plays 120 --beam 4").
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/debug}
jobs=${KESTRA_STARS_JOBS:-1}
read -r -a solve_args <<<"${KESTRA_SOLVE_ARGS:-}"
kestra="$build/app/kestra"
[ -x "$kestra" ] || { echo "stars: no $kestra; build it first (cmake --build --preset debug --target kestra)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mapfile -t levels < <(grep -o '"name": *"[^"]*"' content/project.json | sed 's/"name": *"\(.*\)"/\1/' |
                       grep -E '^Level [0-9]+$|[Bb]onus')
[ "${#levels[@]}" -gt 0 ] || { echo "stars: the project lists no level" >&2; exit 1; }

# One level: a row of the table, or a line saying what failed.
stars_level() {
  local index=$1 level=$2
  local dir="$work/$index"
  mkdir -p "$dir"
  if ! "$kestra" --headless --scene "$level" --autoplay --seed 1 --profiles "$dir/profiles" \
       --report "$dir/report.json" >"$dir/autoplay.txt" 2>&1; then
    echo "stars: $level: the autoplay run failed"; tail -5 "$dir/autoplay.txt"; return 1
  fi
  if ! "$kestra" solve --scene "$level" --seed 1 "${solve_args[@]}" >"$dir/solve.txt" 2>"$dir/solve-err.txt"; then
    echo "stars: $level: kestra solve failed"; cat "$dir/solve-err.txt"; return 1
  fi
  local complete bot stars best stored
  complete=$(grep -o '"complete": [a-z]*' "$dir/report.json" | head -1 | sed 's/.*: //')
  bot=$(grep -o '"levelTime": [0-9.]*' "$dir/report.json" | head -1 | sed 's/.*: //')
  stars=$(grep -o '"stars": [0-9]*' "$dir/report.json" | head -1 | sed 's/.*: //')
  best=$(sed -n 's/^best: \([0-9.]*\) s.*/\1/p' "$dir/solve.txt")
  # "stored: developer D s, three stars T3 s, two stars T2 s, one star T1 s"
  stored=$(sed -n 's/^stored: developer \([0-9.]*\) s, three stars \([0-9.]*\) s, two stars \([0-9.]*\) s, one star \([0-9.]*\) s$/\1 \2 \3 \4/p' "$dir/solve.txt")
  local developer three two one search
  read -r developer three two one <<<"$stored"
  # "search: N play(s), D decision(s) deep, beam W, S s, complete"
  search=$(sed -n 's/^search: \([0-9]*\) play(s), \([0-9]*\) decision(s) deep, beam [0-9]*, [0-9.]* s, \(.*\)/\1 plays, \2 deep, \3/p' "$dir/solve.txt")
  [ -n "$bot" ] && bot=$(awk -v t="$bot" 'BEGIN { printf "%.2f", t }')
  printf '%-16s %9s %9s %5s %9s %7s %7s %7s  %s\n' "$level" "$best" "${bot:-?}" "${stars:-0}" "$developer" "$three" "$two" "$one" "$search"
  local failed=0
  if [ "$complete" != "true" ] || [ "${stars:-0}" -lt 1 ]; then
    echo "stars: $level: the bot does not win it with a star"; failed=1
  fi
  if [ -z "$best" ] || [ -z "$three" ] || awk -v t="$three" -v b="$best" 'BEGIN { exit !(t < b) }'; then
    echo "stars: $level: the three-star time ${three:-?} s is below the solver's best ${best:-?} s"; failed=1
  fi
  return "$failed"
}

for i in "${!levels[@]}"; do
  stars_level "$i" "${levels[$i]}" >"$work/result-$i.txt" 2>&1 &
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
done
wait || true
printf '%-16s %9s %9s %5s %9s %7s %7s %7s  %s\n' "level" "solver" "bot" "stars" "developer" "3 stars" "2 stars" "1 star" "search"
status=0
for i in "${!levels[@]}"; do
  cat "$work/result-$i.txt"
  grep -q '^stars: ' "$work/result-$i.txt" && status=1
done
exit "$status"
