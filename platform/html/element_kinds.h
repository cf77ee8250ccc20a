// What an element is by its name (lower case, no "/" in front), where readers and writers of
// HTML must agree: a table's parts read as lines and cells, and no edit joins across them.
#pragma once

#include <cstddef>
#include <string_view>

namespace html {

// The elements a browser shows as blocks, other than a table's parts, sorted.
inline constexpr std::string_view kBlocks[] = {
    "address", "article",   "aside", "blockquote", "center",   "dd",         "details", "dialog",
    "dir",     "div",       "dl",    "dt",         "fieldset", "figcaption", "figure",  "footer",
    "form",    "h1",        "h2",    "h3",         "h4",       "h5",         "h6",      "header",
    "hgroup",  "hr",        "li",    "listing",    "main",     "menu",       "nav",     "ol",
    "p",       "plaintext", "pre",   "section",    "summary",  "ul",         "xmp"};

// A table's parts, sorted: the table, its caption, its groups of rows, its rows and its cells.
inline constexpr std::string_view kTableParts[] = {"caption", "table", "tbody", "td",
                                                   "tfoot",   "th",    "thead", "tr"};

// Whether a tag's name is the one given, compared byte by byte in place: names are short, and
// a call out to compare them costs more than the bytes do.
constexpr bool NameIs(std::string_view name, std::string_view known) {
  if (name.size() != known.size()) return false;
  for (std::size_t at = 0; at < name.size(); ++at) {
    if (name[at] != known[at]) return false;
  }
  return true;
}

// The formatting elements, sorted: inline elements that HTML opens again in the blocks after one
// that ends with them open, and after what else closes them.
inline constexpr std::string_view kFormattingElements[] = {
    "a", "b", "big", "code", "em", "font", "i", "nobr", "s", "small", "strike", "strong", "tt", "u"};

// h1 to h6.
constexpr bool IsHeading(std::string_view name) {
  return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
}

// ul, ol, menu or dir: a list, whose end tag ends the item it holds.
constexpr bool IsList(std::string_view name) {
  return name == "ul" || name == "ol" || name == "menu" || name == "dir";
}

// table, caption, thead, tbody, tfoot, tr, td or th.
bool IsTablePart(std::string_view name);
// One of kFormattingElements.
bool IsFormatting(std::string_view name);
// The inline elements that only style the letters they hold (b, span, font...): an edit moves
// their tags with the letters and drops them where they come to hold none.
bool StylesLettersOnly(std::string_view name);
// td or th.
constexpr bool IsCell(std::string_view name) {
  return name == "td" || name == "th";
}
// pre, listing or textarea: a line break right after the start tag is no text, so one more
// keeps a line break that comes to stand there.
constexpr bool DropsLineBreakAfterStartTag(std::string_view name) {
  return name == "pre" || name == "listing" || name == "textarea";
}
// Elements that show nothing of their own and hold nothing: no end tag ends them.
bool IsVoid(std::string_view name);

}  // namespace html
