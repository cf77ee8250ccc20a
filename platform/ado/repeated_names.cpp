#include "platform/ado/repeated_names.h"

namespace ado {

bool RepeatedNames::AnyRepeated(std::span<const std::string_view> names) {
  if (names.size() <= kComparedUpTo) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      for (std::size_t later = i + 1; later < names.size(); ++later) {
        ++steps_;
        if (names[i] == names[later]) return true;
      }
    }
    return false;
  }
  steps_ += names_.bucket_count();
  names_.clear();
  for (const std::string_view name : names) {
    ++steps_;
    if (!names_.insert(name).second) return true;
  }
  return false;
}

}  // namespace ado
