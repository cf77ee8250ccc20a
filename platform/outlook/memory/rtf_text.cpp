#include "platform/outlook/memory/rtf_text.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/outlook/memory/rtf_code_pages.h"
#include "platform/outlook/memory/rtf_control_words.h"
#include "platform/outlook/memory/rtf_font_table.h"
#include "platform/vb/utf8.h"

namespace outlook::memory {

namespace {

using rtf::Destination;

// What "\u" can name: a signed 16-bit unit, or a character written whole.
constexpr std::int64_t kLowestUnit = -32768;
constexpr std::int64_t kHighestCharacter = 0x10FFFF;
// No control word takes a number beyond 32 bits.
constexpr std::int64_t kLargestParameter = 0xFFFFFFFF;

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kLineBreak = "\r\n";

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
  int byte = -1;          // a "\'hh" byte; -1 when its digits are no two hex digits
  std::string_view text;  // a run of text, or one character of it
};

// Text being written, the body's or the notes', with what waits for more of it: the first half
// of a surrogate pair, the tab of a cell that ended, the line breaks of paragraphs that ended.
// A paragraph's end waits because a cell's or row's end takes the place of its last one, when
// that paragraph was the cell's.
struct Output {
  std::string text;
  char32_t highSurrogate = 0;
  bool cellEnded = false;
  int paragraphsEnded = 0;
  bool lastParagraphInTable = false;  // the last paragraph that ended was a cell's ("\intbl")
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
    ReadBytes();
    std::string text = Finished(body_);
    // A note's text follows the body's, parted from it by a blank line, as word processors
    // export their documents as text: the note's number or mark stays where it stood, and
    // nothing of what the writer wrote is lost.
    const std::string notes = Finished(notes_);
    if (!notes.empty()) {
      if (!text.empty()) text += "\r\n\r\n";
      text += notes;
    }
    return text;
  }

 private:
  // The properties a group keeps and gives back at its end.
  struct Group {
    bool skipping = false;             // a destination whose text is no part of the body
    bool fontTable = false;            // the font table, read for its fonts' code pages
    bool note = false;                 // a footnote's or endnote's text
    // An object's, or text in two versions: the depth of the groups right within it, whose
    // result is read; 0 when none. A result deeper in it, in its data say, is not.
    std::size_t resultDepth = 0;
    bool hidden = false;               // "\v": text the reader does not see
    bool inTable = false;              // "\intbl": the paragraph is a cell's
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
      // The two characters in the places of its digits, a byte when both are hex digits; a
      // brace or backslash is never one of them, but read as ever, so that nesting holds.
      token.kind = Token::Kind::kHexByte;
      ++i_;
      int value = 0;
      bool hex = true;
      int taken = 0;
      for (; taken < 2 && i_ < rtf_.size() && rtf_[i_] != '{' && rtf_[i_] != '}' &&
             rtf_[i_] != '\\';
           ++taken, ++i_) {
        const int digit = HexValue(rtf_[i_]);
        hex = hex && digit >= 0;
        value = value * 16 + digit;
      }
      if (taken == 2 && hex) token.byte = value;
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
    // A run of 8-bit text ends at anything that is not more of it.
    if (token.kind != Token::Kind::kText && token.kind != Token::Kind::kHexByte) ReadBytes();
    // "\*" marks a destination a reader may skip when it does not know it: one not followed by
    // a destination's word marks nothing this reader knows.
    if (optionalDestination_ && token.kind != Token::Kind::kWord) {
      optionalDestination_ = false;
      SkipGroup();
    }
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
        if (!Unseen()) AddBytes(token.text);
        return;
      case Token::Kind::kHexByte:
        // "\'00" names NUL, which is no text, as "\u0" does: it gives nothing, and ends the run
        // of bytes as that word would, so that the bytes around it make no one character.
        if (token.byte == 0) {
          ReadBytes();
          return;
        }
        if (!Unseen() && token.byte >= 0) {
          const char byte = static_cast<char>(token.byte);
          AddBytes(std::string_view(&byte, 1));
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

  // Text the person does not see: a destination of no body text, or hidden text.
  bool Unseen() const { return group_.skipping || group_.hidden; }

  // The group's properties, to be changed: what they were is kept for the group's end.
  Group& Changing() {
    if (saved_.empty() || saved_.back().depth != depth_) saved_.push_back({depth_, group_});
    return group_;
  }

  void SkipGroup() {
    if (group_.skipping && !group_.fontTable) return;
    Group& group = Changing();
    group.skipping = true;
    group.fontTable = false;  // a font's extras name no font
  }

  void Symbol(std::string_view symbol) {
    if (symbol == "*") {
      optionalDestination_ = true;
      return;
    }
    if (Unseen() || symbol.empty()) return;
    if (symbol == "\r" || symbol == "\n") {  // a backslash before a line end ends a paragraph
      EndParagraph();
    } else if (const auto character = rtf::CharacterOfSymbol(symbol.front())) {
      AppendCharacter(*character);
    }
  }

  void Word(const Token& token) {
    const std::string_view word = token.word;
    const bool optional = std::exchange(optionalDestination_, false);
    if (const Destination destination = rtf::DestinationOf(word);
        destination != Destination::kNone) {
      Enter(destination);
      return;
    }
    if (optional) {  // an optional destination this reader does not know
      SkipGroup();
      return;
    }
    if (group_.fontTable) {
      FontTableWord(token);
      return;
    }
    if (group_.skipping) return;
    if (word == "f") {
      if (token.number) Changing().font = *token.number;
    } else if (word == "plain") {  // the character formatting back to its defaults
      if (group_.font || group_.hidden) {
        Group& group = Changing();
        group.font.reset();
        group.hidden = false;
      }
    } else if (word == "intbl") {
      if (!group_.inTable) Changing().inTable = true;
    } else if (word == "pard") {
      if (group_.inTable) Changing().inTable = false;
    } else if (word == "v") {
      const bool hidden = !token.number || *token.number != 0;
      if (group_.hidden != hidden) Changing().hidden = hidden;
    } else if (word == "deff") {
      if (token.number) defaultFont_ = *token.number;
    } else if (word == "ansicpg") {
      if (token.number) documentCodePage_ = *token.number;
    } else if (word == "ansi" || word == "mac" || word == "pc" || word == "pca") {
      characterSetCodePage_ = word == "mac" ? 10000 : word == "pc" ? 437 : word == "pca" ? 850
                                                                                    : 1252;
    } else if (word == "uc") {
      if (token.number && *token.number >= 0) Changing().fallbackLength = *token.number;
    } else if (word == "u") {
      // A "\u" that names no character is a word this reader does not know: it is ignored, and
      // the stand-in character after it shows, as in a reader that knows no "\u". "\u0" names NUL,
      // which is no text (a C string ends at it): it gives nothing, its stand-ins still skipped.
      if (token.number && *token.number >= kLowestUnit && *token.number <= kHighestCharacter) {
        if (!group_.hidden && *token.number != 0) {
          AppendUtf16(
              static_cast<char32_t>(*token.number < 0 ? *token.number + 65536 : *token.number));
        }
        fallbackLeft_ = group_.fallbackLength;
      }
    } else if (word == "cell" || word == "nestcell") {
      EndCell();  // even hidden: the table keeps its shape
    } else if (word == "row" || word == "nestrow") {
      EndRow();
    } else if (group_.hidden) {
      return;
    } else if (word == "par" || word == "sect" || word == "page" || word == "column") {
      EndParagraph();
    } else if (word == "line") {  // a "\lbr" before it only says what kind of break it is
      Append(kLineBreak);
    } else if (word == "tab") {
      Append("\t");
    } else if (word == "chftn") {
      // A note's number, counted in the order the notes come: in the body, the one of the note
      // that follows; in a note, its own.
      Append(std::to_string(group_.note ? notesRead_ : notesRead_ + 1));
    } else if (const auto character = rtf::CharacterOf(word)) {
      AppendCharacter(*character);
    }
  }

  void Enter(Destination destination) {
    switch (destination) {
      case Destination::kNone:
      case Destination::kText:
        return;
      case Destination::kNoText:
        SkipGroup();
        return;
      case Destination::kFontTable:
        if (!group_.skipping) {
          Group& group = Changing();
          group.skipping = true;
          group.fontTable = true;
        }
        return;
      case Destination::kNote:
        if (!group_.skipping && !group_.note) {
          Changing().note = true;
          ++notesRead_;
          // Each note on lines of its own.
          if (!notes_.text.empty()) notes_.paragraphsEnded = std::max(notes_.paragraphsEnded, 1);
          notes_.cellEnded = false;
        }
        return;
      case Destination::kAlternatives:
        if (!group_.skipping) {
          Group& group = Changing();
          group.skipping = true;
          group.resultDepth = depth_ + 1;
        }
        return;
      case Destination::kResult:
        if (group_.resultDepth != 0 && group_.resultDepth == depth_) {
          Group& group = Changing();
          group.skipping = false;
          group.resultDepth = 0;
        }
        return;
    }
  }

  // A word of the font table: "\fN" starts the entry of font N, which its "\fcharset" and
  // "\cpg" describe.
  void FontTableWord(const Token& token) {
    if (token.word == "f") {
      fontBeingRead_ = token.number ? &fonts_.Describe(*token.number) : nullptr;
    } else if (fontBeingRead_ != nullptr && token.number) {
      if (token.word == "fcharset") fontBeingRead_->characterSet = *token.number;
      if (token.word == "cpg") fontBeingRead_->codePage = *token.number;
    }
  }

  // The code page of text written now: its font's, else the document's, else Windows-1252. A
  // font that was never described is in the document's code page.
  std::int64_t CodePage() const {
    const std::optional<std::int64_t> number = group_.font ? group_.font : defaultFont_;
    if (const rtf::Font* font = number ? fonts_.Find(*number) : nullptr) {
      if (font->codePage) return *font->codePage;
      if (font->characterSet) {
        if (const auto codePage = rtf::CodePageOfCharacterSet(*font->characterSet)) {
          return *codePage;
        }
      }
    }
    return documentCodePage_.value_or(characterSetCodePage_);
  }

  // Bytes of the text, "\'hh" or written as they are, in the code page of their font: they wait
  // for the rest of their run, to be read together.
  void AddBytes(std::string_view bytes) {
    const std::int64_t codePage = CodePage();
    if (!bytes_.empty() && codePage != bytesCodePage_) ReadBytes();
    bytesCodePage_ = codePage;
    bytes_ += bytes;
  }

  void ReadBytes() {
    if (bytes_.empty()) return;
    std::string characters;
    codePages_.Append(bytesCodePage_, bytes_, characters);
    bytes_.clear();
    if (!characters.empty()) Append(characters);
  }

  Output& Out() { return group_.note ? notes_ : body_; }

  // Text goes in after what waits.
  void Append(std::string_view text) {
    Output& out = Out();
    Flush(out);
    out.text += text;
  }

  void AppendCharacter(char32_t character) {
    std::string text;
    vb::AppendUtf8(text, character);
    Append(text);
  }

  static void Flush(Output& out) {
    FlushHighSurrogate(out);
    if (out.cellEnded) out.text += '\t';
    out.cellEnded = false;
    for (; out.paragraphsEnded > 0; --out.paragraphsEnded) out.text += kLineBreak;
  }

  static void FlushHighSurrogate(Output& out) {
    if (out.highSurrogate == 0) return;
    out.highSurrogate = 0;
    vb::AppendUtf8(out.text, kReplacement);
  }

  void EndParagraph() {
    Output& out = Out();
    FlushHighSurrogate(out);
    ++out.paragraphsEnded;
    out.lastParagraphInTable = group_.inTable;
  }

  // A cell's end takes the place of its last paragraph's end, never of the end of a paragraph
  // before the table (an empty first cell follows it straight); a tab parts it from the next
  // cell, put in when more of the row follows: the row's last cell ends with the row's line
  // break alone.
  void EndCell() {
    Output& out = Out();
    if (out.paragraphsEnded > 0 && out.lastParagraphInTable) --out.paragraphsEnded;
    Flush(out);
    out.cellEnded = true;
  }

  void EndRow() {
    Output& out = Out();
    if (out.paragraphsEnded > 0 && out.lastParagraphInTable) --out.paragraphsEnded;
    out.cellEnded = false;
    Flush(out);
    out.text += kLineBreak;
  }

  // "\u" counts UTF-16 units: a character beyond them comes as a surrogate pair. A half
  // without the other, or a first half followed by other text, is no character: U+FFFD.
  void AppendUtf16(char32_t unit) {
    Output& out = Out();
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      Flush(out);
      out.highSurrogate = unit;
      return;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
      const bool paired = out.highSurrogate != 0;
      unit = paired ? 0x10000 + ((out.highSurrogate - 0xD800) << 10) + (unit - 0xDC00)
                    : kReplacement;
      out.highSurrogate = 0;
    }
    AppendCharacter(unit);
  }

  // The text with nothing waiting at its end, and no line breaks there.
  static std::string Finished(Output& out) {
    FlushHighSurrogate(out);
    std::string text = std::move(out.text);
    while (text.ends_with(kLineBreak)) text.resize(text.size() - kLineBreak.size());
    return text;
  }

  std::string_view rtf_;
  std::size_t i_ = 0;
  Group group_;            // the properties of the group open now
  std::size_t depth_ = 0;  // groups open
  std::vector<Saved> saved_;
  bool optionalDestination_ = false;  // "\*" read, its destination's word not yet
  std::int64_t fallbackLeft_ = 0;
  Output body_;
  Output notes_;
  int notesRead_ = 0;
  rtf::FontTable fonts_;
  rtf::Font* fontBeingRead_ = nullptr;  // the font table's entry being read
  std::optional<std::int64_t> defaultFont_;       // "\deff"
  std::optional<std::int64_t> documentCodePage_;  // "\ansicpg"
  std::int64_t characterSetCodePage_ = rtf::kWindowsLatin;  // "\ansi", "\mac", "\pc", "\pca"
  rtf::CodePageReader codePages_;
  std::string bytes_;  // a run of 8-bit text, read when it ends
  std::int64_t bytesCodePage_ = rtf::kWindowsLatin;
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
    if (rtf::PutsText(rtf.substr(at + 1, end - at - 1))) break;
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
    if (rtf[at + 2] != '*' && !rtf::IsHeaderTable(rtf.substr(at + 2, end - at - 2))) break;
    at = start = GroupEnd(rtf, at);
  }
  return start;
}

std::string TextFromRtf(std::string_view rtf) {
  return RtfReader(rtf).Text();
}

}  // namespace outlook::memory
