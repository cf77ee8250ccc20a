// A change to an HTML body, as the editor's ways of making one key's edit are written: bytes
// replaced by text, several at once.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace outlook::memory {

// The body's bytes [begin, end) replaced by text.
struct Change {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string text;
};
using Changes = std::vector<Change>;

}  // namespace outlook::memory
