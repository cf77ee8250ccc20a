#include "platform/html/body.h"

#include <algorithm>
#include <iterator>

#include "platform/html/tokenizer.h"

namespace html {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Elements that belong before the body: any other start tag starts the body.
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

// Where the body's content starts: just after its start tag, or where text or an element of the
// body first stands before it, or the end where neither does. Browsers start the body there, so
// that text shows, as some converters write a heading's first word into the head. Comments,
// white space, the head's own elements and its hidden raw text are passed over.
std::size_t BodyStart(std::string_view html, std::size_t from) {
  Tokenizer tokens(from, Tokenizer::Detail::kMarkup);
  for (Token token = tokens.Next(html, html.size()); token.kind != TokenKind::kEnd;
       token = tokens.Next(html, html.size())) {
    switch (token.kind) {
      case TokenKind::kTag:
        if (token.name == "body") return token.end;
        if (!BelongsBeforeTheBody(token.name)) return token.begin;
        break;
      case TokenKind::kComment:
      case TokenKind::kHiddenText:
        break;
      default:
        if (const std::size_t text = FirstNonSpace(html, token); text < token.end) return text;
    }
  }
  return html.size();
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
