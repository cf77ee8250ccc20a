// HTML bodies as the stand-in reads and writes them. Plain text becomes
// "<html><body>...</body></html>" with "&", "<", ">" and '"' escaped and each line break a
// "<br>"; HTML becomes plain text with the tags dropped, entities decoded, runs of white space
// collapsed to one blank, a line break for each <br> and at the end of each paragraph,
// division, table row, list entry and heading, and a tab between the cells of a table row (none
// after its last). Only the content of <body> counts when there is one; <head>, <style> and
// <script> never do.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace outlook::memory {

std::string EscapeHtml(std::string_view text);
std::string HtmlFromText(std::string_view text);
std::string TextFromHtml(std::string_view html);

// Where the content of <body> starts and ends (the whole text when there is no <body>).
struct HtmlSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
};
HtmlSpan BodyContent(std::string_view html);

// Offset just past the tag (or comment) that starts at offset with "<".
std::size_t TagEnd(std::string_view html, std::size_t offset);
// The tag's name in lower case, with "/" in front for a closing tag ("br", "/p").
std::string TagName(std::string_view html, std::size_t offset);
// The entity that starts at offset with "&": its length and its text; a length of 0 when it is
// no entity the stand-in knows (the "&" is then a character of its own). A numeric reference
// whose number names no character reads as U+FFFD.
std::size_t EntityLength(std::string_view html, std::size_t offset, std::string& text);

}  // namespace outlook::memory
