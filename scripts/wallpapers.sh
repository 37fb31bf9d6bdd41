#!/usr/bin/env bash
# Renders the wallpapers of the extras from the game's own art: four level scenes drawn by the game
# at 1920 by 1080 pixels without their HUD, as each level opens, into
# content/Wallpapers/ (committed; the build does not run this). The scenes are copied into a
# temporary content folder and their HUD, level UI and bonus bar left out; the shipped scenes are
# not changed.
# Usage: scripts/wallpapers.sh [BUILD_DIR]   (default build/debug)
set -euo pipefail
cd "$(dirname "$0")/.."
kestra="${1:-build/debug}/app/kestra"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r content "$work/content"
rm -rf "$work/content/Wallpapers"
mkdir -p content/Wallpapers

# wallpaper file, scene, scene file
wallpapers=(
  "Kestra - The river crossing.png|Level 14|Level14.json"
  "Kestra - The crossroads.png|Level 8|Level8.json"
  "Kestra - The dark grove.png|Level 11|Level11.json"
  "Kestra - The merchant road.png|Level 12|Level12.json"
)
for entry in "${wallpapers[@]}"; do
  IFS='|' read -r file scene sceneFile <<<"$entry"
  grep -v -e '"template": "ui/LevelUI"' -e '"template": "hud/LevelHud"' -e '"template": "bonuses/BonusBar"' \
    "content/scenes/$sceneFile" >"$work/content/scenes/$sceneFile"
  "$kestra" --headless --content "$work/content" --scene "$scene" --frames 60 --seed 1 \
    --profiles "$work/p-$RANDOM" --screenshot "content/Wallpapers/$file" >/dev/null
  echo "wallpapers: $file ($(du -h "content/Wallpapers/$file" | cut -f1))"
done
