#!/usr/bin/env bash
# Takes the walkthrough's screenshots with the game itself: for every Guide record of
# content/assets/guides/Guides.json, one picture per page into content/Guides/<lvlN|bonus_lvlN>/<page>.png.
# Page 1 shows the level just after the bot has started it; the later pages show the bot's own game
# further on (the last page just before the level is won). The pictures are drawn on a small screen
# (--screenshot-width, 512 by 288 pixels) so that they stay small; they are committed.
# Usage: scripts/guide-screenshots.sh [BUILD_DIR] [LEVEL_NAME...]   (default build/debug, every guide)
set -euo pipefail
cd "$(dirname "$0")/.."
kestra="${1:-build/debug}/app/kestra"
shift || true
width=512
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Scene name, picture folder and page count of every guide, one tab-separated line each.
python3 - >"$work/guides.tsv" <<'PY'
import json, re
text = open("content/assets/guides/Guides.json", encoding="utf-8").read()
text = re.sub(r"^\s*//.*$", "", text, flags=re.M)
for guide in json.loads(text)["assets"]:
    if guide.get("type") != "Guide":
        continue
    number, bonus = guide["lvlNumber"], guide.get("isBonusLvl", False)
    scene = f"Bonus Level {number}" if bonus else f"Level {number}"
    folder = f"bonus_lvl{number}" if bonus else f"lvl{number}"
    print(f"{scene}\t{folder}\t{len(guide['pages'])}")
PY

while IFS=$'\t' read -r scene folder pages; do
  if [ "$#" -gt 0 ] && ! printf '%s\n' "$@" | grep -qxF "$scene"; then continue; fi
  out="content/Guides/$folder"
  mkdir -p "$out"
  # How many frames the bot needs to win, so that the later pages are spread over its game.
  "$kestra" --headless --scene "$scene" --autoplay --seed 1 --profiles "$work/p-$RANDOM" \
    --report "$work/report.json" >/dev/null
  total=$(grep -o '"frames": [0-9]*' "$work/report.json" | head -1 | grep -o '[0-9]*$')
  for ((page = 1; page <= pages; page++)); do
    if [ "$page" -eq 1 ]; then
      frames=150
    else
      frames=$(( total * (page - 1) * 9 / (10 * (pages - 1)) ))
      [ "$frames" -gt 150 ] || frames=151
    fi
    "$kestra" --headless --scene "$scene" --autoplay --seed 1 --profiles "$work/p-$RANDOM" --frames "$frames" \
      --screenshot "$out/$page.png" --screenshot-width "$width" >/dev/null
  done
  echo "guide-screenshots: $scene: $pages page(s) in $out ($(du -ch "$out"/*.png | tail -1 | cut -f1))"
done <"$work/guides.tsv"
