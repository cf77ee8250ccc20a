#include "platform/outlook/memory/html_text.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/vb/utf8.h"

namespace outlook::memory {

namespace {

char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = Lower(c);
  return lower;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Tags whose content is never text.
bool IsHiddenElement(std::string_view name) {
  return name == "head" || name == "style" || name == "script" || name == "title";
}

// Tags that end a line of text.
bool EndsLine(std::string_view name) {
  return name == "br" || name == "br/" || name == "/p" || name == "/div" || name == "/tr" ||
         name == "/li" ||
         (name.size() == 3 && name[0] == '/' && name[1] == 'h' && name[2] >= '1' && name[2] <= '6');
}

// Tags that begin and end a cell of a table row.
bool StartsCell(std::string_view name) {
  return name == "td" || name == "th";
}
bool EndsCell(std::string_view name) {
  return name == "/td" || name == "/th";
}

// Offset of the first occurrence of `lowerText` (lower case, starting with "<") at or after
// offset, letter case ignored, or npos. The document is searched where it stands, never copied
// or lowered, so that searching again from further on costs only what lies between.
std::size_t FindIgnoringCase(std::string_view html, std::string_view lowerText,
                             std::size_t offset) {
  for (std::size_t at = html.find(lowerText[0], offset); at != std::string_view::npos;
       at = html.find(lowerText[0], at + 1)) {
    const std::string_view candidate = html.substr(at, lowerText.size());
    if (candidate.size() == lowerText.size() &&
        std::equal(candidate.begin(), candidate.end(), lowerText.begin(),
                   [](char c, char lower) { return Lower(c) == lower; })) {
      return at;
    }
  }
  return std::string_view::npos;
}

// Offset of the first "</name" at or after offset, or the end.
std::size_t ClosingTag(std::string_view html, std::size_t offset, std::string_view name) {
  const std::size_t found = FindIgnoringCase(html, "</" + std::string(name), offset);
  return found == std::string_view::npos ? html.size() : found;
}

}  // namespace

std::string EscapeHtml(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string HtmlFromText(std::string_view text) {
  std::string out = "<html><body>";
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\r' || text[i] == '\n') {
      out += "<br>";
    } else {
      out += EscapeHtml(text.substr(i, 1));
    }
  }
  return out + "</body></html>";
}

HtmlSpan BodyContent(std::string_view html) {
  std::size_t open = FindIgnoringCase(html, "<body", 0);
  while (open != std::string_view::npos && open + 5 < html.size() &&
         std::isalnum(static_cast<unsigned char>(html[open + 5]))) {
    open = FindIgnoringCase(html, "<body", open + 1);
  }
  if (open == std::string_view::npos) return {0, html.size()};
  const std::size_t begin = TagEnd(html, open);
  const std::size_t close = FindIgnoringCase(html, "</body", begin);
  return {begin, close == std::string_view::npos ? html.size() : close};
}

std::size_t TagEnd(std::string_view html, std::size_t offset) {
  if (html.substr(offset, 4) == "<!--") {
    const std::size_t end = html.find("-->", offset + 4);
    return end == std::string_view::npos ? html.size() : end + 3;
  }
  const std::size_t end = html.find('>', offset);
  return end == std::string_view::npos ? html.size() : end + 1;
}

std::string TagName(std::string_view html, std::size_t offset) {
  std::string name;
  std::size_t i = offset + 1;
  if (i < html.size() && html[i] == '/') name += html[i++];
  while (i < html.size() && (std::isalnum(static_cast<unsigned char>(html[i])) || html[i] == '/')) {
    name += Lower(html[i++]);
  }
  return name;
}

// A numeric reference ("&#65;", "&#x41;") from offset: its length and its character, its
// digits all read however many there are; a length of 0 when it is none. A number that names
// no character (zero, a surrogate, beyond U+10FFFF) reads as U+FFFD, as browsers read it.
std::size_t NumericReferenceLength(std::string_view html, std::size_t offset, std::string& text) {
  std::size_t at = offset + 2;  // past "&#"
  const bool hex = at < html.size() && (html[at] == 'x' || html[at] == 'X');
  if (hex) ++at;
  const std::size_t digitsFrom = at;
  char32_t codePoint = 0;
  for (; at < html.size(); ++at) {
    const auto c = static_cast<unsigned char>(html[at]);
    if (!(hex ? std::isxdigit(c) : std::isdigit(c))) break;
    const char32_t digit = std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10;
    if (codePoint <= 0x10FFFF) codePoint = codePoint * (hex ? 16 : 10) + digit;
  }
  if (at == digitsFrom || at >= html.size() || html[at] != ';') return 0;
  if (codePoint == 0 || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
    codePoint = 0xFFFD;
  }
  text.clear();
  vb::AppendUtf8(text, codePoint);
  return at - offset + 1;
}

std::size_t EntityLength(std::string_view html, std::size_t offset, std::string& text) {
  if (offset + 1 < html.size() && html[offset + 1] == '#') {
    return NumericReferenceLength(html, offset, text);
  }
  // A named entity is short: its ";" is looked for only that far, so that a text of many "&"
  // is read in one pass.
  constexpr std::size_t kLongestName = 9;
  const std::size_t semicolon = html.substr(offset, kLongestName + 2).find(';');
  if (semicolon == std::string_view::npos) return 0;
  const std::string name = LowerCase(html.substr(offset + 1, semicolon - 1));
  char32_t codePoint = 0;
  if (name == "amp")
    codePoint = '&';
  else if (name == "lt")
    codePoint = '<';
  else if (name == "gt")
    codePoint = '>';
  else if (name == "quot")
    codePoint = '"';
  else if (name == "apos")
    codePoint = '\'';
  else if (name == "nbsp")
    codePoint = 0xA0;
  else
    return 0;
  text.clear();
  vb::AppendUtf8(text, codePoint);
  return semicolon + 1;
}

std::string TextFromHtml(std::string_view html) {
  const HtmlSpan body = BodyContent(html);
  std::string out;
  bool pendingSpace = false;
  // Cells ended since the last text of their row: a tab each before the row's next text, none
  // when the row ends first, so that a row reads "Item<tab>Qty<tab>Price" and empty cells in
  // between keep the columns in their places.
  std::size_t pendingCells = 0;
  // Where the text of the cell begun last starts: a word processor puts each cell's text in a
  // paragraph of its own, whose end is no line of the row.
  std::size_t cellStart = std::string::npos;
  const auto lineBreak = [&] {
    out += "\r\n";
    pendingSpace = false;
  };
  for (std::size_t i = body.begin; i < body.end;) {
    if (html[i] == '<') {
      const std::string name = TagName(html, i);
      i = TagEnd(html, i);
      if (IsHiddenElement(name)) i = TagEnd(html, ClosingTag(html, i, name));
      if (StartsCell(name)) cellStart = out.size();
      if (EndsCell(name)) {
        while (cellStart != std::string::npos && out.size() > cellStart && out.ends_with("\r\n")) {
          out.resize(out.size() - 2);
        }
        ++pendingCells;
        pendingSpace = false;
      }
      if (EndsLine(name)) lineBreak();
      if (name == "/tr") pendingCells = 0;
      continue;
    }
    if (IsSpace(html[i])) {
      pendingSpace = pendingCells == 0 && !out.empty() && out.back() != '\n';
      ++i;
      continue;
    }
    if (pendingCells > 0) {
      out.append(pendingCells, '\t');
    } else if (pendingSpace) {
      out += ' ';
    }
    pendingSpace = false;
    pendingCells = 0;
    std::string entity;
    if (html[i] == '&') {
      if (const std::size_t length = EntityLength(html, i, entity); length > 0) {
        out += entity == "\u00A0" ? std::string(" ") : entity;  // a plain body has no hard blanks
        i += length;
        continue;
      }
    }
    out += html[i++];
  }
  while (out.ends_with("\r\n")) out.resize(out.size() - 2);
  return out;
}

}  // namespace outlook::memory
