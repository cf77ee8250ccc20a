/*
 * Encodes code points as UTF-8 and measures text in UTF-16 units, building on DecodeUtf8 from the
 * header. PutUtf8 writes the bytes and AppendUtf8 wraps it for strings. AsciiRunAt skips plain
 * ASCII quickly, and AppendWellFormedUtf8 uses it to copy the well-formed front of a text in one
 * append before repairing the rest character by character.
 */
#include "platform/vb/utf8.h"

#include <cstdint>
#include <cstring>

namespace vb {

namespace {

// UTF-16 takes a surrogate pair for a character beyond U+FFFF.
std::size_t Utf16Units(char32_t code) {
  return code < 0x10000 ? 1 : 2;
}

}  // namespace

char* PutUtf8(char* out, char32_t code) {
  // The thresholds pick the byte count. For example, U+00E9 takes the two-byte branch: 0xC0 |
  // (0xE9 >> 6) gives 0xC3 and 0x80 | (0xE9 & 0x3F) gives 0xA9.
  if (code < 0x80) {
    *out++ = static_cast<char>(code);
  } else if (code < 0x800) {
    *out++ = static_cast<char>(0xC0 | (code >> 6));
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (code >> 12));
    *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (code >> 18));
    *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t code) {
  char bytes[4];
  // Four bytes hold the longest form, and the length appended is the end pointer PutUtf8 returns
  // minus the start.
  out.append(bytes, static_cast<std::size_t>(PutUtf8(bytes, code) - bytes));
}

std::size_t AsciiRunAt(std::string_view text, std::size_t at) {
  // A word is all ASCII exactly when no byte has its top bit set.
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  std::size_t end = at;
  // Four words to a step: the compiler makes one vector test of them.
  for (std::uint64_t words[4]; end + sizeof words <= text.size(); end += sizeof words) {
    std::memcpy(words, text.data() + end, sizeof words);
    if (((words[0] | words[1] | words[2] | words[3]) & kHighBits) != 0) break;
  }
  // Resumes where the 32-byte loop stopped, narrowing the search to one word; the byte loop below
  // then finds the exact first non-ASCII byte.
  for (std::uint64_t word = 0; end + sizeof word <= text.size(); end += sizeof word) {
    std::memcpy(&word, text.data() + end, sizeof word);
    if ((word & kHighBits) != 0) break;
  }
  while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80) ++end;
  return end - at;
}

std::size_t AppendWellFormedUtf8(std::string& out, std::string_view text) {
  std::size_t units = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t run = AsciiRunAt(text, at);
    at += run;
    units += run;
    if (at == text.size()) break;
    const Utf8Character character = DecodeUtf8(text, at);
    // The first malformed byte ends the fast pass, and everything before it is appended whole.
    if (!character.wellFormed) break;
    units += Utf16Units(character.code);
    at += character.size;
  }
  out.append(text.substr(0, at));  // the usual case: all of it
  // Each malformed byte decodes as U+FFFD, which AppendUtf8 writes as three bytes and which counts
  // as one UTF-16 unit.
  for (; at < text.size();) {
    const Utf8Character character = DecodeUtf8(text, at);
    if (character.wellFormed) {
      out.append(text.substr(at, character.size));
    } else {
      AppendUtf8(out, character.code);
    }
    units += Utf16Units(character.code);
    at += character.size;
  }
  return units;
}

// For example, "a" followed by U+1F600 (four bytes) gives 1 + 2 = 3 units.
std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character character = DecodeUtf8(text, at);
    units += Utf16Units(character.code);
    at += character.size;
  }
  return units;
}

}  // namespace vb
