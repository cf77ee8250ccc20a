// A selection of an HTML body taken away in one move: the bytes from its first character to its
// last cut out at once, and the elements whose start or end tags the cut takes mended as a
// selection's line steps (selection.h) leave them, then one check of what shows. The line steps
// join each selected line and check it on its own, a step a line; this reads what shows only at
// the selection's two ends (its end as the caret there read it) and the selection's tags between,
// holding nothing per character of it, so a whole long body selected and taken away costs less
// than selecting it.
//
// It is made only for the shapes whose writing it knows to be the line steps' own: paragraphs,
// divisions and the items of one list, line breaks, links and the inline elements that only
// style letters (bold, italics, fonts, spans and the like), each closed where it was opened. The
// cut starts at the selection's first character; an inline element it empties that opened after
// the character before the selection (or, where none stands before it, one the first character
// stands in) goes whole (its start tag too), and one that opened before it is closed where the
// cut starts. The paragraph, division or item open at the cut's start takes the rest of the last
// one's line (an item only an item's): the last one's start tag goes (where it carries no style,
// which the line steps would carry onto the moved text) and so does the first one's end tag, and
// so does what ends that line before its block's end tag (white space, a line break), which shows
// nothing there; the inline elements open at the cut's end are opened again after it, less those
// that end right after it (they go whole). That line must be its block's last, ended by the
// block's own end tag: the lines after a line break stay in a block of their own, as the line
// steps leave them. Divisions the cut opens one in another inside the division it starts in (a
// thread some writers quote deeper at each line) go too: the rest of the innermost's line moves
// up into that division, which ends right after it, and their end tags go with what ends the
// line. Inline elements that start a line in the cut and stay open after it are opened again
// after it; the line steps would leave one the cut ends, or one it empties, where nothing stands
// before the selection but at the body's first character. Where anything else stands in the cut
// (a table's part, a list's own tags, a heading, a comment, raw text, preformatted text...),
// where blocks nest otherwise, or where what shows after the cut is not what showed less the
// selection, nothing changes and the caller takes the line steps.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/outlook/memory/editor/caret.h"

namespace outlook::memory {

// What shows at a selection's end, read where the caret stood there (where selecting left it):
// where its last character ends, and what shows after it up to a letter, which nothing takes
// back. The selection's characters need not be read again to find its end.
struct SelectionEnd {
  std::size_t position = 0;  // the characters before the end
  std::size_t lastEnd = 0;   // where the last selected character's bytes end
  std::vector<std::string> shownAfter;  // the characters after it, up to and with a letter
  std::size_t stoppedAt = 0;  // where the reading of those stopped
  bool reachedEnd = false;    // the content ended before a letter showed
  // Text put before the selection, which showed `characters` more characters and was `bytes`
  // bytes long, moves the end on.
  void MoveOn(std::size_t characters, std::ptrdiff_t bytes);
};

// The selection's end where `spot` stands (placed at the end in the body); none where what
// stands before it is made by markup (a block's line break, a cell's tab).
std::optional<SelectionEnd> ReadSelectionEnd(std::string_view body, const CaretSpot& spot);

// Takes the characters [low, end.position) out of an HTML body in one move, `spot` standing at
// `low` before and after it; false (the body and the spot untouched) where the move is not known
// to write what the line steps write or does not show as meant. The body is written afresh, each
// byte it keeps moved once.
bool EraseSelectionInOneMove(std::string& body, CaretSpot& spot, std::size_t low,
                             const SelectionEnd& end);

}  // namespace outlook::memory
