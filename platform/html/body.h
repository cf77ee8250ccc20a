// Where the content of an HTML document's body lies: from just after the first body start tag,
// wherever it stands (a word processor declares elements of its own and style sheets in the
// head before it, and none of that is the body's); in a document with no body tag, from the
// first text or element of the body, as browsers read it; to the end tags of body and html that
// only white space, comments and such end tags follow (the end of the text when there are none:
// what comes after a </body> in the middle belongs to the body), or to a tag or comment that the
// text's end cuts short, which would take what is written after it for its own. A byte order
// mark at the start is no text. Read by the one tokenizer, so a "<body>" inside a comment, a
// script, a style sheet or any other raw text is no body tag. Linear in the text's length.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/html/tokenizer.h"

namespace html {

struct HtmlSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
};
HtmlSpan BodyContent(std::string_view html);
// Where the content of the body begins, as BodyContent finds it (cheaper, when its end does not
// matter: what follows the closing tags shows nothing).
std::size_t BodyContentStart(std::string_view html);

// What a token is to the body's closing tags: an end tag of body or html, or a tag or comment
// the text's end cuts short, starts them or goes on with them, white space and comments go on
// with them, anything else ends them (what comes after such a token belongs to the body).
enum class ClosingRole { kClosing, kBetween, kContent };
ClosingRole RoleInClosingTags(std::string_view html, const Token& token);

}  // namespace html
