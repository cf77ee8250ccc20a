// Backspace at a line's start joins that line onto the line before, as editors of HTML join
// them: the second line, up to its own line break (or its cell's end), moves to the end of the
// first line, into the block that line ends in, after the end tags of the first line's links and
// styles, with the inline elements of its own; a block this leaves empty goes, and so does a
// list or quote left with nothing in it, however its end was written; every other character
// stays in the elements it stood in, so a mail reader that builds the document by HTML's rules
// sees the same quotes, lists, headings, links and styles as before.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/outlook/memory/editor_html_change.h"
#include "platform/outlook/memory/editor_text.h"

namespace outlook::memory {

// The ways of the join at the caret, where the character before it is a line break between two
// blocks (or a <br> or preformatted line break that a block's start follows), to be tried in
// order: they differ only in how the moved text's white space is written (as it stands; kept as
// hard blanks where it leaves preformatted text; one blank where it enters it), in a line
// break kept after <pre> for what stays there, and, where the block taken away ended the first
// line inside another block, in a <br> that ends that line. None where no block stands between
// the lines, or where the line's markup cannot move whole (an end tag of an element opened
// before the line, a table's part).
// `characters` run through the line after the caret, or to the content's end (`contentEnd`), and
// from the content's start where `fromContentStart`.
std::vector<Changes> LineJoins(std::string_view html,
                               const std::vector<VisibleCharacter>& characters, std::size_t caret,
                               std::size_t contentEnd, bool fromContentStart);

}  // namespace outlook::memory
