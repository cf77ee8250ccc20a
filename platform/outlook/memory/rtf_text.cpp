#include "platform/outlook/memory/rtf_text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <iconv.h>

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
// No character of the code pages read here is longer.
constexpr std::size_t kLongestCharacter = 2;
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);
constexpr char kLineBreak[] = "\r\n";

// The code page of a document that names none, read as it always was.
constexpr std::int64_t kWindowsLatin = 1252;

// The code page of text in a font of the given character set; a character set not here (1, the
// document's own) is in the document's code page. Symbol fonts read as Windows-1252, as they
// always did.
constexpr struct {
  std::int64_t characterSet;
  std::int64_t codePage;
} kCodePagesOfCharacterSets[] = {
    {0, 1252},   {2, 1252},   {77, 10000}, {128, 932},  {129, 949},  {130, 1361}, {134, 936},
    {136, 950},  {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
    {204, 1251}, {222, 874},  {238, 1250}, {254, 437},  {255, 850},
};

std::optional<std::int64_t> CodePageOfCharacterSet(std::int64_t characterSet) {
  for (const auto& each : kCodePagesOfCharacterSets) {
    if (each.characterSet == characterSet) return each.codePage;
  }
  return std::nullopt;
}

// The Windows code pages this reader knows, beside Windows-1252, with the converter's names
// for them; a code page not here reads as Windows-1252, so that a document naming many strange
// code pages costs no search for each of them.
constexpr struct {
  std::int64_t codePage;
  const char* converter;
} kConverterNames[] = {
    {437, "CP437"},   {850, "CP850"},   {852, "CP852"},   {866, "CP866"},       {874, "CP874"},
    {932, "CP932"},   {936, "CP936"},   {949, "CP949"},   {950, "CP950"},       {1250, "CP1250"},
    {1251, "CP1251"}, {1253, "CP1253"}, {1254, "CP1254"}, {1255, "CP1255"},     {1256, "CP1256"},
    {1257, "CP1257"}, {1258, "CP1258"}, {1361, "CP1361"}, {10000, "MACINTOSH"},
};

const char* ConverterName(std::int64_t codePage) {
  for (const auto& each : kConverterNames) {
    if (each.codePage == codePage) return each.converter;
  }
  return nullptr;
}

// What a font of the document's font table says of its text.
struct Font {
  std::optional<std::int64_t> characterSet;  // "\fcharset"
  std::optional<std::int64_t> codePage;      // "\cpg", before the character set
};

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
  ~RtfReader() {
    for (const auto& [codePage, converter] : converters_) {
      if (converter != kNoConverter) iconv_close(converter);
    }
  }
  RtfReader(const RtfReader&) = delete;
  RtfReader& operator=(const RtfReader&) = delete;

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
    bool skipping = false;             // a destination whose text is no part of the body
    bool fontTable = false;            // the font table, read for its fonts' code pages
    std::int64_t fallbackLength = 1;   // "\uc": characters that stand in after a "\u"
    std::optional<std::int64_t> font;  // "\f": the document's default font when none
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
    if (token.kind != Token::Kind::kText && token.kind != Token::Kind::kHexByte) EndLeadByte();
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
        // A font table's entries end at ";", whether or not in braces of their own.
        if (group_.fontTable && token.text.find(';') != std::string_view::npos) {
          fontBeingRead_ = nullptr;
        }
        if (!group_.skipping) AppendInCodePage(token.text);
        return;
      case Token::Kind::kHexByte:
        if (!group_.skipping && token.byte >= 0) {
          AppendInCodePage(std::string(1, static_cast<char>(token.byte)));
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
      if (group_.fontTable) Changing().fontTable = false;  // a font's extras name no font
      return;
    }
    if (!group_.skipping && (symbol == "\\" || symbol == "{" || symbol == "}")) Append(symbol);
  }

  void Word(const Token& token) {
    const std::string_view word = token.word;
    if (IsSkippedDestination(word) && !group_.skipping) {
      Group& group = Changing();
      group.skipping = true;
      group.fontTable = word == "fonttbl";
    }
    if (group_.fontTable) {
      FontTableWord(token);
      return;
    }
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
    } else if (word == "f") {
      if (token.number) Changing().font = *token.number;
    } else if (word == "plain") {  // the character formatting back to its defaults
      if (group_.font) Changing().font.reset();
    } else if (word == "deff") {
      if (token.number) defaultFont_ = *token.number;
    } else if (word == "ansicpg") {
      if (token.number) documentCodePage_ = *token.number;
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

  // A word of the font table: "\fN" starts the entry of font N, which its "\fcharset" and
  // "\cpg" describe.
  void FontTableWord(const Token& token) {
    if (token.word == "f") {
      fontBeingRead_ = nullptr;
      if (token.number) {
        fontBeingRead_ = &fonts_[*token.number];
        *fontBeingRead_ = Font{};
      }
    } else if (fontBeingRead_ != nullptr && token.number) {
      if (token.word == "fcharset") fontBeingRead_->characterSet = *token.number;
      if (token.word == "cpg") fontBeingRead_->codePage = *token.number;
    }
  }

  // The code page of text written now: its font's, else the document's, else Windows-1252. A
  // font that was never described is in the document's code page.
  std::int64_t CodePage() const {
    const std::optional<std::int64_t> font = group_.font ? group_.font : defaultFont_;
    if (font) {
      if (const auto at = fonts_.find(*font); at != fonts_.end()) {
        if (at->second.codePage) return *at->second.codePage;
        if (at->second.characterSet) {
          if (const auto codePage = CodePageOfCharacterSet(*at->second.characterSet)) {
            return *codePage;
          }
        }
      }
    }
    return documentCodePage_.value_or(kWindowsLatin);
  }

  // The converter from a code page to UTF-8, opened once; kNoConverter for a code page this
  // reader cannot read.
  iconv_t Converter(std::int64_t codePage) {
    if (const auto at = converters_.find(codePage); at != converters_.end()) return at->second;
    const char* name = ConverterName(codePage);
    if (name == nullptr) return kNoConverter;
    return converters_.emplace(codePage, iconv_open("UTF-8", name)).first->second;
  }

  // Bytes of the text, "\'hh" or written as they are, in the code page of their font. A code
  // page this reader cannot read reads as Windows-1252.
  void AppendInCodePage(std::string_view bytes) {
    const std::int64_t codePage = CodePage();
    const iconv_t converter = codePage == kWindowsLatin ? kNoConverter : Converter(codePage);
    if (converter == kNoConverter) {
      Append(win::FromAnsi(bytes));
      return;
    }
    std::string characters;
    for (const char byte : bytes) Decode(converter, static_cast<unsigned char>(byte), characters);
    if (!characters.empty()) Append(characters);
  }

  // Takes one byte: a character of its own, or a part of one that waits for the rest (a lead
  // byte of a double-byte code page waits for its trail byte).
  void Decode(iconv_t converter, unsigned char byte, std::string& characters) {
    if (pendingBytes_.empty() && byte < 0x80) {
      characters += static_cast<char>(byte);
      return;
    }
    pendingBytes_ += static_cast<char>(byte);
    const Conversion conversion = Convert(converter, pendingBytes_, characters);
    if (conversion == Conversion::kCharacter) {
      pendingBytes_.clear();
      return;
    }
    if (conversion == Conversion::kIncomplete && pendingBytes_.size() < kLongestCharacter) return;
    // No character: the bytes before the last are none, and the last may start one.
    const bool again = pendingBytes_.size() > 1;
    pendingBytes_.clear();
    vb::AppendUtf8(characters, kReplacement);
    if (again) Decode(converter, byte, characters);
  }

  enum class Conversion { kCharacter, kIncomplete, kNoCharacter };

  static Conversion Convert(iconv_t converter, std::string& bytes, std::string& characters) {
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    char buffer[32];
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    if (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
      return errno == EINVAL ? Conversion::kIncomplete : Conversion::kNoCharacter;
    }
    characters.append(buffer, out);
    return Conversion::kCharacter;
  }

  // A lead byte that no trail byte followed is no character.
  void EndLeadByte() {
    if (pendingBytes_.empty()) return;
    pendingBytes_.clear();
    std::string replacement;
    vb::AppendUtf8(replacement, kReplacement);
    Append(replacement);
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
    EndLeadByte();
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
  // The fonts of the font table by number, and the one whose entry is being read.
  std::unordered_map<std::int64_t, Font> fonts_;
  Font* fontBeingRead_ = nullptr;
  std::optional<std::int64_t> defaultFont_;       // "\deff"
  std::optional<std::int64_t> documentCodePage_;  // "\ansicpg"
  std::unordered_map<std::int64_t, iconv_t> converters_;
  std::string pendingBytes_;  // the start of a character of more than one byte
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
