// Typed text put in at a caret inside an element whose text is raw (TypeIntoRawText,
// html_edit.h).
#include "platform/html/escape.h"
#include "platform/outlook/memory/editor/attempts.h"
#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/editor/mendings.h"
#include "platform/outlook/memory/editor/white_space_changes.h"

namespace outlook::memory {

std::size_t TypeIntoRawText(std::string& html, KeyPlace& place, std::string_view source,
                            std::string_view typed, bool referencesRead) {
  std::vector<std::string> shown = ShownCharacters(typed);
  const std::size_t caret = place.first + place.caret;
  const std::size_t after = caret + shown.size();
  const std::size_t offset = place.preferred;
  Attempts attempts(html, place, place.caret, place.caret, std::move(shown));
  if (attempts.Try({{offset, offset, std::string(source)}}, offset, 0)) {
    return attempts.Succeeded() ? attempts.CaretAfter().value_or(after) : caret;
  }
  // A line break typed first in the element (Enter before its first character) is dropped as
  // HTML drops one after <pre> or <textarea>, so one more holds it; and a blank just before the
  // element would end the line it breaks and vanish, so it is written as a hard blank.
  const std::vector<VisibleCharacter>& characters = place.characters;
  const std::optional<Change> lineKept = LineBreakAfterPreformattedStart(html, offset);
  const bool blankBefore = place.caret > 0 && characters[place.caret - 1].blank &&
                           EndOf(characters[place.caret - 1]) <= offset;
  if (lineKept || blankBefore) {
    Changes changes;
    if (blankBefore) changes = BlankWhiteSpace(html, characters, place.caret - 1, kHardBlank);
    if (lineKept) changes.push_back(*lineKept);
    changes.push_back({offset, offset, std::string(source)});
    if (attempts.Try(changes, offset, changes.size() - 1)) {
      return attempts.Succeeded() ? attempts.CaretAfter().value_or(after) : caret;
    }
  }
  // A line break that ends the element shows nothing, as a <br> there: a second holds the line.
  if (source.ends_with('\n') &&
      attempts.Try({{offset, offset, std::string(source) + "\r\n"}}, offset, 0)) {
    return attempts.Succeeded() ? attempts.CaretAfter().value_or(after) : caret;
  }
  // "</" and letters before the caret that typed text could make the element's end tag of:
  // where references are read, its "<" written as one shows the same.
  const std::size_t open = html.rfind('<', offset);
  if (referencesRead && open != std::string::npos && offset - open <= 16 &&
      html.substr(open, 2) == "</") {
    const Changes escaped{{open, open + 1, html::EscapeHtml("<")},
                          {offset, offset, std::string(source)}};
    if (attempts.Try(escaped, offset, 1)) {
      return attempts.Succeeded() ? attempts.CaretAfter().value_or(after) : caret;
    }
  }
  return attempts.Succeeded() ? attempts.CaretAfter().value_or(after) : caret;
}

}  // namespace outlook::memory
