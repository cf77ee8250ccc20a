#include "platform/html/body.h"

#include <algorithm>
#include <iterator>

#include "platform/html/tokenizer.h"

namespace html {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Elements that belong before the body: in a document with no body tag, any other start tag
// starts the body.
bool BelongsBeforeTheBody(std::string_view name) {
  static constexpr std::string_view kNames[] = {
      "html", "head", "base", "basefont", "bgsound", "link", "meta", "title",
      "noscript", "noframes", "style", "script", "template", "frameset"};
  return name.starts_with('/') ||
         std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

// Where the first character of a token that is no white space stands (its end when none is):
// a tag, a comment, text.
std::size_t FirstNonSpace(std::string_view html, const Token& token) {
  if (token.kind != TokenKind::kText && token.kind != TokenKind::kSpace) return token.begin;
  std::size_t at = token.begin;
  while (at < token.end && IsSpace(html[at])) ++at;
  return at;
}

// Whether the token is a tag or comment that the text's end cuts short, which the tokenizer
// gives as a comment that runs to the end: a comment begun with "<!--" and no "-->", anything
// else begun with "<" and no ">".
bool CutShortByTheEnd(std::string_view html, const Token& token) {
  if (token.kind != TokenKind::kComment || token.end != html.size()) return false;
  const std::string_view written = html.substr(token.begin);
  if (written.starts_with("<!--")) {
    return written != "<!-->" && written != "<!--->" &&
           (written.size() < 7 || !written.ends_with("-->"));
  }
  return !written.ends_with('>');
}

// Where a token would start the body of a document with no body tag: at text or an element of
// the body (browsers start the body there, so that text shows); npos for what belongs before
// the body: comments, white space, the head's own elements and its hidden raw text.
std::size_t ImpliedBodyStart(std::string_view html, const Token& token) {
  switch (token.kind) {
    case TokenKind::kTag:
      return BelongsBeforeTheBody(token.name) ? std::string_view::npos : token.begin;
    case TokenKind::kComment:
    case TokenKind::kHiddenText:
      return std::string_view::npos;
    default: {
      const std::size_t text = FirstNonSpace(html, token);
      return text < token.end ? text : std::string_view::npos;
    }
  }
}

// Where the body's content starts: just after its first start tag, wherever that stands, so
// that the elements a writer puts before it (a word processor's smart tags and style sheets,
// declared in its head) never join a copy of the body or what is merged into it. Text before
// that tag is the body's, as browsers show it (some converters write a heading's first word
// into the head): then, as without a body tag, the body starts where text or an element of the
// body first stands, or at the end where neither does. Finding no body tag reads the whole
// text, as markup only.
std::size_t BodyStart(std::string_view html, std::size_t from) {
  std::size_t implied = std::string_view::npos;
  Tokenizer tokens(from, Tokenizer::Detail::kMarkup);
  for (Token token = tokens.Next(html, html.size()); token.kind != TokenKind::kEnd;
       token = tokens.Next(html, html.size())) {
    if (token.kind == TokenKind::kTag && token.name == "body") return token.end;
    const std::size_t start = ImpliedBodyStart(html, token);
    if (implied == std::string_view::npos) implied = start;
    if (start != std::string_view::npos && token.kind == TokenKind::kText) return implied;
  }
  return implied == std::string_view::npos ? html.size() : implied;
}

// Where the document's closing tags begin: the first end tag of body or html that only white
// space, comments and such end tags follow; the end when there is none.
std::size_t ClosingTagsStart(std::string_view html, std::size_t from) {
  std::size_t closing = html.size();
  bool closed = false;
  Tokenizer tokens(from, Tokenizer::Detail::kMarkup);
  for (Token token = tokens.Next(html, html.size()); token.kind != TokenKind::kEnd;
       token = tokens.Next(html, html.size())) {
    switch (RoleInClosingTags(html, token)) {
      case ClosingRole::kClosing:
        if (!closed) closing = token.begin;
        closed = true;
        break;
      case ClosingRole::kBetween:
        break;
      case ClosingRole::kContent:
        closed = false;
    }
  }
  return closed ? closing : html.size();
}

}  // namespace

HtmlSpan BodyContent(std::string_view html) {
  const std::size_t begin = BodyContentStart(html);
  return {begin, ClosingTagsStart(html, begin)};
}

ClosingRole RoleInClosingTags(std::string_view html, const Token& token) {
  if (token.kind == TokenKind::kTag && (token.name == "/body" || token.name == "/html")) {
    return ClosingRole::kClosing;
  }
  // A tag or comment the text's end cuts short ends the content: what is written after it would
  // be its own.
  if (CutShortByTheEnd(html, token)) return ClosingRole::kClosing;
  if (token.kind == TokenKind::kComment || token.kind == TokenKind::kEnd ||
      FirstNonSpace(html, token) == token.end) {
    return ClosingRole::kBetween;
  }
  return ClosingRole::kContent;
}

std::size_t BodyContentStart(std::string_view html) {
  return BodyStart(html, html.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

}  // namespace html
