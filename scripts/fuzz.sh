#!/usr/bin/env bash
# Fuzzes the profile file reader and the profile loader with libFuzzer under the address, leak
# and undefined-behaviour sanitizers, seeded from the test fixtures.
#   scripts/fuzz.sh [SECONDS]   (default 60)
# Exits non-zero on any crash, leak or sanitizer report; the failing input is left in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=build/fuzz
mkdir -p "$out/corpus"
cp tests/fixtures/profiles/*.bin "$out/corpus/"

sources=(fuzz/ProfileFileFuzz.cpp src/engine/Log.cpp src/engine/Files.cpp
         src/Game/Profile/EquipPart.cpp src/Game/Profile/LevelResult.cpp src/Game/Profile/KestraPlayerProfile.cpp)
while IFS= read -r file; do sources+=("$file"); done < <(find src/Vantor/Common/Profiles -name '*.cpp' | sort)

# shellcheck disable=SC2046
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -fno-omit-frame-pointer -Isrc "${sources[@]}" \
  $(pkg-config --cflags --libs icu-uc spdlog) -o "$out/profile_fuzz"

cd "$out"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ./profile_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -print_final_stats=1 corpus
