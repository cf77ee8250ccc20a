#include "engine/ascii_search.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

char FoldAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::size_t FindIgnoringCase(std::string_view text, std::string_view needle, std::size_t from) {
  if (needle.empty()) return from <= text.size() ? from : std::string_view::npos;
  if (from >= text.size() || text.size() - from < needle.size()) return std::string_view::npos;
  const char first = FoldAscii(needle.front());
  const bool firstIsLetter = first >= 'a' && first <= 'z';
  const std::string_view rest = needle.substr(1);
  const std::size_t last = text.size() - needle.size();
  for (std::size_t at = from; at <= last; ++at) {
    if (!firstIsLetter) {
      // Mark-up starts with a bracket or a sign: let memchr find the candidates.
      const void* candidate = std::memchr(text.data() + at, first, last - at + 1);
      if (candidate == nullptr) break;
      at = static_cast<std::size_t>(static_cast<const char*>(candidate) - text.data());
    } else if (FoldAscii(text[at]) != first) {
      continue;
    }
    if (std::equal(rest.begin(), rest.end(), text.begin() + static_cast<std::ptrdiff_t>(at + 1),
                   [](char a, char b) { return FoldAscii(a) == FoldAscii(b); })) {
      return at;
    }
  }
  return std::string_view::npos;
}

void ReplaceAsciiInPlace(std::string& text, std::string_view find, std::string_view with,
                         bool ignoreCase) {
  if (find.empty()) return;
  const auto next = [&](std::size_t from) {
    return ignoreCase ? FindIgnoringCase(text, find, from) : text.find(find, from);
  };
  const std::size_t first = next(0);
  if (first == std::string::npos) return;
  std::string result;
  // Room for the text to grow by half (reserved pages cost nothing until written), and a little
  // slack so that wrapping the result in a tag needs no second copy.
  result.reserve(text.size() + (with.size() > find.size() ? text.size() / 2 : 0) + 16);
  std::size_t copied = 0;
  for (std::size_t found = first; found != std::string::npos; found = next(copied)) {
    result.append(text, copied, found - copied);
    result.append(with);
    copied = found + find.size();
  }
  result.append(text, copied);
  text.swap(result);
}

}  // namespace engine
