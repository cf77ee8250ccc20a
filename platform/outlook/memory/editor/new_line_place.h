// Where Enter starts the new line at the end of a line's text, as browsers start it: past the
// end of a link that ends there (the new line is no part of the link), and past the end of a
// heading that ends there, in a block of body text of its own that holds the inline elements
// open at the caret inside the heading (less a link and what it holds), so that the font and
// the styles go on. Elsewhere Enter breaks the line where the caret stands.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/html/visible_text.h"

namespace outlook::memory {

struct NewLinePlace {
  std::size_t at = 0;  // where what is typed goes
  std::string open;    // written just before it: a block's start tag and inline start tags
  std::string close;   // written just after it: their end tags
};

// `from`: where the last character of the line's text ends; `to`: where the line ends (the end
// of the tag that ends the block, where one does, or where the next character is written, or
// the content's end). None where neither a link nor a heading ends between, past white space,
// comments, empty elements and the end tags of inline elements only. `near`: the reading at or
// before `from` that the key's characters begin at, from which the elements open at `from` are
// read.
std::optional<NewLinePlace> NewLinePlaceAtLineEnd(std::string_view html, std::size_t from,
                                                  std::size_t to,
                                                  const html::VisibleTextReader& near);

}  // namespace outlook::memory
