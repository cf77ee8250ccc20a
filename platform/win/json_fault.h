// Where a JSON reader stopped, told in a file's own terms: the line and column of the fault
// and the one byte that stands there, never the text read before it (which may be a whole
// mail's body).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace win {

// `position` is the count of bytes read, the faulty one last (the JSON library's
// parse_error::byte). Answers one of:
//   JSON cannot have "'" where it stands, at line 3, column 28
//   JSON cannot have the byte 0x01 where it stands, at line 3, column 28
//   it ends at line 1, column 21 before its JSON is complete
//   it is empty
std::string JsonFaultAt(std::string_view text, std::size_t position);

// The first fault of a text the JSON library refused, whatever it threw: the text is read
// again to find the place, which the library gives for a fault of syntax but not for a number
// too large for it. Answers what JsonFaultAt answers, or, for such a number (quoted by its
// start when it is long):
//   number overflow parsing '1e400' at line 2, column 14
// and "" for a text that is JSON.
std::string JsonFaultIn(std::string_view text);

}  // namespace win
