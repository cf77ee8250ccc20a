/*
 * Compares names with ASCII-only case folding: LowerAscii is the single fold behind equality,
 * ordering and wildcards, and bytes outside 'A'..'Z' compare unchanged. MatchesWildcard compares
 * literal pattern bytes one at a time, but moves over whole UTF-8 characters for "?" and when a
 * "*" absorbs input.
 */
#include "platform/win/name_match.h"

#include <cstddef>

#include "platform/vb/utf8.h"

namespace win {

namespace {

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Bytes of the character at `at`: "?" stands for one character, not one byte.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  return vb::DecodeUtf8(text, at).size;
}

}  // namespace

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = LowerAscii(c);
  return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

bool LessIgnoringCase(std::string_view a, std::string_view b) {
  const std::string lowerA = AsciiLower(a);
  const std::string lowerB = AsciiLower(b);
  if (lowerA != lowerB) return lowerA < lowerB;
  // Equal without case, so byte order decides: "ABC" sorts before "abc" because 'A' < 'a'.
  return a < b;
}

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
  // A plain "*" also matches names with no dot, as "*.*" does on Windows.
  if (pattern == "*.*") pattern = "*";
  // Greedy match with one backtrack point: the last "*" seen.
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t starPattern = std::string_view::npos;
  std::size_t starName = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starPattern = p++;
      starName = n;
    } else if (p < pattern.size() && pattern[p] == '?') {
      ++p;
      n += CharacterLength(name, n);
    } else if (p < pattern.size() && LowerAscii(pattern[p]) == LowerAscii(name[n])) {
      ++p;
      ++n;
    } else if (starPattern != std::string_view::npos) {
      // On a mismatch the last "*" absorbs one more character of the name and matching retries
      // just after it: "ab.txt" against "*.txt" fails at 'a' and at 'b', then matches from ".".
      p = starPattern + 1;
      starName += CharacterLength(name, starName);
      n = starName;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace win
