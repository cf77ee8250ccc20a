// Backspace at a line's start joins that line onto the line before, as editors of HTML join
// them: the second line, up to its own line break (or its cell's end), moves to the end of the
// first line, into the block that line ends in, after the end tags of the first line's links and
// styles, with the inline elements of its own and, in spans, what of the style attributes of the
// blocks it leaves styles its letters (as browsers' editors carry it); a block this leaves empty
// goes, with the comments and empty inline elements it holds, and so does a list or quote left with
// nothing in it, however its end was written; every other character stays in the elements it stood
// in, so a mail reader that builds the document by HTML's rules sees the same quotes, lists,
// headings, links and styles as before.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/outlook/memory/editor/html_change.h"
#include "platform/outlook/memory/editor/key_place.h"

namespace outlook::memory {

// The ways of the join at the caret, where the character before it is a line break between two
// blocks (or a <br> or preformatted line break that a block's start follows), to be tried in
// order: they differ only in how the moved text's white space is written (as it stands; kept as
// hard blanks where it leaves preformatted text; one blank where it enters it, and none after
// its last word, which showed nothing at the line's end), in a line break kept after <pre> for
// what stays there, and, where the block taken away ended the first line inside another block,
// in a <br> that ends that line. None where no block stands between
// the lines, or where a table's tag does (the edge of a cell or row, which word processors
// keep). Lines of one cell join; a table's tags where no table is open, which HTML takes for
// nothing, move with the line.
// The place's characters run through the line after the caret, or to the content's end, and
// from the content's start where it reads from there; its `start` is the reading at the first of
// them, so that raw text (an <xmp>'s) is known, into or out of which the line is written as it
// shows, and, far into a long body, which blocks and table parts are open: the join then reads
// what lies around the caret, not the body before it. Letters of the line the place skipped are
// read again only where the line is written as it shows.
// The ways of a join: `first`, the line written as it stands, tried first; `rest`, where there
// are more, writes those tried after them (the line's white space written otherwise, its stray
// markup escaped) only where none of the first is kept, so that a join of a long line writes it
// again only where it must.
struct JoinWays {
  std::vector<Changes> first;
  std::function<std::vector<Changes>()> rest;
};
JoinWays LineJoins(std::string_view html, const KeyPlace& place);

}  // namespace outlook::memory
