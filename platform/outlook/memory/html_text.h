// HTML bodies as the stand-in reads and writes them. Plain text becomes
// "<html><body>...</body></html>" with "&", "<", ">" and '"' escaped and each line break a
// "<br>". HTML becomes the plain text a browser shows, read by HTML's own rules in one pass:
// tags and comments dropped, character references decoded, runs of white space collapsed to
// one blank; a line break for each <br> and at the end of each paragraph, division, table row
// and heading; the start and end tags of every block (quotes, lists and their entries, rules,
// tables, sections and the like) starting a new line unless one has just begun (list entries
// carry no bullet or number); a tab between the cells of a table row (none after its last).
// Preformatted text (<pre>, <listing>, <xmp>, <textarea>, <plaintext>) keeps its blanks and
// line breaks, less the one line break that follows <pre>, <listing> or <textarea> at once.
// Only the content of <body> counts, and with it whatever a writer put after </body> or
// </html>; <title>, <style>, <script>, <iframe>, <noembed> and <noframes> never do. Text
// written before the body (in the head, or with no body tag at all) starts the body where it
// stands, and a <head> tag inside the body hides nothing, as browsers read them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace outlook::memory {

std::string EscapeHtml(std::string_view text);
std::string HtmlFromText(std::string_view text);
std::string TextFromHtml(std::string_view html);

// Where the content of <body> starts and ends: from just after the body tag, or from the first
// text or element of the body where that stands before it or there is no body tag, to the end
// tags of body and html that only white space and comments follow (the end of the text when
// there are none: what comes after a </body> in the middle belongs to the body, as browsers
// read it).
struct HtmlSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
};
HtmlSpan BodyContent(std::string_view html);

// Whether the "<" at offset starts markup (a tag, an end tag, a comment, a declaration), as
// HTML reads it; otherwise it is a character of the text ("a < b").
bool StartsMarkup(std::string_view html, std::size_t offset);
// Offset just past the markup that starts at offset with "<": a quoted attribute value may
// hold ">"; markup never closed runs to the end.
std::size_t TagEnd(std::string_view html, std::size_t offset);
// The tag's name in lower case, with "/" in front for an end tag ("br", "/p", "o:p"); empty
// for a comment or a declaration.
std::string TagName(std::string_view html, std::size_t offset);

}  // namespace outlook::memory
