// The insertion marker: a text typed at the cursor of an item window and looked for in the
// item's saved body, so that the template can take its place exactly where the cursor stood.
// Letters and digits only, so that every character is typed literally; erasing it sends one
// backspace per character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/vb/integer_types.h"

namespace basGlobals {

inline constexpr std::string_view kInsertionMarker = "Zq8KmX3vInsPt7RwJ5cYh2L";
inline constexpr vb::Integer kInsertionMarkerLength = 23;
static_assert(kInsertionMarker.size() == kInsertionMarkerLength);

// The body with the first occurrence of the marker at or after `from` replaced by the text
// (letter case counts). The body must hold the marker there.
std::string Insert(const std::string& body, std::string_view marker, const std::string& text,
                   std::size_t from = 0);

// Where the marker just typed lies in the body read after the typing: the occurrence that the
// body read before does not have. npos when the later body holds no more markers than the
// earlier one (the typed marker did not reach it).
std::size_t TypedMarkerPosition(std::string_view before, std::string_view after);

}  // namespace basGlobals
