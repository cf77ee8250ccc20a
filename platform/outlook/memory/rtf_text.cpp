#include "platform/outlook/memory/rtf_text.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/vb/utf8.h"
#include "platform/win/ansi.h"

namespace outlook::memory {

namespace {

bool IsSkippedDestination(std::string_view word) {
  return word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" ||
         word == "pict" || word == "header" || word == "footer";
}

// What "\u" can name: a signed 16-bit unit, or a character written whole.
constexpr std::int64_t kLowestUnit = -32768;
constexpr std::int64_t kHighestCharacter = 0x10FFFF;
// No control word takes a number beyond 32 bits.
constexpr std::int64_t kLargestParameter = 0xFFFFFFFF;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Just past the group that opens at offset; the end of the text when it never closes.
std::size_t GroupEnd(std::string_view rtf, std::size_t offset) {
  int depth = 0;
  for (std::size_t i = offset; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      ++i;  // an escaped brace or backslash does not count
    } else if (rtf[i] == '{') {
      ++depth;
    } else if (rtf[i] == '}' && --depth == 0) {
      return i + 1;
    }
  }
  return rtf.size();
}

class RtfReader {
 public:
  explicit RtfReader(std::string_view rtf) : rtf_(rtf) {}

  std::string Text() {
    std::vector<char> skipping{false};  // per open group
    while (i_ < rtf_.size()) {
      const char c = rtf_[i_];
      if (c == '{') {
        skipping.push_back(skipping.back());
        ++i_;
      } else if (c == '}') {
        if (skipping.size() > 1) skipping.pop_back();
        ++i_;
      } else if (c == '\\') {
        ControlWord(skipping.back());
      } else if (c == '\r' || c == '\n') {
        ++i_;
      } else {
        if (!skipping.back()) text_ += c;
        ++i_;
      }
    }
    while (text_.ends_with("\r\n")) text_.resize(text_.size() - 2);
    return text_;
  }

 private:
  // At a backslash: reads the control word or symbol and acts on it.
  void ControlWord(char& skipping) {
    ++i_;
    if (i_ >= rtf_.size()) return;
    const char c = rtf_[i_];
    if (c == '\\' || c == '{' || c == '}') {
      if (!skipping) text_ += c;
      ++i_;
      return;
    }
    if (c == '*') {  // an optional destination nobody here reads
      skipping = true;
      ++i_;
      return;
    }
    if (c == '\'') {
      const int high = i_ + 1 < rtf_.size() ? HexValue(rtf_[i_ + 1]) : -1;
      const int low = i_ + 2 < rtf_.size() ? HexValue(rtf_[i_ + 2]) : -1;
      i_ += 3;
      if (!skipping && high >= 0 && low >= 0) {
        text_ += win::FromAnsi(std::string(1, static_cast<char>(high * 16 + low)));
      }
      return;
    }
    if (!std::isalpha(static_cast<unsigned char>(c))) {  // another control symbol
      ++i_;
      return;
    }
    std::string word;
    while (i_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[i_])))
      word += rtf_[i_++];
    const std::optional<std::int64_t> number = Parameter();
    if (i_ < rtf_.size() && rtf_[i_] == ' ') ++i_;
    if (IsSkippedDestination(word)) skipping = true;
    if (skipping) return;
    if (word == "par" || word == "line") text_ += "\r\n";
    if (word == "tab") text_ += '\t';
    // A "\u" that names no character is a word this reader does not know: it is ignored, and
    // the stand-in character after it shows, as in a reader that knows no "\u".
    if (word == "u" && number && *number >= kLowestUnit && *number <= kHighestCharacter) {
      AppendUtf16(static_cast<char32_t>(*number < 0 ? *number + 65536 : *number));
      if (i_ < rtf_.size() && rtf_[i_] == '?') ++i_;  // the stand-in character for old readers
    }
  }

  // The control word's number, its digits all read however many there are; nothing when it
  // has none or is beyond 32 bits.
  std::optional<std::int64_t> Parameter() {
    const bool negative = i_ < rtf_.size() && rtf_[i_] == '-';
    if (negative) ++i_;
    bool anyDigit = false;
    std::int64_t value = 0;
    for (; i_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[i_])); ++i_) {
      anyDigit = true;
      if (value <= kLargestParameter) value = value * 10 + (rtf_[i_] - '0');
    }
    if (!anyDigit || value > kLargestParameter) return std::nullopt;
    return negative ? -value : value;
  }

  // "\u" counts UTF-16 units: a character beyond them comes as a surrogate pair. A second half
  // without its first is no character: U+FFFD.
  void AppendUtf16(char32_t unit) {
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      highSurrogate_ = unit;
      return;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
      unit = highSurrogate_ != 0 ? 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00)
                                 : 0xFFFD;
    }
    highSurrogate_ = 0;
    vb::AppendUtf8(text_, unit);
  }

  std::string_view rtf_;
  std::size_t i_ = 0;
  char32_t highSurrogate_ = 0;
  std::string text_;
};

}  // namespace

std::string RtfFromText(std::string_view text) {
  return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Calibri;}}\\f0 " + RtfEscaped(text) +
         "}";
}

std::string RtfEscaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      continue;
    }
    if (c == '\r' || c == '\n') {
      out += "\\par\r\n";
    } else if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += c;
    } else if (c == '\t') {
      out += "\\tab ";
    } else if (static_cast<unsigned char>(c) >= 0x80) {
      const char32_t codePoint = vb::CodePointOrByte(text, i);
      if (codePoint < 0x10000) {
        out += "\\u" + std::to_string(static_cast<short>(codePoint)) + "?";
      } else {  // as a UTF-16 surrogate pair
        const char32_t v = codePoint - 0x10000;
        out += "\\u" + std::to_string(static_cast<short>(0xD800 + (v >> 10))) + "?";
        out += "\\u" + std::to_string(static_cast<short>(0xDC00 + (v & 0x3FF))) + "?";
      }
      i += vb::DecodeUtf8(text, i).size;
      continue;
    } else {
      out += c;
    }
    ++i;
  }
  return out;
}

std::size_t RtfTextStart(std::string_view rtf) {
  if (!rtf.starts_with("{\\rtf")) return std::string_view::npos;
  std::size_t at = 1;
  // The document's own words ("\rtf1\ansi\deff0")...
  while (at + 1 < rtf.size() && rtf[at] == '\\' &&
         std::isalpha(static_cast<unsigned char>(rtf[at + 1]))) {
    ++at;
    while (at < rtf.size() && (std::isalnum(static_cast<unsigned char>(rtf[at])) || rtf[at] == '-'))
      ++at;
    if (at < rtf.size() && rtf[at] == ' ') ++at;
  }
  // ...then its header groups: fonts, colours, styles, document information, "\*" extras.
  std::size_t start = at;
  for (;;) {
    while (at < rtf.size() && (rtf[at] == '\r' || rtf[at] == '\n')) ++at;
    if (at + 2 >= rtf.size() || rtf[at] != '{' || rtf[at + 1] != '\\') break;
    std::size_t end = at + 2;
    while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end]))) ++end;
    if (rtf[at + 2] != '*' && !IsSkippedDestination(rtf.substr(at + 2, end - at - 2))) break;
    at = start = GroupEnd(rtf, at);
  }
  return start;
}

std::string TextFromRtf(std::string_view rtf) {
  return RtfReader(rtf).Text();
}

}  // namespace outlook::memory
