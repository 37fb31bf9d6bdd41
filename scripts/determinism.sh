#!/usr/bin/env bash
# The determinism gate: the same content, seed and input give the same report, byte for byte.
# It plays the campaign through the map twice with the bot, and replays a level from an input
# script twice, each run from a fresh profiles folder at the same path (the report names it), and
# compares the reports. Any difference fails the run and is printed. The report's frame figures
# (frameTimes) hold wall-clock times, which differ from run to run: the comparison leaves those out
# (frames per second and every "...Ms" figure) and keeps the counts (frames, draw calls, objects,
# routines).
# Usage: scripts/determinism.sh [BUILD_DIR]   (default build/debug)
set -euo pipefail
cd "$(dirname "$0")/.."
kestra="${1:-build/debug}/app/kestra"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs kestra with the given arguments into report $1, from an empty profiles folder.
run() {
  local report=$1
  shift
  rm -rf "$work/profiles"
  "$kestra" "$@" --profiles "$work/profiles" --report "$report" >"$work/out.txt" 2>&1 ||
    { echo "determinism: kestra $* failed"; cat "$work/out.txt"; exit 1; }
}

# The deterministic part of a report: everything but the frame times.
deterministic() {
  jq 'if .frameTimes then .frameTimes |= with_entries(select(.key != "fps" and (.key | endswith("Ms") | not))) else . end' "$1"
}

status=0
compare() {
  deterministic "$1" >"$1.cmp"
  deterministic "$2" >"$2.cmp"
  if cmp -s "$1.cmp" "$2.cmp"; then
    echo "determinism: $3: the same report twice ($(wc -c <"$1") bytes)"
  else
    echo "determinism: $3: the reports differ"
    diff "$1.cmp" "$2.cmp" | head -40 || true
    status=1
  fi
}

run "$work/campaign-1.json" --headless --autoplay --campaign --seed 7
run "$work/campaign-2.json" --headless --autoplay --campaign --seed 7
compare "$work/campaign-1.json" "$work/campaign-2.json" "the campaign"

# Seeded random clicks and drags over the first level, replayed from the same script.
awk -v seed=11 'BEGIN {
  srand(seed); printf "{\"seed\": 5, \"frames\": 1800, \"steps\": [";
  sep = "";
  for (f = 30; f < 1790; f += 7) {
    x = int(rand() * 1920); y = int(rand() * 1080);
    if (rand() < 0.8) { printf "%s\n{\"frame\": %d, \"click\": [%d, %d]}", sep, f, x, y }
    else { printf "%s\n{\"frame\": %d, \"move\": [%d, %d]}, {\"frame\": %d, \"press\": 0}, {\"frame\": %d, \"move\": [%d, %d]}, {\"frame\": %d, \"release\": 0}",
                  sep, f, x, y, f, f + 2, int(rand() * 1920), int(rand() * 1080), f + 3 }
    sep = ",";
  }
  printf "\n]}\n" }' >"$work/script.json"
run "$work/level-1.json" --headless --scene "Level 1" --input "$work/script.json"
run "$work/level-2.json" --headless --scene "Level 1" --input "$work/script.json"
compare "$work/level-1.json" "$work/level-2.json" "Level 1 replayed from a script"
exit "$status"
