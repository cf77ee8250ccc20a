// Joins Backspace makes at a paragraph's end tag that stands alone before what follows, beside
// those of line_join.h: the end tag taken away, the line after it joins the paragraph's.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/outlook/memory/editor/html_change.h"

namespace outlook::memory {

// A paragraph's end tag that makes the line break before a cell's tab, where the character after
// the tab starts a block of its own (no table holds such a cell: "<p>A</p></td><td><p>B"): taken
// away, the tab joins the paragraph's line, and the next block's start still ends the paragraph.
std::optional<Changes> ParagraphEndBeforeCell(std::string_view html, std::size_t from,
                                              std::size_t tab, std::size_t after);

// A paragraph's end tag that alone, with white space after it, makes the line break before text
// no block of its own holds ("<p>A</p>\nB</td>"): taken away with that white space, the text
// joins the paragraph's line, and what ended the text ends the paragraph.
std::optional<Changes> ParagraphEndBeforeText(std::string_view html, std::size_t from,
                                              std::size_t next);

}  // namespace outlook::memory
