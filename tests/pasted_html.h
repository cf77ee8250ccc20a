// What a paste of an HTML fragment's content at the caret of an HTML body writes, as a reading of
// the whole body finds it: the content goes just where typed text goes, or, where that makes
// markup of a "<" or "&" shown before it, after that one written so that it stays; the caret
// stands after what of the fragment shows. The editor reads only around the caret and the paste
// where it can; the tests and the fuzz program hold it to this.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/editor/visible_characters.h"

namespace test_support {

// The body after the paste, and the caret after it.
inline std::pair<std::string, std::size_t> PastedByWholeReading(std::string body,
                                                                std::size_t caret,
                                                                const std::string& content) {
  namespace memory = outlook::memory;
  const std::vector<html::VisibleCharacter> characters = memory::VisibleCharacters(body, true);
  caret = std::min(caret, characters.size());
  std::size_t offset = memory::InsertionOffset(body, true, characters, caret);
  const auto keepsBefore = [&](const std::vector<html::VisibleCharacter>& after) {
    if (after.size() < caret) return false;
    for (std::size_t i = 0; i < caret; ++i) {
      if (after[i].offset != characters[i].offset || after[i].text != characters[i].text) {
        return false;
      }
    }
    return true;
  };
  body.insert(offset, content);
  if (!keepsBefore(memory::VisibleCharacters(body, true))) {
    body.erase(offset, content.size());
    offset += memory::EndStrayMarkupBefore(body, characters, offset);
    body.insert(offset, content);
  }
  const std::size_t end = offset + content.size();
  std::size_t after = 0;
  for (const html::VisibleCharacter& each : memory::VisibleCharacters(body, true)) {
    after += each.offset < end ? 1 : 0;
  }
  return {body, after};
}

}  // namespace test_support
