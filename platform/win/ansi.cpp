#include "platform/win/ansi.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/vb/utf8.h"

namespace win {

namespace {

// Code points of the bytes 0x80 to 0x9F; every other byte is its own code point.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes the UTF-8 character at `pos` and moves past it; a malformed sequence yields
// U+FFFD and moves one byte on.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const vb::Utf8Character character = vb::DecodeUtf8(text, pos);
  pos += character.size;
  return character.code;
}

// The byte for a code point, or nothing (-1) when Windows-1252 has none.
int AnsiByte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) return static_cast<int>(0x80 + i);
  }
  return -1;
}

// The length of the run of ASCII bytes starting at `pos`: they stay as they are both ways, and
// copying them in one go (found 32 bytes at a time) keeps the codec close to the speed of a
// copy.
std::size_t AsciiRun(std::string_view text, std::size_t pos) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  std::size_t end = pos;
  for (std::uint64_t words[4]; end + sizeof words <= text.size(); end += sizeof words) {
    std::memcpy(words, text.data() + end, sizeof words);
    if (((words[0] | words[1] | words[2] | words[3]) & kHighBits) != 0) break;
  }
  while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80) ++end;
  return end - pos;
}

}  // namespace

std::string ToAnsi(std::string_view utf8, bool* lost) {
  std::string out;
  out.reserve(utf8.size());
  bool anyLost = false;
  for (std::size_t pos = 0; pos < utf8.size();) {
    if (const std::size_t run = AsciiRun(utf8, pos); run > 0) {
      out.append(utf8.substr(pos, run));
      pos += run;
      continue;
    }
    const int byte = AnsiByte(NextCodePoint(utf8, pos));
    anyLost = anyLost || byte < 0;
    out += byte < 0 ? '?' : static_cast<char>(byte);
  }
  if (lost != nullptr) *lost = anyLost;
  return out;
}

std::string FromAnsi(std::string_view bytes) {
  std::string out;
  // Room for the second bytes of the characters beyond ASCII, so that text with some of them
  // is not copied again halfway.
  out.reserve(bytes.size() + bytes.size() / 8);
  for (std::size_t pos = 0; pos < bytes.size();) {
    if (const std::size_t run = AsciiRun(bytes, pos); run > 0) {
      out.append(bytes.substr(pos, run));
      pos += run;
      continue;
    }
    const auto byte = static_cast<unsigned char>(bytes[pos++]);
    AppendUtf8(out, (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : byte);
  }
  return out;
}

}  // namespace win
