// Text written among a table's rows, outside its cells, is no part of the table: HTML's rules
// move it, with the <br> and such beside it, to before the table, while the editor's reading
// shows it on a line of its own after the last row. What is typed on such a line goes after the
// table, with what stood there, where both readings show it; after a table never closed, the
// table's end tag written before it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace outlook::memory {

// What stands at `offset` among a table's rows, outside its cells, up to the next tag of the
// table ([offset, strayEnd)), when only the table's end tags follow up to its own ("</tr>",
// "</tbody>", "</table>"): `tableEnd` is where that end tag ends; or, where the table is never
// closed, up to `limit` (`tableLeftOpen`: `tableEnd` is `limit`, where the table's end tag
// written closes it). None where `offset` stands in a cell, outside any table, or before more
// rows. `limit`: where the search for the table's end tag stops, the content's end.
struct StrayAmongRows {
  std::size_t strayEnd = 0;
  std::size_t tableEnd = 0;
  bool tableLeftOpen = false;
};
std::optional<StrayAmongRows> StrayAmongRowsAt(std::string_view html, std::size_t offset,
                                               std::size_t limit);

// Whether the last tag of a table in [from, to) leaves its cells ("</td>", "<tr>"): text at `to`
// would stand among the rows, which HTML moves to before the table. False where no tag of a
// table stands there, or a block's start tag follows the last (the block moves whole).
bool LeavesTheCellsBetween(std::string_view html, std::size_t from, std::size_t to);

}  // namespace outlook::memory
