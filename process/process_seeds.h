// The fixed texts that a new process e-mail starts with: the rowset of the sample process
// "Sales Process", and that of a new process with its notes and no event. Both are what the
// rowset reader opens; later saves leave the text to the rowset's own writer.
#pragma once

#include <string>
#include <string_view>

namespace process_seeds {

// The sample: notes "Sales Process Notes" and one all-day event "Event 1".
std::string SampleProcess();

// A process with those notes and no event.
std::string NewProcess(std::string_view notes);

// The notes as an attribute value in apostrophes: & < ' and the line-break and tab
// characters as references, so that the reader gives the notes back unchanged.
std::string EscapeForAttribute(std::string_view text);

}  // namespace process_seeds
