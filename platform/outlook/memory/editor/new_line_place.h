// Where Enter starts the new line, as browsers start it: past the end of a link that ends where
// the line's text ends (the new line is no part of the link); past the end of a heading that
// ends there, in a block of body text of its own; in a list item, in a new item after it (the
// item split at the caret); in an empty last item, after the list, in a block of body text that
// takes the item's place. A new block holds the inline elements open at the caret, in their
// order, less a link and what it holds, so that the font and the styles go on. Elsewhere Enter
// breaks the line where the caret stands.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace outlook::memory {

struct NewLinePlace {
  std::size_t at = 0;  // where what is typed goes
  std::string open;    // written just before it: a block's start tag and inline start tags
  std::string close;   // written just after it: their end tags
  // The new block shows its line with nothing in it (a list item, whose bullet shows): Enter
  // alone writes nothing there.
  bool emptyLineShows = false;
  // Where Enter leaves an empty last list item: the item, taken away, [first, second).
  std::optional<std::pair<std::size_t, std::size_t>> takenAway;
};

// An inline element open at an offset: its name and its start tag as written.
struct OpenInline {
  std::string name;
  std::string startTag;
};

// What stands open at `offset` in the block it lies in, read ahead by the tokenizer from
// `lineStart` (the start of a token at or before the tag that starts that block: where the line
// before it ended, or the content's start): the inline elements opened since the last block's or
// table part's tag, outermost first; that tag's name where it was a start tag, and where it
// began; whether anything shows since. What shows nothing (comments, raw text) opens nothing.
struct OpenInBlock {
  std::string block;  // empty where the last block's tag was an end tag, or none was read
  std::size_t blockStart = 0;
  std::vector<OpenInline> inlines;
  bool showsSinceBlock = false;  // something shows between that tag and `offset`
};
OpenInBlock OpenInBlockAt(std::string_view html, std::size_t lineStart, std::size_t offset);

// `from`: where the last character of the line's text ends; `to`: where the line ends (the end
// of the tag that ends the block, where one does, or where the next character is written, or
// the content's end). None where neither a link nor a heading ends between, past white space,
// comments, empty elements and the end tags of inline elements only. `lineStart` as for
// OpenInBlockAt; none where no heading can hold the line (then only a link is left).
std::optional<NewLinePlace> NewLinePlaceAtLineEnd(std::string_view html,
                                                  std::optional<std::size_t> lineStart,
                                                  std::size_t from, std::size_t to);

// Where Enter with the caret at `offset` in a list item (its block being an <li>, read from
// `lineStart` as OpenInBlockAt reads) starts the new line: a new item after the item, which the
// caret splits, or, where the item shows nothing and the list ends after it, after the list.
// `contentEnd`: the body content's end. None outside a list item.
std::optional<NewLinePlace> NewLinePlaceInListItem(std::string_view html, std::size_t lineStart,
                                                   std::size_t offset, std::size_t contentEnd);

}  // namespace outlook::memory
