#include "platform/outlook/memory/editor/enter.h"

#include <algorithm>
#include <iterator>

#include "platform/html/element_kinds.h"
#include "platform/html/tokenizer.h"
#include "platform/outlook/memory/editor/attempts.h"
#include "platform/outlook/memory/editor/html_edit.h"

namespace outlook::memory {

namespace {

using html::kLineBreak;

}  // namespace

std::optional<NewLinePlace> EnterStartsNewLineAt(std::string_view html, const KeyPlace& place,
                                                 std::string_view typed) {
  const std::vector<VisibleCharacter>& characters = place.characters;
  const std::size_t caret = place.caret;
  if (!(typed.starts_with('\r') || typed.starts_with('\n'))) return std::nullopt;
  if (auto inItem = NewLinePlaceInListItem(html, place.insertAt, place.contentEnd, place.start)) {
    return inItem;
  }
  if (caret == 0) return std::nullopt;
  const VisibleCharacter& before = characters[caret - 1];
  if (before.text == kLineBreak || before.text == "\t") return std::nullopt;
  // The line ends at the tag that makes its line break, or where the next character starts;
  // a <br> that ends it in the link or the heading ("<a href=x>A<br></a>") is passed over.
  std::size_t next = caret;
  if (next < characters.size() && BreakTagAt(html, characters[next].offset)) ++next;
  std::size_t lineEnd = place.contentEnd;
  if (next < characters.size()) {
    lineEnd = characters[next].madeByMarkup ? EndOf(characters[next]) : characters[next].offset;
  }
  if (auto atLineEnd = NewLinePlaceAtLineEnd(html, EndOf(before), lineEnd, place.start)) {
    return atLineEnd;
  }
  // At the text's very end, a link never closed ends before the new line, as browsers end it.
  if (next < characters.size()) return std::nullopt;
  return NewLinePlacePastLinkLeftOpen(html, EndOf(before), place.start);
}

std::size_t EnterLeavingList(std::string& html, KeyPlace& place, const NewLinePlace& newLine,
                             const std::vector<std::string>& sources, std::string_view rest) {
  std::vector<std::string> shown = ShownCharacters(rest);
  const std::size_t after = place.first + place.caret + shown.size();
  Attempts attempts(html, place, place.caret, place.caret, std::move(shown));
  for (const std::string& source : sources) {
    const Changes changes{{newLine.takenAway->first, newLine.takenAway->second, {}},
                          {newLine.at, newLine.at, newLine.open + source + newLine.close}};
    if (attempts.Try(changes, newLine.at, 1) != Tried::kNotKept) break;
  }
  return attempts.CaretAfterEdit(after, place.first + place.caret);
}

}  // namespace outlook::memory
