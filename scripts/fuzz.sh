#!/usr/bin/env bash
# Runs each libFuzzer program of fuzz/ for a while, built in the sanitizer build
# (build-sanitize/, clang with AddressSanitizer and UBSan; reused when scripts/test.sh --sanitize
# has built it). Installs clang and its runtime first (Debian, as root).
#   scripts/fuzz.sh [SECONDS_PER_TARGET]     (default 60)
# The mutations follow a fixed seed, FUZZ_SEED (default 1), each such run starting from the
# seeds alone, so that runs with one seed try much the same inputs in the same order (they part
# a little after a few hundred, as a program's hash keys, drawn afresh by each process, change
# what it reaches): CI's short run tries what longer runs with its seed tried first.
# FUZZ_SEED=0 picks a new seed each run and keeps the corpus runs grow, to look further by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
seed="${FUZZ_SEED:-1}"

source scripts/sanitize-build.sh
configure_sanitize_build
shopt -s nullglob
targets=()
for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
((${#targets[@]})) || exit 0
cmake --build build-sanitize -j "$(nproc)" --target "${targets[@]}"
for target in "${targets[@]}"; do
  corpus="build-sanitize/corpus/$target"
  # With a fixed seed each run starts from the seeds alone, as CI's does.
  [[ "$seed" != 0 ]] && rm -rf "$corpus"
  mkdir -p "$corpus"
  seeds=()
  [[ -d "fuzz/seeds/$target" ]] && seeds=("fuzz/seeds/$target")
  # The RTF reader starts from the documents real writers wrote, kept for the tests. The HTML
  # body's program types keys into each input and judges every one, which makes its inputs slow:
  # all of those documents would take a short run's whole time before any mutation, so it starts
  # from the few its list names, gathered into a folder of the build.
  case "$target" in
    rtf_text_fuzz) seeds+=("tests/platform/outlook/written_by_a_word_processor") ;;
  esac
  documents="fuzz/seeds/${target}_documents.txt"
  if [[ -f "$documents" ]]; then
    gathered="build-sanitize/seeds/$target"
    rm -rf "$gathered"
    mkdir -p "$gathered"
    while read -r document; do
      [[ -z "$document" || "$document" == \#* ]] && continue
      cp "$document" "$gathered/$(echo "$document" | tr '/' '_')"
    done < "$documents"
    seeds+=("$gathered")
  fi
  echo "fuzzing $target for ${seconds}s"
  (cd build-sanitize && "./fuzz/$target" -max_total_time="$seconds" -seed="$seed" \
     -rss_limit_mb=2048 -print_final_stats=1 "../$corpus" "${seeds[@]/#/../}")
done
