// The one reader of the script language's number arguments (row numbers, caret positions,
// milliseconds), so that every one of them is refused the same way: a word that is not a whole
// number, or that is too large, stops the line with a message saying what was expected.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// The whole number a word spells (digits only, no sign), from 0 to `largest`. Otherwise raises a
// ScriptError reading "<expected>, not "<word>"", so `expected` names the argument and its range,
// such as "wait takes milliseconds from 0 to 1000".
std::int64_t NumberArgument(const std::string& word, std::int64_t largest,
                            std::string_view expected);

// True when the word is made of digits only (and so is meant as a number).
bool IsNumber(const std::string& word);

}  // namespace host
