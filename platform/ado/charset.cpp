/*
 * Turns a text Stream's UTF-8 strings into the bytes of its charset and back. ANSI goes through
 * win's conversion. UTF-8 passes through unchanged on encode and is checked on decode. UTF-16
 * little-endian has its own codecs here, which copy ASCII runs straight across and convert the
 * rest one character at a time. Decode reports how many bytes it consumed, so a reader of a
 * counted number of characters knows where the next read starts.
 */
#include "platform/ado/charset.h"

#include <algorithm>

#include "platform/ado/text_compare.h"
#include "platform/vb/utf8.h"
#include "platform/win/ansi.h"

namespace ado {

namespace {

// The codecs write through a pointer into room reserved for the worst case: a UTF-8 character
// never takes more than twice its bytes in UTF-16, a UTF-16 unit never more than three bytes
// in UTF-8.

char* PutUtf16(char* out, char32_t code) {
  const auto unit = [&out](char32_t value) {
    *out++ = static_cast<char>(value & 0xFF);
    *out++ = static_cast<char>((value >> 8) & 0xFF);
  };
  if (code < 0x10000) {
    unit(code);
  } else {
    // E.g. U+1F600: 0x1F600 - 0x10000 = 0xF600, giving high unit 0xD800 + 0x3D = 0xD83D and low
    // unit 0xDC00 + 0x200 = 0xDE00.
    unit(0xD800 + ((code - 0x10000) >> 10));
    unit(0xDC00 + ((code - 0x10000) & 0x3FF));
  }
  return out;
}

std::string EncodeUtf16(std::string_view text) {
  // Each UTF-8 sequence of 1 to 4 bytes becomes at most 2 or 4 UTF-16 bytes, so twice the input
  // size is enough.
  std::string bytes(text.size() * 2, '\0');  // the high bytes of ASCII stay as they are
  char* out = bytes.data();
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t run = vb::AsciiRunAt(text, at);
    for (std::size_t end = at + run; at < end; ++at, out += 2) *out = text[at];
    if (at == text.size()) break;
    const vb::Utf8Character character = vb::DecodeUtf8(text, at);
    out = PutUtf16(out, character.code);
    at += character.size;
  }
  // Drops the unused tail of the worst-case buffer.
  bytes.resize(static_cast<std::size_t>(out - bytes.data()));
  return bytes;
}

// Whether the four UTF-16 units at `at` are all ASCII.
bool AsciiUnits(const unsigned char* at) {
  // An ASCII unit has a low byte below 0x80 and a zero high byte, e.g. 'A' is 41 00.
  return ((at[0] | at[2] | at[4] | at[6]) & 0x80) == 0 && (at[1] | at[3] | at[5] | at[7]) == 0;
}

std::string DecodeUtf16(std::string_view bytes, vb::Long count, std::size_t& used) {
  // Each two-byte unit yields at most three UTF-8 bytes (a surrogate pair's four bytes yield
  // four), plus three for a trailing U+FFFD.
  std::string text(bytes.size() / 2 * 3 + 3, '\0');
  char* out = text.data();
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  used = 0;
  const auto unitAt = [in](std::size_t at) {
    return static_cast<char32_t>(in[at] | (in[at + 1] << 8));
  };
  for (vb::Long taken = 0; used + 1 < bytes.size() && (count < 0 || taken < count);) {
    // The four-unit shortcut runs only when it cannot pass `count`, so `taken` never exceeds it.
    const bool roomForFour = count < 0 || count - taken >= 4;
    if (roomForFour && used + 8 <= bytes.size() && AsciiUnits(in + used)) {
      for (int i = 0; i < 4; ++i) *out++ = static_cast<char>(in[used + 2 * i]);
      used += 8;
      taken += 4;
      continue;
    }
    char32_t code = unitAt(used);
    used += 2;
    ++taken;
    // A high surrogate takes the next unit only when that unit is a low surrogate, and the pair
    // counts as one character.
    if (code >= 0xD800 && code <= 0xDBFF && used + 1 < bytes.size()) {
      const char32_t low = unitAt(used);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // E.g. D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        used += 2;
      }
    }
    // An unpaired surrogate of either kind becomes U+FFFD.
    if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;
    out = vb::PutUtf8(out, code);
  }
  // Only a read of everything swallows the odd byte; with a count it stays outside `used`.
  if (count < 0 && used < bytes.size()) {  // an odd byte at the end
    used = bytes.size();
    out = vb::PutUtf8(out, 0xFFFD);
  }
  text.resize(static_cast<std::size_t>(out - text.data()));
  return text;
}

std::string DecodeUtf8Text(std::string_view bytes, vb::Long count, std::size_t& used) {
  if (count < 0) {  // as it is, but for the bytes that do not decode
    std::string text;
    text.reserve(bytes.size());
    vb::AppendWellFormedUtf8(text, bytes);
    used = bytes.size();
    return text;
  }
  std::string text;
  used = 0;
  // Counts characters by decoding one at a time, stopping after `count` or at the end of the
  // bytes.
  for (vb::Long taken = 0; used < bytes.size() && taken < count; ++taken) {
    const vb::Utf8Character character = vb::DecodeUtf8(bytes, used);
    vb::AppendUtf8(text, character.code);
    used += character.size;
  }
  return text;
}

}  // namespace

std::optional<Charset> CharsetNamed(std::string_view name) {
  const std::string folded = FoldCase(name);
  if (folded == "unicode") return Charset::Unicode;
  if (folded == "utf-8") return Charset::Utf8;
  if (folded == "windows-1252" || folded == "iso-8859-1" || folded == "us-ascii") {
    return Charset::Ansi;
  }
  return std::nullopt;
}

std::string Encode(Charset charset, std::string_view text) {
  switch (charset) {
    case Charset::Ansi:
      return win::ToAnsi(text);
    case Charset::Utf8:
      return std::string(text);
    case Charset::Unicode:
      break;
  }
  return EncodeUtf16(text);
}

std::string Decode(Charset charset, std::string_view bytes, vb::Long count, std::size_t& used) {
  switch (charset) {
    case Charset::Ansi:
      // ANSI is one byte per character, so the count caps the bytes taken.
      used = count < 0 ? bytes.size() : std::min(bytes.size(), static_cast<std::size_t>(count));
      return win::FromAnsi(bytes.substr(0, used));
    case Charset::Utf8:
      return DecodeUtf8Text(bytes, count, used);
    case Charset::Unicode:
      break;
  }
  return DecodeUtf16(bytes, count, used);
}

// ANSI has no mark and gets an empty view.
std::string_view ByteOrderMark(Charset charset) {
  switch (charset) {
    case Charset::Unicode:
      return "\xFF\xFE";
    case Charset::Utf8:
      return "\xEF\xBB\xBF";
    case Charset::Ansi:
      break;
  }
  return {};
}

}  // namespace ado
