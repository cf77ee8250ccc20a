// A change to an HTML body, as the editor's ways of making one key's edit are written: bytes
// replaced by text, several at once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace outlook::memory {

// The body's bytes [begin, end) replaced by text.
struct Change {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string text;
};
using Changes = std::vector<Change>;

// The body with the changes made (those at one offset in the order given, what is put in before
// what is replaced there); none where two overlap.
inline std::optional<std::string> Changed(std::string_view html, Changes changes) {
  std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) {
    return a.begin < b.begin || (a.begin == b.begin && a.end == a.begin && b.end != b.begin);
  });
  std::string out;
  out.reserve(html.size() + 64);
  std::size_t at = 0;
  for (const Change& change : changes) {
    if (change.begin < at || change.end < change.begin || change.end > html.size()) {
      return std::nullopt;
    }
    out.append(html.substr(at, change.begin - at));
    out += change.text;
    at = change.end;
  }
  out.append(html.substr(at));
  return out;
}

}  // namespace outlook::memory
