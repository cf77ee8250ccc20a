// Changes that write a body's white space otherwise: a blank made hard or taken away, runs of
// white space taken away.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/outlook/memory/editor/html_change.h"
#include "platform/outlook/memory/editor/visible_characters.h"

namespace outlook::memory {

// A blank as the editor writes one that would not show otherwise.
inline constexpr char kHardBlank[] = "&nbsp;";

// The white space a blank stands for, from its first byte to the next character, across the
// tags between, each run replaced: the first by `replacement`, the others by nothing.
Changes BlankWhiteSpace(std::string_view html, const std::vector<VisibleCharacter>& characters,
                        std::size_t index, std::string_view replacement);

// The runs of white space between two offsets, and references to its characters ("&#13;"),
// taken away.
Changes WhiteSpaceBetween(std::string_view html, std::size_t from, std::size_t to);

}  // namespace outlook::memory
