# The one sanitizer build, shared by scripts/test.sh --sanitize and scripts/fuzz.sh: clang with
# AddressSanitizer and UBSan, the tests, and the libFuzzer programs of fuzz/, in build-sanitize/.
# Sourced, not run.

configure_sanitize_build() {
  bash scripts/install-deps.sh clang libclang-rt-14-dev
  CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSCRIBBET_SANITIZE=ON -DSCRIBBET_FUZZ=ON -DSCRIBBET_BENCHMARKS=OFF >/dev/null
}
