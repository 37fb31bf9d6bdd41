#!/usr/bin/env bash
# The autoplay bot plays every shipped level headless through the pointer, and then the whole
# campaign through the map; any level not won with at least one star fails the run.
# Usage: scripts/autoplay.sh [BUILD_DIR]   (default build/debug)
set -euo pipefail
cd "$(dirname "$0")/.."
kestra="${1:-build/debug}/app/kestra"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The level scenes of the project, in campaign order.
mapfile -t levels < <(grep -o '"name": *"[^"]*"' content/project.json | sed 's/"name": *"\(.*\)"/\1/' |
                       grep -E '^Level [0-9]+$|[Bb]onus')
[ "${#levels[@]}" -gt 0 ] || { echo "autoplay: the project lists no level" >&2; exit 1; }

status=0
for level in "${levels[@]}"; do
  report="$work/report.json"
  if ! "$kestra" --headless --scene "$level" --autoplay --seed 1 --profiles "$work/profiles-$RANDOM" \
       --report "$report" >"$work/out.txt" 2>&1; then
    echo "autoplay: $level: kestra failed"; cat "$work/out.txt"; status=1; continue
  fi
  if grep -q '"complete": true' "$report" && grep -Eq '"stars": [1-5]' "$report"; then
    printf 'autoplay: %-16s won, %s, %s\n' "$level" "$(grep -o '"levelTime": [0-9.]*' "$report" | head -1)" \
      "$(grep -o '"stars": [0-9]' "$report" | head -1)"
  else
    echo "autoplay: $level: not won"; grep -E '"(complete|stars|levelTime|status)"' "$report" || true; status=1
  fi
done

# The campaign through the map, level after level, from a fresh player.
"$kestra" --headless --autoplay --campaign --seed 1 --profiles "$work/campaign" \
  --report "$work/campaign.json" | tee "$work/table.txt"
"$kestra" profiles --profiles "$work/campaign" >/dev/null
for level in "${levels[@]}"; do
  grep -q "^$level " "$work/table.txt" || { echo "autoplay: the campaign did not play $level"; status=1; }
done
exit "$status"
