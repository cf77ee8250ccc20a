// Where Backspace changes nothing (BackspaceKeepsAt in html_edit.h), read on the body's
// characters around the caret.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/html/visible_text.h"
#include "platform/outlook/memory/editor/visible_characters.h"

namespace outlook::memory {

// Where Backspace changes nothing (BackspaceKeepsAt), on the body's characters.
bool KeepsBefore(std::string_view html, const std::vector<VisibleCharacter>& characters,
                 std::size_t caret, std::size_t contentEnd, const html::VisibleTextReader& start);

}  // namespace outlook::memory
