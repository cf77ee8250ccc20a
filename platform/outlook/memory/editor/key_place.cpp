/*
 * Builds a key's place over the whole body: read from the content's start, holding every character
 * of the body, nothing skipped.
 */
#include "platform/outlook/memory/editor/key_place.h"

#include <algorithm>

#include "platform/html/body.h"

namespace outlook::memory {

KeyPlace WholeBodyPlace(std::string_view html, std::size_t caret) {
  const html::HtmlSpan content = html::BodyContent(html);
  KeyPlace place;
  place.start = html::VisibleTextReader(content.begin);
  place.characters = html::VisibleCharacters(html);
  // A caret past the last character stands at the text's end: 50 with 12 characters becomes 12.
  place.caret = std::min(caret, place.characters.size());
  place.insertAt = InsertionOffset(html, true, place.characters, place.caret);
  place.contentStart = content.begin;
  place.contentEnd = content.end;
  place.toTheEnd = true;
  return place;
}

}  // namespace outlook::memory
