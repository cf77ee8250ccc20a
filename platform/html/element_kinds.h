// What an element is by its name (lower case, no "/" in front), where readers and writers of
// HTML must agree: a table's parts read as lines and cells, and no edit joins across them.
#pragma once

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
// td or th.
bool IsCell(std::string_view name);
// pre, listing or textarea: a line break right after the start tag is no text, so one more
// keeps a line break that comes to stand there.
bool DropsLineBreakAfterStartTag(std::string_view name);
// Elements that show nothing of their own and hold nothing: no end tag ends them.
bool IsVoid(std::string_view name);

}  // namespace html
