#!/usr/bin/env bash
# Installs what the build needs (Debian, as root), builds everything and runs every test.
#   scripts/test.sh              the normal build, in build/
#   scripts/test.sh --sanitize   the same tests built by clang with AddressSanitizer and UBSan,
#                                in build-sanitize/; the same build links the fuzz programs, so
#                                scripts/fuzz.sh needs no build of its own
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ "${1:-}" == "--sanitize" ]]; then
  source scripts/sanitize-build.sh
  configure_sanitize_build
  build_dir=build-sanitize
else
  bash scripts/install-deps.sh
  build_dir=build
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCRIBBET_WERROR=ON
fi

cmake --build "$build_dir" -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
