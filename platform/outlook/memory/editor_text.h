// The characters a person sees in an editor field, each tied to the span of the field's text
// that makes it. A line break is one character: CR LF in plain text, <br> in HTML. In plain
// text every other character is its own; in an HTML body only the content of <body> counts,
// other tags are not seen, an entity is one character, and a run of white space shows as one
// blank (none at the very start of the content or of a line).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace outlook::memory {

struct VisibleCharacter {
  std::size_t offset;  // in the field's text
  std::size_t length;
  std::string text;  // as seen: an entity decoded, white space as " ", a line break as CR LF
};

std::vector<VisibleCharacter> VisibleCharacters(std::string_view text, bool html);

// Appends the visible characters that start in [from, until) of a field's text, reading from
// a point where one ends. lineStart: white space there would be swallowed (HTML only: at the
// start of the content, after a blank or after a line break). A character may run past until.
void AppendVisibleCharacters(std::string_view text, bool html, std::size_t from, std::size_t until,
                             bool lineStart, std::vector<VisibleCharacter>& characters);

// Whether white space after this character is swallowed in HTML.
bool SwallowsBlanksAfter(const VisibleCharacter& character);

// Where text typed at a caret position goes: after the character before the caret, or before
// the first character (at the start of the content when there is none).
std::size_t InsertionOffset(std::string_view text, bool html,
                            const std::vector<VisibleCharacter>& characters, std::size_t caret);

}  // namespace outlook::memory
