// Enter, typed text that starts with a line break, where a browser's Enter starts a new block
// (new_line_place.h): in a list item a new item, in an empty last item the line after the list,
// at the end of a line a link or a heading ends with, past them; at the text's end, past a link
// never closed, ended there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/outlook/memory/editor/key_place.h"
#include "platform/outlook/memory/editor/new_line_place.h"

namespace outlook::memory {

// Where text typed at the caret that starts with a line break goes, where a browser's Enter
// starts a new block (NewLinePlaceInListItem), or where the caret stands at the end of a line's
// text that a link or a heading ends with (NewLinePlaceAtLineEnd).
std::optional<NewLinePlace> EnterStartsNewLineAt(std::string_view html, const KeyPlace& place,
                                                 std::string_view typed);

// Enter in an empty last list item: the item goes and the line it showed stands after the list,
// in a block of body text that holds what is typed after the line break; the lines show as they
// did, with that text.
std::size_t EnterLeavingList(std::string& html, KeyPlace& place, const NewLinePlace& newLine,
                             const std::vector<std::string>& sources, std::string_view rest);

}  // namespace outlook::memory
