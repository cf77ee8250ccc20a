// Splits a script line into words. A word is a run of characters without blanks, or a text in
// double quotes, in which \" stands for a quote and \\ for a backslash. A line whose first word
// begins with "#" is a comment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

// Raises ScriptError for a quote that is never closed.
std::vector<std::string> SplitWords(std::string_view line);

}  // namespace host
