#include "platform/html/tokenizer.h"

#include <algorithm>

#include "platform/html/ascii.h"
#include "platform/html/references.h"

namespace html {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool IsAsciiAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Each a comparison or two, so that RunStart can test many characters at a time.
bool IsDigit(char c) {
  return static_cast<unsigned char>(c - '0') < 10;
}

bool IsHexDigit(char c) {
  const auto lower = static_cast<unsigned char>(c | 0x20);
  return IsDigit(c) || static_cast<unsigned char>(lower - 'a') < 6;
}

bool IsAsciiAlphanumeric(char c) {
  return IsDigit(c) || IsAsciiAlpha(c);
}

// Where the run of characters `inRun` takes that ends at offset starts. A run of digits may be
// megabytes long, and a number's reference reads them all: the run is walked back in blocks of
// 64 bytes, which the compiler tests many at a time, and byte by byte only in the last block.
template <bool (*InRun)(char)>
std::size_t RunStart(std::string_view html, std::size_t offset) {
  constexpr std::size_t kBlock = 64;
  std::size_t at = offset;
  for (; at >= kBlock; at -= kBlock) {
    unsigned char outside = 0;
    for (std::size_t i = at - kBlock; i < at; ++i) outside |= !InRun(html[i]);
    if (outside != 0) break;
  }
  while (at > 0 && InRun(html[at - 1])) --at;
  return at;
}

// What ends a tag's name.
bool EndsTagName(char c) {
  return IsSpace(c) || c == '/' || c == '>';
}

// Offset of the first occurrence of `lowerText` (lower case, starting with "<") at or after
// offset, letter case ignored, or kNone. The document is searched where it stands, never copied
// or lowered, so that searching again from further on costs only what lies between.
std::size_t FindIgnoringCase(std::string_view html, std::string_view lowerText,
                             std::size_t offset) {
  for (std::size_t at = html.find(lowerText[0], offset); at != kNone;
       at = html.find(lowerText[0], at + 1)) {
    if (EqualsIgnoringCase(html.substr(at, lowerText.size()), lowerText)) return at;
  }
  return kNone;
}

// Whether the tag at offset is the one `lowerStart` ("</style") begins, whole: its name ends
// right there. Checked in constant time, however long a name the text holds.
bool IsTag(std::string_view html, std::size_t offset, std::string_view lowerStart) {
  if (!EqualsIgnoringCase(html.substr(offset, lowerStart.size()), lowerStart)) return false;
  const std::size_t after = offset + lowerStart.size();
  return after == html.size() || EndsTagName(html[after]);
}

// Past a comment whose "<!--" ends just before `from`: at "-->" or "--!>", or at once for
// "<!-->" and "<!--->".
std::size_t CommentEnd(std::string_view html, std::size_t from) {
  if (html.substr(from, 1) == ">") return from + 1;
  if (html.substr(from, 2) == "->") return from + 2;
  for (std::size_t at = html.find("--", from); at != kNone; at = html.find("--", at + 1)) {
    if (html.substr(at + 2, 1) == ">") return at + 3;
    if (html.substr(at + 2, 2) == "!>") return at + 4;
  }
  return html.size();
}

// Past the tag whose name starts at `from`: its attributes read one by one, so that a quoted
// value may hold ">"; kNone where its ">" never comes. Where `style` is given, it is set to the
// value of the tag's style attribute, read on the way: the first, as HTML drops a name's later
// ones.
std::size_t ClosedTagEnd(std::string_view html, std::size_t from,
                         std::string_view* style = nullptr) {
  const std::size_t size = html.size();
  // Without a quote before it, the first ">" ends the tag: found in one look, as most tags are,
  // unless its style is wanted.
  if (style == nullptr) {
    for (std::size_t at = from; at < size; ++at) {
      if (html[at] == '>') return at + 1;
      if (html[at] == '"' || html[at] == '\'') break;
    }
  }
  bool styleSeen = false;
  std::size_t at = from;
  while (at < size && !EndsTagName(html[at])) ++at;
  while (at < size) {
    if (html[at] == '>') return at + 1;
    if (IsSpace(html[at]) || html[at] == '/') {
      ++at;
      continue;
    }
    const std::size_t name = at;
    ++at;  // the name's first character, which may be "="
    while (at < size && !EndsTagName(html[at]) && html[at] != '=') ++at;
    const bool isStyle =
        style != nullptr && !styleSeen && EqualsIgnoringCase(html.substr(name, at - name), "style");
    styleSeen = styleSeen || isStyle;
    while (at < size && IsSpace(html[at])) ++at;
    if (at == size || html[at] != '=') continue;
    ++at;
    while (at < size && IsSpace(html[at])) ++at;
    if (at < size && (html[at] == '"' || html[at] == '\'')) {
      const std::size_t close = html.find(html[at], at + 1);
      if (close == kNone) return kNone;
      if (isStyle) *style = html.substr(at + 1, close - at - 1);
      at = close + 1;
    } else {
      const std::size_t value = at;
      while (at < size && !IsSpace(html[at]) && html[at] != '>') ++at;
      if (isStyle) *style = html.substr(value, at - value);
    }
  }
  return kNone;
}

// Past the tag whose name starts at `from`, or the end of the text where it never closes.
std::size_t TagEndAfterName(std::string_view html, std::size_t from) {
  const std::size_t end = ClosedTagEnd(html, from);
  return end == kNone ? html.size() : end;
}

// Past the markup that starts at offset when it is a bogus comment ("<!DOCTYPE ...>",
// "<?xml ...?>", "</ 3>"): at the first ">".
std::size_t BogusCommentEnd(std::string_view html, std::size_t from) {
  const std::size_t close = html.find('>', from);
  return close == kNone ? html.size() : close + 1;
}


// Whether the "<" at offset starts markup, as HTML reads it; otherwise it is a character.
bool StartsMarkup(std::string_view html, std::size_t offset) {
  if (offset + 1 >= html.size()) return false;
  const char next = html[offset + 1];
  if (IsAsciiAlpha(next) || next == '!' || next == '?') return true;
  return next == '/' && offset + 2 < html.size();
}

// Offset just past the markup that starts at offset with "<".
std::size_t TagEnd(std::string_view html, std::size_t offset) {
  if (!StartsMarkup(html, offset)) return std::min(offset + 1, html.size());
  const char next = html[offset + 1];
  if (next == '!') {
    if (html.substr(offset, 4) == "<!--") return CommentEnd(html, offset + 4);
    return BogusCommentEnd(html, offset + 2);
  }
  if (next == '?') return BogusCommentEnd(html, offset + 2);
  if (next == '/') {
    if (IsAsciiAlpha(html[offset + 2])) return TagEndAfterName(html, offset + 2);
    if (html[offset + 2] == '>') return offset + 3;
    return BogusCommentEnd(html, offset + 2);
  }
  return TagEndAfterName(html, offset + 1);
}

// Offset of the end tag that closes raw text begun at `from` (its name whole), or `limit`.
std::size_t RawTextEnd(std::string_view html, std::size_t from, std::string_view name,
                       std::size_t limit) {
  std::string endTag = "</";
  endTag += name;
  for (std::size_t at = FindIgnoringCase(html, endTag, from); at != kNone && at < limit;
       at = FindIgnoringCase(html, endTag, at + 1)) {
    if (IsTag(html, at, endTag)) return at;
  }
  return limit;
}

}  // namespace


std::size_t UnfinishedMarkupBefore(std::string_view html, std::size_t offset) {
  if (offset > 0 && html[offset - 1] == '<') return offset - 1;
  if (offset > 1 && html[offset - 2] == '<' && html[offset - 1] == '/') return offset - 2;
  // A name: "&" and the letters and digits of one, with room left for at least its ";".
  const std::size_t nameFloor = offset - std::min(offset, kLongestReference - 2);
  std::size_t nameFrom = offset;
  while (nameFrom > nameFloor && IsAsciiAlphanumeric(html[nameFrom - 1])) --nameFrom;
  if (nameFrom > 0 && html[nameFrom - 1] == '&') return nameFrom - 1;
  // A number: "&#" and decimal digits, or "&#x" and hex digits, however many. Their walk has no
  // bound: "&#" and a megabyte of digits is one reference that a typed digit still extends, and
  // only the start of the run tells it from digits after anything else.
  const std::size_t digitsFrom = RunStart<IsDigit>(html, offset);
  if (digitsFrom >= 2 && html.substr(digitsFrom - 2, 2) == "&#") return digitsFrom - 2;
  const std::size_t hexFrom = RunStart<IsHexDigit>(html, digitsFrom);
  if (hexFrom >= 3 && html.substr(hexFrom - 3, 2) == "&#" &&
      (html[hexFrom - 1] == 'x' || html[hexFrom - 1] == 'X')) {
    return hexFrom - 3;
  }
  return kNone;
}

Token Tokenizer::Next(std::string_view html, std::size_t limit) {
  limit = std::min(limit, html.size());
  if (raw_ != Raw::kNone) return ReadRaw(html, limit);
  if (at_ >= limit) return {TokenKind::kEnd, at_, at_};
  if (html[at_] == '<' && StartsMarkup(html, at_)) return ReadMarkup(html, limit);
  return ReadCharacters(html, limit, true, true);
}

Token Tokenizer::ReadMarkup(std::string_view html, std::size_t limit) {
  const std::size_t begin = at_;
  const bool endTag = html[begin + 1] == '/';
  const std::size_t nameStart = begin + (endTag ? 2 : 1);
  if (!IsAsciiAlpha(html[nameStart])) {  // a comment, a declaration, "</ 3>"
    at_ = std::min(TagEnd(html, begin), limit);
    name_.clear();
    return {TokenKind::kComment, begin, at_};
  }
  std::size_t nameEnd = nameStart;
  while (nameEnd < html.size() && !EndsTagName(html[nameEnd])) ++nameEnd;
  // A start tag's style is read with its attributes, for a reader of the characters only.
  std::string_view style;
  const std::size_t end = ClosedTagEnd(html, nameEnd, endTag || markupOnly_ ? nullptr : &style);
  if (end == kNone) {
    // A tag the text ends in before its ">" is no tag, as HTML reads it: it shows nothing.
    at_ = limit;
    name_.clear();
    return {TokenKind::kComment, begin, at_};
  }
  name_.assign(html.substr(begin + 1, nameEnd - begin - 1));
  for (char& c : name_) c = LowerAscii(c);
  at_ = std::min(end, limit);
  // The content of these elements is text, not markup, up to their own end tag.
  const std::string_view name = name_;
  if (endTag || name.size() < 3 || name.size() > 9) {
    // No element of raw text has a name so short or long.
  } else if (name == "style" || name == "script" || name == "title" || name == "iframe" ||
             name == "noembed" || name == "noframes") {
    raw_ = Raw::kHidden;
  } else if (name == "xmp") {
    raw_ = Raw::kAsWritten;
  } else if (name == "textarea") {
    raw_ = Raw::kWithReferences;
  } else if (name == "plaintext") {
    raw_ = Raw::kToTheEnd;
  }
  // Its end is looked for in the whole text, so that reading on past this limit later finds it.
  if (raw_ != Raw::kNone && raw_ != Raw::kToTheEnd) {
    rawEnd_ = RawTextEnd(html, at_, name, html.size());
  }
  Token tag{TokenKind::kTag, begin, at_, name_, {}};
  tag.style = style;
  return tag;
}

Token Tokenizer::ReadRaw(std::string_view html, std::size_t limit) {
  const std::size_t end = raw_ == Raw::kToTheEnd ? limit : std::min(rawEnd_, limit);
  if (at_ >= end) {
    if (raw_ == Raw::kToTheEnd || at_ >= limit) return {TokenKind::kEnd, at_, at_};
    raw_ = Raw::kNone;  // its end tag is read as markup
    return Next(html, limit);
  }
  if (raw_ == Raw::kHidden) {
    const Token hidden{TokenKind::kHiddenText, at_, end};
    at_ = end;
    return hidden;
  }
  return ReadCharacters(html, end, raw_ == Raw::kWithReferences, false);
}

Token Tokenizer::ReadCharacters(std::string_view html, std::size_t limit, bool references,
                                bool markup) {
  const std::size_t begin = at_;
  if (markupOnly_) {
    // On to the next "<" that starts markup, found by a fast search.
    at_ = limit;
    if (markup) {
      for (std::size_t open = html.find('<', begin + 1); open < limit;
           open = html.find('<', open + 1)) {
        if (StartsMarkup(html, open)) {
          at_ = open;
          break;
        }
      }
    }
    return {TokenKind::kText, begin, at_};
  }
  if (IsSpace(html[at_])) {
    while (at_ < limit && IsSpace(html[at_])) ++at_;
    return {TokenKind::kSpace, begin, at_};
  }
  if (references && html[at_] == '&') {
    if (const std::size_t length = EntityLength(html, at_, text_);
        length > 0 && at_ + length <= limit) {
      at_ += length;
      return {TokenKind::kReference, begin, at_, {}, text_};
    }
  }
  // A run of text: its first character is text whatever it is (a "<" that starts no markup, an
  // "&" that starts no reference).
  ++at_;
  while (at_ < limit) {
    const char c = html[at_];
    if (IsSpace(c) || (references && c == '&') || (markup && c == '<' && StartsMarkup(html, at_))) {
      break;
    }
    ++at_;
  }
  return {TokenKind::kText, begin, at_};
}

}  // namespace html
