/*
 * Hands out keys from a counter; once the counter is spent, it searches the whole key range for
 * the smallest free key.
 */
#include "addin/wrapper_keys.h"

#include <limits>

#include "platform/vb/error.h"

namespace {
constexpr vb::Integer kLargestKey = std::numeric_limits<vb::Integer>::max();
}  // namespace

vb::Integer WrapperKeys::Next(const std::function<bool(const std::string&)>& isTaken) const {
  if (!spent_) return counter_;
  for (int key = 0; key <= kLargestKey; ++key) {
    if (!isTaken(Text(static_cast<vb::Integer>(key)))) return static_cast<vb::Integer>(key);
  }
  vb::Raise(vb::kOverflow);
}

void WrapperKeys::Advance() {
  // Stays on the largest key rather than overflowing.
  if (counter_ == kLargestKey) {
    spent_ = true;
    return;
  }
  ++counter_;
}
