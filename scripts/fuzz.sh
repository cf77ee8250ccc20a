#!/usr/bin/env bash
# Runs each libFuzzer program of fuzz/, built in the sanitizer build (build-sanitize/, clang with
# AddressSanitizer and UBSan; reused when scripts/test.sh --sanitize has built it). Installs
# clang and its runtime first (Debian, as root).
#   scripts/fuzz.sh [SECONDS_PER_TARGET]     (default 120)
# The mutations follow a fixed seed, FUZZ_SEED (default 1), and each such run starts from the
# seeds alone, read in one order on every file system, and makes a fixed number of inputs (the
# table below; the seconds only stop a run on a machine too slow for it, which then says so).
# The fuzz programs hash with a fixed key, and nothing else they do depends on the time or on
# where memory lies, so such a run tries the same inputs in the same order every time: CI gives
# one answer for one code, and a failure it reports comes back with `scripts/fuzz.sh`.
# FUZZ_SEED=0 picks a new seed each run, makes inputs for the whole time and keeps the corpus
# runs grow, to look further by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-120}"
seed="${FUZZ_SEED:-1}"

# The inputs each program makes in a run with a fixed seed: 20 to 45 seconds' worth on a busy
# machine here (the HTML body's program makes about 22 a second, the others hundreds to
# thousands), so that CI's step takes a few minutes and a two-core CI machine ends each well
# within the 120 seconds CI allows it.
declare -A inputs=(
  [html_body_fuzz]=1000
  [mailbox_file_fuzz]=15000
  [rowset_xml_fuzz]=60000
  [rtf_text_fuzz]=10000
  [script_parser_fuzz]=2500
  [tags_html_fuzz]=15000
)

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
  # from the few its list names.
  case "$target" in
    rtf_text_fuzz) seeds+=("tests/platform/outlook/written_by_a_word_processor") ;;
  esac
  documents="fuzz/seeds/${target}_documents.txt"
  if [[ -f "$documents" ]]; then
    while read -r document; do
      [[ -z "$document" || "$document" == \#* ]] && continue
      seeds+=("$document")
    done < "$documents"
  fi
  # libFuzzer takes seeds of one size in the order it is given them, and a folder's files in the
  # order the file system lists them, which differs from machine to machine: they are given as
  # a list sorted by name.
  list="build-sanitize/seeds/$target.list"
  mkdir -p "$(dirname "$list")"
  find "${seeds[@]}" -type f | LC_ALL=C sort | sed 's|^|../|' | paste -sd, | tr -d '\n' > "$list"
  bound=()
  if [[ "$seed" != 0 ]]; then
    bound=(-runs="${inputs[$target]:?no count of inputs for $target in scripts/fuzz.sh}")
    echo "fuzzing $target for ${inputs[$target]} inputs (at most ${seconds}s)"
  else
    echo "fuzzing $target for ${seconds}s"
  fi
  # -reload=0: the corpus folder is read at the start only, not again as the clock goes.
  log="build-sanitize/$target.log"
  (cd build-sanitize && "./fuzz/$target" "${bound[@]}" -max_total_time="$seconds" \
     -seed="$seed" -reload=0 -rss_limit_mb=2048 -print_final_stats=1 \
     -seed_inputs="@seeds/$target.list" "../$corpus") 2>&1 | tee "$log"
  if [[ "$seed" != 0 ]] && ! grep -q "executed_units: *${inputs[$target]}\$" "$log"; then
    echo "note: $target stopped at ${seconds}s before its ${inputs[$target]} inputs: this" \
         "machine tried fewer than a run with seed $seed makes" >&2
  fi
done
