#include "platform/win/ansi.h"

#include <array>
#include <cstddef>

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

}  // namespace

std::string ToAnsi(std::string_view utf8, bool* lost) {
  std::string out;
  out.reserve(utf8.size());
  bool anyLost = false;
  for (std::size_t pos = 0; pos < utf8.size();) {
    // ASCII stays as it is both ways: a run of it is copied in one go.
    if (const std::size_t run = vb::AsciiRunAt(utf8, pos); run > 0) {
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
    if (const std::size_t run = vb::AsciiRunAt(bytes, pos); run > 0) {
      out.append(bytes.substr(pos, run));
      pos += run;
      continue;
    }
    const auto byte = static_cast<unsigned char>(bytes[pos++]);
    vb::AppendUtf8(out, (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : byte);
  }
  return out;
}

}  // namespace win
