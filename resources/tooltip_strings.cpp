/*
 * Fixed strings are looked up by number in a table built on first use, and an unknown number
 * raises a VB-style error.
 */
#include "resources/tooltip_strings.h"

#include <map>

#include "platform/vb/error.h"

namespace resources {

std::string LoadResString(long id) {
  // Entry 30101 is the size code of tip 101 (101 + 30000).
  static const std::map<long, std::string> table = {
      {101,
       "To search for a template, type any part of the template subject into the search for box"},
      {30101, "0"},
  };
  const auto found = table.find(id);
  // For an id not in the table, such as 102, this raises kResourceNotFound (326) with the id in
  // its message.
  if (found == table.end()) {
    vb::Raise(kResourceNotFound, "Resource with identifier '" + std::to_string(id) + "' not found",
              "LoadResString");
  }
  return found->second;
}

}  // namespace resources
