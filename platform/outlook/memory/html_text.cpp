#include "platform/outlook/memory/html_text.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/outlook/memory/html_references.h"

namespace outlook::memory {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsAsciiAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// HTML's white space.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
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
    const std::string_view candidate = html.substr(at, lowerText.size());
    if (candidate.size() == lowerText.size() &&
        std::equal(candidate.begin(), candidate.end(), lowerText.begin(),
                   [](char c, char lower) { return LowerAscii(c) == lower; })) {
      return at;
    }
  }
  return kNone;
}

// Whether the tag at offset is the one `lowerStart` ("<body", "</html") begins, whole: its
// name ends right there. Checked in constant time, however long a name the text holds.
bool IsTag(std::string_view html, std::size_t offset, std::string_view lowerStart) {
  const std::string_view candidate = html.substr(offset, lowerStart.size());
  if (candidate.size() != lowerStart.size() ||
      !std::equal(candidate.begin(), candidate.end(), lowerStart.begin(),
                  [](char c, char lower) { return LowerAscii(c) == lower; })) {
    return false;
  }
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
// value may hold ">".
std::size_t TagEndAfterName(std::string_view html, std::size_t from) {
  const std::size_t size = html.size();
  std::size_t at = from;
  while (at < size && !EndsTagName(html[at])) ++at;
  while (at < size) {
    if (html[at] == '>') return at + 1;
    if (IsSpace(html[at]) || html[at] == '/') {
      ++at;
      continue;
    }
    ++at;  // the name's first character, which may be "="
    while (at < size && !EndsTagName(html[at]) && html[at] != '=') ++at;
    while (at < size && IsSpace(html[at])) ++at;
    if (at == size || html[at] != '=') continue;
    ++at;
    while (at < size && IsSpace(html[at])) ++at;
    if (at < size && (html[at] == '"' || html[at] == '\'')) {
      const std::size_t close = html.find(html[at], at + 1);
      if (close == kNone) return size;
      at = close + 1;
    } else {
      while (at < size && !IsSpace(html[at]) && html[at] != '>') ++at;
    }
  }
  return size;
}

// Past the markup that starts at offset when it is a bogus comment ("<!DOCTYPE ...>",
// "<?xml ...?>", "</ 3>"): at the first ">".
std::size_t BogusCommentEnd(std::string_view html, std::size_t from) {
  const std::size_t close = html.find('>', from);
  return close == kNone ? html.size() : close + 1;
}

// Whether the markup at offset closes the document: an end tag of body or html.
bool ClosesDocument(std::string_view html, std::size_t offset) {
  return IsTag(html, offset, "</body") || IsTag(html, offset, "</html");
}

// Where the document's closing tags begin: the first end tag of body or html that only white
// space, comments and such end tags follow; the end when there is none. Text after a </body>
// in the middle is the body's still, as browsers read it. Each stretch is looked at once.
std::size_t ClosingTagsStart(std::string_view html, std::size_t from) {
  for (std::size_t close = html.find("</", from); close != kNone;) {
    if (!ClosesDocument(html, close)) {
      close = html.find("</", close + 1);
      continue;
    }
    std::size_t after = close;
    while (after < html.size()) {
      if (IsSpace(html[after])) {
        ++after;
      } else if (ClosesDocument(html, after) || html.substr(after, 4) == "<!--") {
        after = TagEnd(html, after);
      } else {
        break;
      }
    }
    if (after == html.size()) return close;
    close = html.find("</", std::max(after, close + 1));
  }
  return html.size();
}

// --- Elements ---------------------------------------------------------------------------------

// Elements whose content is text and not markup, up to their own end tag.
enum class RawText {
  kNo,
  kHidden,                // never shown: style, script and the like
  kShownAsWritten,        // shown letter for letter, "<" and "&" too
  kShownWithReferences,   // shown, its character references decoded
};

RawText RawTextOf(std::string_view name) {
  if (name == "style" || name == "script" || name == "title" || name == "iframe" ||
      name == "noembed" || name == "noframes") {
    return RawText::kHidden;
  }
  if (name == "xmp") return RawText::kShownAsWritten;
  if (name == "textarea") return RawText::kShownWithReferences;
  return RawText::kNo;
}

bool IsHeading(std::string_view name) {
  return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
}

// Elements whose text keeps its blanks and line breaks.
bool IsPreformatted(std::string_view name) {
  return name == "pre" || name == "listing" || name == "xmp" || name == "textarea" ||
         name == "plaintext";
}

// Elements after whose start tag a line break right away is no text.
bool DropsFirstLineBreak(std::string_view name) {
  return name == "pre" || name == "listing" || name == "textarea";
}

// Elements a browser shows as blocks (and table rows, which read as lines): their start tag and
// their end tag each start a new line. The list is fixed and short, so a lookup costs the same
// however long the document.
bool IsBlock(std::string_view name) {
  static constexpr std::string_view kNames[] = {
      "address", "article", "aside",   "blockquote", "center",  "dd",     "details",
      "dialog",  "dir",     "div",     "dl",         "dt",      "fieldset", "figcaption",
      "figure",  "footer",  "form",    "header",     "hgroup",  "hr",     "li",
      "listing", "main",    "menu",    "nav",        "ol",      "p",      "plaintext",
      "pre",     "section", "summary", "table",      "tr",      "ul",     "xmp"};
  return IsHeading(name) ||
         std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

// Blocks whose end tag ends a line even when it is empty, so that an empty paragraph shows as an
// empty line; any other block's end tag adds no empty line (a list entry holding a paragraph,
// preformatted text ending in a line break, a quote in a division).
bool EndTagEndsEvenAnEmptyLine(std::string_view name) {
  return name == "p" || name == "div" || name == "tr" || IsHeading(name);
}

// Offset of the end tag that closes raw text begun at `from` (its name whole), or `limit`.
std::size_t RawTextEnd(std::string_view html, std::size_t from, std::string_view name,
                       std::size_t limit) {
  const std::string endTag = "</" + std::string(name);
  for (std::size_t at = FindIgnoringCase(html, endTag, from); at != kNone && at < limit;
       at = FindIgnoringCase(html, endTag, at + 1)) {
    if (IsTag(html, at, endTag)) return at;
  }
  return limit;
}

// Elements that belong before the body: any other start tag starts the body.
bool BelongsBeforeTheBody(std::string_view name) {
  static constexpr std::string_view kNames[] = {
      "html", "head", "base", "basefont", "bgsound", "link", "meta", "title",
      "noscript", "noframes", "style", "script", "template", "frameset"};
  return name.empty() || name.starts_with('/') ||
         std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

// Where the body's content starts: just after its start tag, or where text or an element of the
// body first stands before it (in the head, between it and the body, or with no body tag at
// all), or the end where neither does. Browsers start the body there, so that text shows, as
// some converters write a heading's first word into the head. Comments, white space, the head's
// own elements and its hidden raw text (its title, styles and scripts) are passed over token by
// token, so a "<body>" written inside one of them is no body tag.
std::size_t BodyStart(std::string_view html) {
  for (std::size_t at = 0; at < html.size();) {
    if (html[at] == '<' && StartsMarkup(html, at)) {
      const std::string name = TagName(html, at);
      if (name == "body") return TagEnd(html, at);
      if (!BelongsBeforeTheBody(name)) return at;
      at = TagEnd(html, at);
      if (RawTextOf(name) != RawText::kNo) at = RawTextEnd(html, at, name, html.size());
    } else if (IsSpace(html[at])) {
      ++at;
    } else {
      return at;
    }
  }
  return html.size();
}

// --- Text -------------------------------------------------------------------------------------

// The plain text as it is written: white space collapsed or kept, line breaks, and a row's
// cells apart by tabs.
class TextWriter {
 public:
  // One byte of text as the document holds it (UTF-8 passes byte by byte).
  void Character(char c) {
    const bool afterReturn = std::exchange(afterReturn_, c == '\r');
    const bool dropLineBreak = std::exchange(dropLineBreak_, false);
    if (c == '\n' && afterReturn) return;  // CR LF is one line break
    if (!IsSpace(c)) {
      Flush();
      out_ += c;
      lineJustEnded_ = false;
    } else if (preformatted_ > 0 && (c == '\r' || c == '\n')) {
      if (!dropLineBreak) LineBreak();
    } else if (preformatted_ > 0) {
      Flush();
      out_ += c;
      lineJustEnded_ = false;
    } else {
      pendingSpace_ = pendingCells_ == 0 && !out_.empty() && out_.back() != '\n';
    }
  }
  void Text(std::string_view text) {
    for (char c : text) Character(c);
  }
  // Text that is no white space, whatever characters it has.
  void Word(std::string_view text) {
    afterReturn_ = dropLineBreak_ = false;
    Flush();
    out_ += text;
    lineJustEnded_ = false;
  }
  // A tag or comment between characters.
  void Markup() { afterReturn_ = dropLineBreak_ = false; }

  void LineBreak() {
    out_ += "\r\n";
    pendingSpace_ = false;
    lineJustEnded_ = false;
  }
  // A <br>.
  void BreakTag() {
    LineBreak();
    lineJustEnded_ = true;
  }
  // The end of a paragraph, division, row or heading: a line break, unless a <br> or the end of
  // an inner block has just ended its last line, as a browser shows it
  // ("<div>a<br></div><div>b</div>" is two lines).
  void EndBlock() {
    if (!std::exchange(lineJustEnded_, false)) LineBreak();
  }
  // The start of a block: a line break when the current line has text.
  void StartLine() {
    if (pendingCells_ == 0 && !out_.empty() && out_.back() != '\n') LineBreak();
    pendingSpace_ = false;
  }
  // The end of any other block: a line break when the current line has text, which ends the
  // enclosing paragraph's or division's last line as well.
  void EndLine() {
    if (pendingCells_ == 0 && !out_.empty() && out_.back() != '\n') {
      LineBreak();
      lineJustEnded_ = true;
    }
    pendingSpace_ = false;
  }
  void BeginPreformatted(bool dropsFirstLineBreak) {
    ++preformatted_;
    dropLineBreak_ = dropsFirstLineBreak;
  }
  void EndPreformatted() {
    if (preformatted_ > 0) --preformatted_;
  }

  // Cells ended since the last text of their row: a tab each before the row's next text, none
  // when the row ends first, so that a row reads "Item<tab>Qty<tab>Price" and empty cells in
  // between keep the columns in their places.
  void BeginCell() { cellStart_ = out_.size(); }
  void EndCell() {
    // A word processor puts each cell's text in a paragraph of its own, whose end is no line
    // of the row.
    while (cellStart_ != std::string::npos && out_.size() > cellStart_ && out_.ends_with("\r\n")) {
      out_.resize(out_.size() - 2);
    }
    ++pendingCells_;
    pendingSpace_ = false;
    lineJustEnded_ = false;
  }
  void EndRow() { pendingCells_ = 0; }

  std::string Finish() {
    while (out_.ends_with("\r\n")) out_.resize(out_.size() - 2);
    return std::move(out_);
  }

 private:
  void Flush() {
    if (pendingCells_ > 0) {
      out_.append(pendingCells_, '\t');
    } else if (pendingSpace_) {
      out_ += ' ';
    }
    pendingSpace_ = false;
    pendingCells_ = 0;
  }

  std::string out_;
  bool pendingSpace_ = false;
  std::size_t pendingCells_ = 0;
  std::size_t cellStart_ = std::string::npos;
  std::size_t preformatted_ = 0;  // open preformatted elements; only counted, never stored
  bool afterReturn_ = false;
  bool dropLineBreak_ = false;
  bool lineJustEnded_ = false;  // nothing written since the line break of a <br>
};

// The text of the body between `begin` and `end`, in one pass.
class HtmlReader {
 public:
  HtmlReader(std::string_view html, HtmlSpan body) : html_(html), body_(body) {}

  std::string Read() {
    for (std::size_t at = body_.begin; at < body_.end;) {
      if (html_[at] == '<' && StartsMarkup(html_, at)) {
        at = ReadMarkup(at);
      } else if (html_[at] == '&') {
        at = ReadReference(at);
      } else {
        text_.Character(html_[at++]);
      }
    }
    return text_.Finish();
  }

 private:
  std::size_t ReadReference(std::size_t at) {
    std::string decoded;
    const std::size_t length = EntityLength(html_, at, decoded);
    if (length == 0) {
      text_.Character('&');
      return at + 1;
    }
    if (decoded == "\u00A0") {
      text_.Word(" ");  // a plain body has no hard blanks
    } else {
      text_.Text(decoded);
    }
    return at + length;
  }

  // Reads the markup at `at`, and the raw text after it; returns where reading goes on.
  std::size_t ReadMarkup(std::size_t at) {
    const std::string name = TagName(html_, at);
    std::size_t next = std::min(TagEnd(html_, at), body_.end);
    text_.Markup();
    if (name.empty()) return next;  // a comment or a declaration
    if (name == "plaintext") {
      // Everything after it is text, as written.
      text_.StartLine();
      text_.BeginPreformatted(false);
      for (; next < body_.end; ++next) text_.Character(html_[next]);
      return next;
    }
    if (const RawText raw = RawTextOf(name); raw != RawText::kNo) {
      const std::size_t end = RawTextEnd(html_, next, name, body_.end);
      if (raw != RawText::kHidden) ReadRawText(name, raw, next, end);
      return end;
    }
    Element(name);
    return next;
  }

  void ReadRawText(std::string_view name, RawText raw, std::size_t from, std::size_t end) {
    Element(name);
    for (std::size_t at = from; at < end;) {
      if (raw == RawText::kShownWithReferences && html_[at] == '&') {
        at = ReadReference(at);
      } else {
        text_.Character(html_[at++]);
      }
    }
  }

  // What a tag does to the text around it.
  void Element(std::string_view name) {
    const bool end = name.starts_with('/');
    const std::string_view bare = end ? name.substr(1) : name;
    if (bare == "br") {  // "</br>" reads as "<br>"
      text_.BreakTag();
      return;
    }
    if (!end) {
      if (IsBlock(bare)) text_.StartLine();
      if (bare == "td" || bare == "th") text_.BeginCell();
      if (IsPreformatted(bare)) text_.BeginPreformatted(DropsFirstLineBreak(bare));
      return;
    }
    if (bare == "td" || bare == "th") text_.EndCell();
    if (IsPreformatted(bare)) text_.EndPreformatted();
    if (EndTagEndsEvenAnEmptyLine(bare)) {
      text_.EndBlock();
    } else if (IsBlock(bare)) {
      text_.EndLine();
    }
    if (bare == "tr") text_.EndRow();
  }

  std::string_view html_;
  HtmlSpan body_;
  TextWriter text_;
};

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

std::string TextFromHtml(std::string_view html) {
  return HtmlReader(html, BodyContent(html)).Read();
}

HtmlSpan BodyContent(std::string_view html) {
  const std::size_t begin = BodyStart(html);
  return {begin, ClosingTagsStart(html, begin)};
}

bool StartsMarkup(std::string_view html, std::size_t offset) {
  if (offset + 1 >= html.size()) return false;
  const char next = html[offset + 1];
  if (IsAsciiAlpha(next) || next == '!' || next == '?') return true;
  return next == '/' && offset + 2 < html.size();
}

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

std::string TagName(std::string_view html, std::size_t offset) {
  std::size_t at = offset + 1;
  const bool end = at < html.size() && html[at] == '/';
  if (end) ++at;
  if (at >= html.size() || !IsAsciiAlpha(html[at])) return {};
  std::string name = end ? "/" : "";
  for (; at < html.size() && !EndsTagName(html[at]); ++at) name += LowerAscii(html[at]);
  return name;
}

}  // namespace outlook::memory
