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

}  // namespace win
