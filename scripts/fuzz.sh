#!/usr/bin/env bash
# Builds the libFuzzer programs of fuzz/ with clang (AddressSanitizer and UBSan on) and runs
# each for a while. Installs clang and its runtime first (Debian, as root).
#   scripts/fuzz.sh [SECONDS_PER_TARGET]     (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

bash scripts/install-deps.sh clang libclang-rt-14-dev
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCRIBBET_FUZZ=ON \
  -DSCRIBBET_TESTS=OFF -DSCRIBBET_BENCHMARKS=OFF >/dev/null
shopt -s nullglob
targets=()
for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
((${#targets[@]})) || exit 0
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"
for source in fuzz/*.cpp; do
  target="$(basename "$source" .cpp)"
  corpus="build-fuzz/corpus/$target"
  mkdir -p "$corpus"
  seeds=()
  [[ -d "fuzz/seeds/$target" ]] && seeds=("fuzz/seeds/$target")
  echo "fuzzing $target for ${seconds}s"
  (cd build-fuzz && "./fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
     -print_final_stats=1 "../$corpus" "${seeds[@]/#/../}")
done
