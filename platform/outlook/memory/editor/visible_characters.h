// The characters a person sees in an editor field, each tied to the span of the field's text
// that makes it. In plain text every character is its own and a line break (CR LF) is one. In
// an HTML body they are the characters the preview shows, read by the same reader
// (platform/html/visible_text.h), with what stands at the very end kept.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/html/visible_text.h"

namespace outlook::memory {

using html::VisibleCharacter;

std::vector<VisibleCharacter> VisibleCharacters(std::string_view text, bool html);

// Appends the characters of plain text in [from, until) to characters.
void AppendPlainCharacters(std::string_view text, std::size_t from, std::size_t until,
                           std::vector<VisibleCharacter>& characters);

// Where the span of the text that makes the character ends.
inline std::size_t EndOf(const VisibleCharacter& character) {
  return character.offset + character.length;
}

// The tab that ends a cell, which ends a line of the cell's text as a line break does.
inline bool IsCellTab(const VisibleCharacter& character) {
  return character.madeByMarkup && character.text == "\t";
}

// Whether white space after this character is swallowed in HTML.
bool SwallowsBlanksAfter(const VisibleCharacter& character);
// Whether the character is a hard blank written "&nbsp;", as the editor writes a blank that
// would not show.
bool IsHardBlank(std::string_view text, const VisibleCharacter& character);

// Whether the caret after `before` stands on an empty line between two line breaks of the text's
// own (<br>, or those preformatted text keeps; `next`, the character after the caret, is the
// second): text typed there goes right after the first, in the inline elements it stands in, as
// after Enter a browser keeps the font of the line it broke; not where a link ends between the
// two, as the new line after a link's end is no part of the link.
bool TypesRightAfterLineBreak(std::string_view text, const VisibleCharacter& before,
                              const VisibleCharacter* next);

// The line break of a <br> that stands at offset, written there though the text's end may take
// it back; none where no <br> stands there.
std::optional<VisibleCharacter> BreakTagAt(std::string_view text, std::size_t offset);

// Where text typed at a caret position goes: after the character before the caret; after a
// blank, at a line's or a cell's start, just before the character after the caret, so that it
// goes into the paragraph or cell that the caret shows it in and no white space between shows
// (on an empty line between two line breaks of its own, right after the first, also where the
// second is a <br> the text's end takes back);
// before the first character at the start (at the start of the content when there is none).
// At a link's edge it stands outside the link, as browsers type it (link_edge.h).
std::size_t InsertionOffset(std::string_view text, bool html,
                            const std::vector<VisibleCharacter>& characters, std::size_t caret);

}  // namespace outlook::memory
