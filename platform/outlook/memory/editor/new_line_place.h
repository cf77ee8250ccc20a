// Where Enter starts the new line, as browsers start it: past the end of a link that ends where
// the line's text ends (the new line is no part of the link), at the text's end past a link never
// closed, ended there; past the end of a heading that ends there, in a block of body text of its
// own; in a list item or a paragraph, division or heading right in one, in a new item after it
// (the item split at the caret, its block with it: a list's items written as paragraphs stay so;
// at a heading's end the new item holds body text); in an empty last item, after the list, in a
// block of body text that takes the item's place. A new block holds the inline elements open at the caret, in their
// order, less a link and what it holds, so that the font and the styles go on. Elsewhere Enter
// breaks the line where the caret stands.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/html/visible_text.h"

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
  // End tags written first, before the new line: those of a link whose end tag never comes and
  // of what it holds open.
  std::string linkEnd;
};

// An inline element open at an offset: its name and its start tag as written.
struct OpenInline {
  std::string name;
  std::string startTag;
};

// An element a block stands in: its name and where its start tag begins.
struct Enclosing {
  std::string name;
  std::size_t begin = 0;
};

// What stands open at `offset` in the innermost block open there (html/element_stack.h, read
// from the caret's reading `near`, which knows the blocks open where it stands): that block's
// name and where its start tag begins, and the elements it stands in, innermost first, as far as
// two; the inline elements open in it, outermost first, read from its start tag as HTML holds
// them open; whether anything shows between its start tag and `offset`. None where the block is
// not `wanted` (asked before its inline elements are read), or where another block's tag stands
// between (the caret's line does not start in it).
struct OpenInBlock {
  std::string block;
  std::size_t blockStart = 0;
  std::vector<Enclosing> around;
  // The names of the blocks open around it, each once, which an end tag of theirs would end.
  std::vector<std::string> blockNamesAround;
  std::vector<OpenInline> inlines;
  bool showsSinceBlock = false;
};
std::optional<OpenInBlock> OpenInBlockAt(std::string_view html, std::size_t offset,
                                         const html::VisibleTextReader& near,
                                         bool (*wanted)(const OpenInBlock& open));

// `from`: where the last character of the line's text ends; `to`: where the line ends (the end
// of the tag that ends the block, where one does, or where the next character is written, or
// the content's end). None where neither a link nor a heading ends between, past white space,
// comments, empty elements and the end tags of inline elements only. `near`: the reading at or
// before `from` that the key's characters begin at, from which the elements open at `from` are
// read.
std::optional<NewLinePlace> NewLinePlaceAtLineEnd(std::string_view html, std::size_t from,
                                                  std::size_t to,
                                                  const html::VisibleTextReader& near);

// Where Enter starts the new line at the end of the text, `from` (where its last character
// ends), where a link stands open whose end tag never comes: there, the link ended first with
// the elements open in it (`linkEnd`). None where no link is open there or a block stands open
// in it. `near`: a reading at or before `from`.
std::optional<NewLinePlace> NewLinePlacePastLinkLeftOpen(std::string_view html, std::size_t from,
                                                         const html::VisibleTextReader& near);

// Where Enter with the caret at `offset` in a list item (the innermost block open there, or a
// paragraph, division or heading right in the item; `near` as for NewLinePlaceAtLineEnd) starts
// the new line: a new item after the item, which the caret splits with its block (at a heading's
// end, a new item of body text after it), or, where the item shows nothing and the list ends
// after it (by its end tag, or by the body content's end, where the list's end tag is then
// written), after the list. `contentEnd`: the body content's end.
// None outside a list item.
std::optional<NewLinePlace> NewLinePlaceInListItem(std::string_view html, std::size_t offset,
                                                   std::size_t contentEnd,
                                                   const html::VisibleTextReader& near);

}  // namespace outlook::memory
