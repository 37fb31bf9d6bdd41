#!/usr/bin/env bash
# Fuzzes the profile file reader and the profile loader with libFuzzer under the address, leak
# and undefined-behaviour sanitizers, seeded from the test fixtures.
#   scripts/fuzz.sh [SECONDS]   (default 60)
# Exits non-zero on any crash, leak or sanitizer report; the failing input is left in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=build/fuzz-run
mkdir -p "$out/corpus"
cp tests/fixtures/profiles/*.bin "$out/corpus/"

# The fuzz preset builds the layers with clang, instrumented for coverage and the sanitizers.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target profile_fuzz
cp build/fuzz/fuzz/profile_fuzz "$out/profile_fuzz"

cd "$out"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ./profile_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -print_final_stats=1 corpus
