#include "host/script/script_numbers.h"

#include <algorithm>
#include <cctype>

#include "host/script/script_error.h"

namespace host {

bool IsNumber(const std::string& word) {
  return !word.empty() && std::all_of(word.begin(), word.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::int64_t NumberArgument(const std::string& word, std::int64_t largest,
                            std::string_view expected) {
  auto refuse = [&] { throw ScriptError(std::string(expected) + ", not \"" + word + "\""); };
  if (!IsNumber(word)) refuse();
  // Digit by digit, stopping before the value could pass `largest` (and so before it overflows).
  std::int64_t value = 0;
  for (char digit : word) {
    const int next = digit - '0';
    if (value > largest / 10 || value * 10 > largest - next) refuse();
    value = value * 10 + next;
  }
  return value;
}

}  // namespace host
