// The fuzz programs' drawing of the keyed hash's key, in place of the platform's
// (platform/hashing/process_key.cpp): a fixed key, so that the values the hash gives, which
// libFuzzer sees compared and takes into the inputs it makes, are the same in every run and a
// run with one seed tries the same inputs each time. The platform library calls the drawing
// through its table of symbols, where a program's own definition comes first. Should a build
// ever bind that call inside the library, the check below stops the program before its first
// input, rather than let runs with one seed part unseen.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/hashing/keyed_hash.h"
#include "platform/hashing/process_key.h"

namespace hashing {

ProcessKey DrawProcessKey() {
  return ProcessKey{{0x5343524942424554ULL, 0x46555a5a4b455953ULL}};
}

}  // namespace hashing

namespace {

const bool kKeyIsFixed = [] {
  constexpr std::string_view kText = "fixed key";
  if (hashing::KeyedHash(kText) !=
      highwayhash::SipHash13(hashing::DrawProcessKey().words, kText.data(), kText.size())) {
    std::fprintf(stderr, "the keyed hash does not use the fuzz programs' fixed key\n");
    std::abort();
  }
  return true;
}();

}  // namespace
