#include "platform/outlook/memory/rtf_text.h"

#include <algorithm>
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

// Groups whose text is no part of the body: the document's tables of fonts, colours and
// styles, its information, pictures, headers and footers, and the copy of a nested table that
// a writer leaves for readers that know no nested tables.
bool IsSkippedDestination(std::string_view word) {
  return word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" ||
         word == "pict" || word == "header" || word == "footer" || word == "nonesttables";
}

// The one optional ("\*") destination read: it holds a nested table row's end.
constexpr std::string_view kNestedRowProperties = "\\nesttableprops";

// Words that put something in the text. The document's opening words end at the first of
// them, "\bin" with its data too.
bool StartsTheText(std::string_view word) {
  return word == "u" || word == "par" || word == "line" || word == "tab" || word == "cell" ||
         word == "row" || word == "nestcell" || word == "nestrow" || word == "bin";
}

// What "\u" can name: a signed 16-bit unit, or a character written whole.
constexpr std::int64_t kLowestUnit = -32768;
constexpr std::int64_t kHighestCharacter = 0x10FFFF;
// No control word takes a number beyond 32 bits.
constexpr std::int64_t kLargestParameter = 0xFFFFFFFF;

constexpr char32_t kReplacement = 0xFFFD;
constexpr char kLineBreak[] = "\r\n";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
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

// One piece of the document as the reader meets it.
struct Token {
  enum class Kind { kGroupStart, kGroupEnd, kWord, kSymbol, kHexByte, kText };
  Kind kind = Kind::kText;
  std::string_view word;  // a control word's letters; a control symbol's character
  // A control word's number: nothing when it has none or it is beyond 32 bits.
  std::optional<std::int64_t> number;
  int byte = -1;          // a "\'hh" byte; -1 when its digits are no hex digits
  std::string_view text;  // a run of text, or one character of it
};

class RtfReader {
 public:
  explicit RtfReader(std::string_view rtf) : rtf_(rtf) {}

  std::string Text() {
    while (i_ < rtf_.size()) {
      if (rtf_[i_] == '\r' || rtf_[i_] == '\n') {  // line ends in the file are no text
        ++i_;
        continue;
      }
      // The characters after a "\u" stand in for it in readers that know no "\u": as many as
      // "\uc" says, each control word, "\'hh" or other character counting one. A group's start
      // or end ends them early.
      const bool inFallback = fallbackLeft_ > 0;
      const Token token = Next(/*wholeRun=*/!inFallback);
      if (inFallback && token.kind != Token::Kind::kGroupStart &&
          token.kind != Token::Kind::kGroupEnd) {
        --fallbackLeft_;
        continue;
      }
      fallbackLeft_ = 0;
      Read(token);
    }
    EndOfText();
    while (text_.ends_with(kLineBreak)) text_.resize(text_.size() - 2);
    return text_;
  }

 private:
  // The properties a group keeps and gives back at its end.
  struct Group {
    bool skipping = false;            // a destination whose text is no part of the body
    std::int64_t fallbackLength = 1;  // "\uc": characters that stand in after a "\u"
  };
  // The properties an open group changed, as they were before: kept only for the groups that
  // change one, so that nesting costs nothing however deep it goes.
  struct Saved {
    std::size_t depth = 0;
    Group group;
  };

  // Reads the token at i_ and moves past it: a control word with its number, the blank that
  // ends it and the data of "\bin"; in text, the run up to the next brace, backslash or line
  // end, or a single character when not `wholeRun`.
  Token Next(bool wholeRun) {
    Token token;
    const char c = rtf_[i_];
    if (c == '{' || c == '}') {
      token.kind = c == '{' ? Token::Kind::kGroupStart : Token::Kind::kGroupEnd;
      ++i_;
      return token;
    }
    if (c != '\\') {
      std::size_t end = i_ + 1;
      if (wholeRun) end = std::min(rtf_.find_first_of("{}\\\r\n", i_), rtf_.size());
      token.text = rtf_.substr(i_, end - i_);
      i_ = end;
      return token;
    }
    ++i_;
    if (i_ >= rtf_.size()) {  // a backslash at the very end stands for nothing
      token.kind = Token::Kind::kSymbol;
      return token;
    }
    if (rtf_[i_] == '\'') {
      token.kind = Token::Kind::kHexByte;
      const int high = i_ + 1 < rtf_.size() ? HexValue(rtf_[i_ + 1]) : -1;
      const int low = i_ + 2 < rtf_.size() ? HexValue(rtf_[i_ + 2]) : -1;
      if (high >= 0 && low >= 0) token.byte = high * 16 + low;
      i_ = std::min(i_ + 3, rtf_.size());
      return token;
    }
    if (!IsLetter(rtf_[i_])) {
      token.kind = Token::Kind::kSymbol;
      token.word = rtf_.substr(i_++, 1);
      return token;
    }
    token.kind = Token::Kind::kWord;
    const std::size_t start = i_;
    while (i_ < rtf_.size() && IsLetter(rtf_[i_])) ++i_;
    token.word = rtf_.substr(start, i_ - start);
    bool beyondRange = false;
    token.number = Parameter(beyondRange);
    if (i_ < rtf_.size() && rtf_[i_] == ' ') ++i_;
    if (token.word == "bin") {
      // Binary data of that many bytes, whatever they are; a length beyond any number takes
      // the rest of the document.
      const std::size_t left = rtf_.size() - i_;
      std::size_t length = 0;
      if (token.number && *token.number > 0) {
        length = static_cast<std::size_t>(
            std::min<std::int64_t>(*token.number, static_cast<std::int64_t>(left)));
      } else if (beyondRange) {
        length = left;
      }
      i_ += length;
    }
    return token;
  }

  // The control word's number, its digits all read however many there are; nothing when it
  // has none or is beyond 32 bits (then `beyondRange` tells a large one from a small one).
  std::optional<std::int64_t> Parameter(bool& beyondRange) {
    const bool negative = i_ < rtf_.size() && rtf_[i_] == '-';
    if (negative) ++i_;
    bool anyDigit = false;
    std::int64_t value = 0;
    for (; i_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[i_])); ++i_) {
      anyDigit = true;
      if (value <= kLargestParameter) value = value * 10 + (rtf_[i_] - '0');
    }
    if (!anyDigit) return std::nullopt;
    if (value > kLargestParameter) {
      beyondRange = !negative;
      return std::nullopt;
    }
    return negative ? -value : value;
  }

  void Read(const Token& token) {
    switch (token.kind) {
      case Token::Kind::kGroupStart:
        ++depth_;
        return;
      case Token::Kind::kGroupEnd:
        if (!saved_.empty() && saved_.back().depth == depth_) {
          group_ = saved_.back().group;
          saved_.pop_back();
        }
        if (depth_ > 0) --depth_;
        return;
      case Token::Kind::kText:
        if (!group_.skipping) Append(win::FromAnsi(token.text));
        return;
      case Token::Kind::kHexByte:
        if (!group_.skipping && token.byte >= 0) {
          Append(win::FromAnsi(std::string(1, static_cast<char>(token.byte))));
        }
        return;
      case Token::Kind::kSymbol:
        Symbol(token.word);
        return;
      case Token::Kind::kWord:
        Word(token);
        return;
    }
  }

  // The group's properties, to be changed: what they were is kept for the group's end.
  Group& Changing() {
    if (saved_.empty() || saved_.back().depth != depth_) saved_.push_back({depth_, group_});
    return group_;
  }

  void Symbol(std::string_view symbol) {
    if (symbol == "*") {  // an optional destination: skipped unless it is one read here
      const std::string_view after = rtf_.substr(i_);
      const std::size_t length = kNestedRowProperties.size();
      const bool read = after.starts_with(kNestedRowProperties) &&
                        (after.size() == length || !IsLetter(after[length]));
      if (!read && !group_.skipping) Changing().skipping = true;
      return;
    }
    if (!group_.skipping && (symbol == "\\" || symbol == "{" || symbol == "}")) Append(symbol);
  }

  void Word(const Token& token) {
    const std::string_view word = token.word;
    if (IsSkippedDestination(word) && !group_.skipping) Changing().skipping = true;
    if (group_.skipping) return;
    if (word == "par" || word == "line") {
      Append(kLineBreak);
    } else if (word == "tab") {
      Append("\t");
    } else if (word == "cell" || word == "nestcell") {
      // A tab between cells, put in when more of the row follows: the row's last cell ends
      // with the row's line break alone.
      Flush();
      cellEnded_ = true;
    } else if (word == "row" || word == "nestrow") {
      FlushHighSurrogate();
      cellEnded_ = false;
      text_ += kLineBreak;
    } else if (word == "uc") {
      if (token.number && *token.number >= 0) Changing().fallbackLength = *token.number;
    } else if (word == "u") {
      // A "\u" that names no character is a word this reader does not know: it is ignored, and
      // the stand-in character after it shows, as in a reader that knows no "\u".
      if (token.number && *token.number >= kLowestUnit && *token.number <= kHighestCharacter) {
        AppendUtf16(
            static_cast<char32_t>(*token.number < 0 ? *token.number + 65536 : *token.number));
        fallbackLeft_ = group_.fallbackLength;
      }
    }
  }

  // Text goes in after what waits.
  void Append(std::string_view text) {
    Flush();
    text_ += text;
  }

  // What waits for more text: a first half of a pair that no second half followed, or the
  // tab of a cell that ended.
  void Flush() {
    FlushHighSurrogate();
    if (cellEnded_) text_ += '\t';
    cellEnded_ = false;
  }

  // "\u" counts UTF-16 units: a character beyond them comes as a surrogate pair. A half
  // without the other, or a first half followed by other text, is no character: U+FFFD.
  void AppendUtf16(char32_t unit) {
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      Flush();
      highSurrogate_ = unit;
      return;
    }
    std::string character;
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
      const bool paired = highSurrogate_ != 0;
      unit = paired ? 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00) : kReplacement;
      highSurrogate_ = 0;
    }
    vb::AppendUtf8(character, unit);
    Append(character);
  }

  void FlushHighSurrogate() {
    if (highSurrogate_ == 0) return;
    highSurrogate_ = 0;
    vb::AppendUtf8(text_, kReplacement);
  }

  void EndOfText() {
    FlushHighSurrogate();
    cellEnded_ = false;
  }

  std::string_view rtf_;
  std::size_t i_ = 0;
  Group group_;            // the properties of the group open now
  std::size_t depth_ = 0;  // groups open
  std::vector<Saved> saved_;
  std::int64_t fallbackLeft_ = 0;
  char32_t highSurrogate_ = 0;
  bool cellEnded_ = false;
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
  // The document's own words ("\rtf1\ansi\deff0"), up to the first that is text...
  while (at + 1 < rtf.size() && rtf[at] == '\\' && IsLetter(rtf[at + 1])) {
    std::size_t end = at + 1;
    while (end < rtf.size() && IsLetter(rtf[end])) ++end;
    if (StartsTheText(rtf.substr(at + 1, end - at - 1))) break;
    at = end;
    while (at < rtf.size() && (std::isdigit(static_cast<unsigned char>(rtf[at])) || rtf[at] == '-'))
      ++at;
    if (at < rtf.size() && rtf[at] == ' ') ++at;
  }
  // ...then its header groups: fonts, colours, styles, document information, "\*" extras.
  std::size_t start = at;
  for (;;) {
    while (at < rtf.size() && (rtf[at] == '\r' || rtf[at] == '\n')) ++at;
    if (at + 2 >= rtf.size() || rtf[at] != '{' || rtf[at + 1] != '\\') break;
    std::size_t end = at + 2;
    while (end < rtf.size() && IsLetter(rtf[end])) ++end;
    if (rtf[at + 2] != '*' && !IsSkippedDestination(rtf.substr(at + 2, end - at - 2))) break;
    at = start = GroupEnd(rtf, at);
  }
  return start;
}

std::string TextFromRtf(std::string_view rtf) {
  return RtfReader(rtf).Text();
}

}  // namespace outlook::memory
