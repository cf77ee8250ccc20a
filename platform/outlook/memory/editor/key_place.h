// The body around the caret that a key's ways are made on and checked against (html_edit.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/html/visible_text.h"
#include "platform/outlook/memory/editor/visible_characters.h"

namespace outlook::memory {

// What the ways of a key need of the body around the caret: its characters from a place where
// the reading is settled (just after a letter, or the content's start) to a letter past the caret
// (for Backspace, through the line after the caret and a letter beyond), or to the content's end;
// and the reading at that place, from which each way is checked up to the first letter past what
// it changes. A key then costs what lies around the caret, not the body's length.
// The letters and blanks of a long line after the caret that a key's place does not keep, so
// that a Backspace that moves a line of a megabyte holds no record of each of its characters
// (html::VisibleTextReader::ReadDroppingMiddle): `count` of them stand before the place's
// character number `at`; none a line break or a character the markup makes.
struct SkippedLetters {
  std::size_t at = SIZE_MAX;
  std::size_t count = 0;
};

struct KeyPlace {
  html::VisibleTextReader start;
  std::size_t first = 0;  // how many characters come before the first of `characters`
  std::vector<VisibleCharacter> characters;
  std::size_t caret = 0;     // the caret's place among `characters`
  std::size_t insertAt = 0;  // where text typed at the caret goes
  std::size_t contentStart = 0;
  std::size_t contentEnd = 0;
  bool toTheEnd = false;  // `characters` reach the content's end
  SkippedLetters skipped;  // none but where the caret's reading was asked to skip them
  // Set by the key: its way was checked by a reading of the whole body, as it changed what lies
  // before the content's start.
  bool changedBeforeStart = false;
  // Set by the key: where the first change of its way begins (nothing before it changed).
  std::size_t changedFrom = SIZE_MAX;
};

// The place read from the content's start, with every character of the body.
KeyPlace WholeBodyPlace(std::string_view html, std::size_t caret);

}  // namespace outlook::memory
