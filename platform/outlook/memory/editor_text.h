// The characters a person sees in an editor field, each tied to the span of the field's text
// that makes it. In plain text every character is its own; in an HTML body only the content of
// <body> counts, tags are not seen, an entity is one character, and a run of white space shows
// as one blank (none at the very start).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace outlook::memory {

struct VisibleCharacter {
  std::size_t offset;  // in the field's text
  std::size_t length;
  std::string text;  // as seen: an entity decoded, white space as " "
};

std::vector<VisibleCharacter> VisibleCharacters(std::string_view text, bool html);

// Where text typed at a caret position goes: after the character before the caret, or before
// the first character (at the start of the content when there is none).
std::size_t InsertionOffset(std::string_view text, bool html,
                            const std::vector<VisibleCharacter>& characters, std::size_t caret);

}  // namespace outlook::memory
