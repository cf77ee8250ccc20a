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
//
// The steps are made on a stretch of the body that holds what they read: a copy of the body up
// to the selection's start, and as much after it as the next step reads, more being put after
// it as the steps go on. Each edit then moves only what follows it in the stretch, and the rest
// of the body moves once, when the stretch takes the place of what it was made from at the end,
// not once a line.
// Where a step might read otherwise in the stretch than in the body (a reading reaching the
// stretch's end, a key checked by reading the whole body), the steps are made on the body
// itself, as they were before stretches.
//
// Where the selection spans only paragraphs, divisions, line breaks and inline elements that
// style letters, it goes in one move that writes what these steps write (selection_in_one_move.h):
// the steps are then its reference, and its fallback wherever it does not show as meant.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/outlook/memory/editor/caret.h"
#include "platform/outlook/memory/editor/selection_in_one_move.h"

namespace outlook::memory {

struct SelectionErased {
  // Where the last step emptied a row's last cell, whose tab then no longer shows, and the caret
  // stands in it (as after Backspace, html_edit.h): where that cell's content stood.
  std::optional<std::size_t> emptiedCell;
  // The blank left before the caret was made a hard blank so that it shows, as Backspace makes
  // it: the editor's own, which a letter typed next makes plain again.
  bool blankMadeHard = false;
  // The steps were made on a stretch of the body, not on the body itself.
  bool madeOnStretch = false;
  // The selection was taken away in one move (selection_in_one_move.h), not by the steps.
  bool madeInOneMove = false;
};

// How much of the body a stretch takes in at a time, at least: bytes (doubled while a
// neighbourhood reaches its end), and tokens after the last key's neighbourhood, more than
// a join reads past the line it moves.
struct StretchSize {
  std::size_t bytes = 4096;
  std::size_t tokens = 320;
};

// Takes the characters [low, high) out of an HTML body; `spot` is left placed at the caret
// after it. In one move (selection_in_one_move.h) where that is known to write what the steps
// write, from what shows at the selection's end: `end`, or read where the spot stands at `high`
// (where selecting left it). Else by the steps, on a stretch where that moves fewer bytes than
// the steps on the body itself would: not for a short selection far into a long body.
SelectionErased EraseSelectionInHtml(std::string& body, CaretSpot& spot, std::size_t low,
                                     std::size_t high,
                                     std::optional<SelectionEnd> end = std::nullopt);
// The same, on a stretch of the size given wherever one may be made.
SelectionErased EraseSelectionInHtml(std::string& body, CaretSpot& spot, std::size_t low,
                                     std::size_t high, const StretchSize& size);

// The same steps each made on the body itself, each edit moving the body's tail: what the
// steps on a stretch must write, byte for byte.
SelectionErased EraseSelectionInHtmlLineByLine(std::string& body, CaretSpot& spot, std::size_t low,
                                               std::size_t high);

}  // namespace outlook::memory
