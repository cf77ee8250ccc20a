// A selection in an HTML body taken away as browsers delete one, before what is typed or pasted
// over it goes in at the caret as any key does: its text goes, the lines it spans join as
// Backspace joins them (line_join.h), so blocks wholly inside it go and the rest of its
// last block joins the first; across a table's cells their text goes and the table's structure
// stays, as Backspace changes nothing at a cell's edge.
//
// It is made from the selection's start on, a line at a time: the line after a selected line
// break is joined on first, then the run of selected characters up to it goes (its text, and an
// inline element it holds whole), each step checked as a key's ways are (html_edit.h), so
// what lies around it shows as it did. A step that no way shows as meant falls back to
// Backspace's own ways for one character, and a character none of them can take away stays.
// Nothing before the selection changes, so each step reads only its line from the caret's
// anchors there: the selection costs what its lines cost, plus the reading that places the
// caret at its start.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/outlook/memory/editor/caret.h"

namespace outlook::memory {

struct SelectionErased {
  // Where the last step emptied a row's last cell, whose tab then no longer shows, and the caret
  // stands in it (as after Backspace, html_edit.h): where that cell's content stood.
  std::optional<std::size_t> emptiedCell;
  // The blank left before the caret was made a hard blank so that it shows, as Backspace makes
  // it: the editor's own, which a letter typed next makes plain again.
  bool blankMadeHard = false;
};

// Takes the characters [low, high) out of an HTML body; `spot` is left placed at the caret
// after it (where it stands at `high` already, it is not placed again).
SelectionErased EraseSelectionInHtml(std::string& body, CaretSpot& spot, std::size_t low,
                                     std::size_t high);

}  // namespace outlook::memory
