#!/usr/bin/env bash
# Fuzzes every reader of outside files with libFuzzer under the address, leak and
# undefined-behaviour sanitizers, each seeded from the shipped content and the test fixtures:
#   profile_fuzz   profile files and the player index
#   content_fuzz   content JSON, through `kestra validate`
#   locale_fuzz    a language's locale.csv
#   splash_fuzz    Splash/config.csv
#   settings_fuzz  the settings file
#   input_fuzz     headless input scripts and recordings
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (default 60 s, every target)
# SECONDS is the whole run's budget, shared evenly by the targets (at least 5 s each).
# Exits non-zero on any crash, leak or sanitizer report; the failing input is left in build/fuzz-run/TARGET/.
# KESTRA_FUZZ_BUILD=build/asan takes the targets from the sanitizer build of the tests (clang, the
# readers traced for coverage as in the fuzz preset): for a short run such as CI's,
# where building a second tree would cost more than the fuzzing itself.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ "${#targets[@]}" -gt 0 ] || targets=(profile_fuzz content_fuzz locale_fuzz splash_fuzz settings_fuzz input_fuzz)
jobs=${KESTRA_FUZZ_JOBS:-$(nproc)}
each=$((seconds / ${#targets[@]}))
[ "$each" -ge 5 ] || each=5

# The fuzz preset builds the layers with clang, optimised, instrumented for coverage and the sanitizers.
build=${KESTRA_FUZZ_BUILD:-}
if [ -z "$build" ]; then
  build=build/fuzz
  cmake --preset fuzz >/dev/null
fi
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

# Seeds for each target's corpus.
seed() {
  local target=$1 corpus=$2
  case "$target" in
    profile_fuzz) cp tests/fixtures/profiles/*.bin "$corpus/" ;;
    content_fuzz) cp content/scenes/*.json content/project.json "$corpus/" ;;
    locale_fuzz) for l in content/Localization/*/; do cp "$l/locale.csv" "$corpus/$(basename "$l").csv"; done ;;
    splash_fuzz) cp content/Splash/config.csv "$corpus/" ;;
    settings_fuzz) printf '{"Languege": "English", "volume": 3, "speed": 0.5}\n' >"$corpus/settings.json" ;;
    input_fuzz)
      printf '[{"frame": 30, "click": [960, 540]}, {"frame": 50, "key": "Escape"}, {"frame": 55, "text": "Ann"},\n {"frame": 60, "touch": {"id": 0, "phase": "Began", "position": [10, 20]}}, {"frame": 70, "focus": false}]\n' >"$corpus/script.json"
      printf '{"seed": 5, "frames": 90, "steps": [{"frame": 1, "move": [1.5, 2]}, {"frame": 2, "press": 0}, {"frame": 3, "keyDown": "A"}]}\n' >"$corpus/recording.json" ;;
  esac
}

status=0
for target in "${targets[@]}"; do
  out=build/fuzz-run/$target
  mkdir -p "$out/corpus"
  seed "$target" "$out/corpus"
  cp "$build/fuzz/$target" "$out/$target"
  echo "fuzz: $target for $each s"
  if ! (cd "$out" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "./$target" -max_total_time="$each" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 corpus >"run.log" 2>&1); then
    echo "fuzz: $target found a fault:"; tail -60 "$out/run.log"; status=1
  else
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$out/run.log" | sed "s/^/fuzz: $target: /"
  fi
done
exit "$status"
