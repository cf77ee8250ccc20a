// A selection in an HTML body taken away as browsers delete one, before what is typed or pasted
// over it goes in at the caret as any key does: its text goes, the lines it spans join as
// Backspace joins them (editor_line_join.h), so blocks wholly inside it go and the rest of its
// last block joins the first; across a table's cells their text goes and the table's structure
// stays, as Backspace changes nothing at a cell's edge.
//
// It is made from the end backwards, a line's run of selected characters at a time and a join
// at each line break, each step checked as a key's ways are (editor_html_edit.h), so what lies
// around it shows as it did; a step that no way shows as meant falls back to Backspace's own
// ways for one character, and a character none of them can take away stays. Each step reads
// around the caret, so the selection costs what it and its lines cost.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/outlook/memory/editor_caret.h"

namespace outlook::memory {

struct SelectionErased {
  // Where the last step emptied a row's last cell, whose tab then no longer shows, and the caret
  // stands in it (as after Backspace, editor_html_edit.h): where that cell's content stood.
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
