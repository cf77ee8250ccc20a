// Tables in a selection of an HTML body. A table the selection holds whole (from a character
// before its start to one after its end) goes with it entirely, as browsers take it, rather than
// left behind with its cells emptied. A selection from a cell's first character to another
// cell's last character in one table, holding nothing but the cells' text and the inline
// elements that style it, empties those cells in one move: what the line steps write, at the
// cost of reading the cells' tags once.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/outlook/memory/editor/caret.h"
#include "platform/outlook/memory/editor/selection_in_one_move.h"

namespace outlook::memory {

// Where the table whose start tag begins at `start` ends (past its end tag), where that end
// tag stands before `limit`; none where it does not.
std::optional<std::size_t> PastWholeTable(std::string_view body, std::size_t start,
                                          std::size_t limit);

// For the line steps: takes the tables that the selection [low, high) holds whole out of the
// body, `spot` standing at `low` before and after; what the selection then holds ends at the
// position returned (`high` where no table went).
std::size_t TakeAwayWholeTables(std::string& body, CaretSpot& spot, std::size_t low,
                                std::size_t high);

// Empties the cells a selection spans whole, from the first character of one cell to the last
// of another in the same table, `spot` standing at `low` before and after; false (nothing
// changed) where anything else stands in the selection.
bool EmptySelectedCellsInOneMove(std::string& body, CaretSpot& spot, std::size_t low,
                                 const SelectionEnd& end);

}  // namespace outlook::memory
