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

// The start of the last block's or table part's tag between `from` and `to`, read by the
// tokenizer from `from` (where a token starts), if any.
std::optional<std::size_t> LastBlockTagBetween(std::string_view html, std::size_t from,
                                               std::size_t to) {
  std::optional<std::size_t> last;
  html::Tokenizer tokens(from, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(html, to); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, to)) {
    if (token.kind != html::TokenKind::kTag) continue;
    const std::string_view name = token.name.starts_with('/') ? token.name.substr(1) : token.name;
    if (html::IsBlockElement(name) || html::IsTablePart(name)) last = token.begin;
  }
  return last;
}

// Where the line the caret stands on starts, read from there on by OpenInBlockAt: the tag that
// made the line break before it (a block's tag, the end of the line before), a block's tag after
// the place's start, or the content's start. None where the line starts before the place's
// characters and neither a list item nor a heading stands open where they start, which is all
// Enter reads a line's start for; else found by the tokenizer from the content's start.
std::optional<std::size_t> LineStartBefore(std::string_view html, const KeyPlace& place) {
  for (std::size_t i = place.caret; i-- > 0;) {
    if (place.characters[i].madeByMarkup) return place.characters[i].offset;
  }
  if (place.first == 0) return place.contentStart;
  const std::size_t from = place.start.Offset();
  if (const auto block = LastBlockTagBetween(html, from, place.insertAt)) return block;
  const bool readsLineStart =
      place.start.IsOpen("li") ||
      std::any_of(std::begin(html::kHeadings), std::end(html::kHeadings),
                  [&](std::string_view name) { return place.start.IsOpen(name); });
  if (!readsLineStart) return std::nullopt;
  return LastBlockTagBetween(html, place.contentStart, from).value_or(place.contentStart);
}

}  // namespace

std::optional<NewLinePlace> EnterStartsNewLineAt(std::string_view html, const KeyPlace& place,
                                                 std::string_view typed) {
  const std::vector<VisibleCharacter>& characters = place.characters;
  const std::size_t caret = place.caret;
  if (!(typed.starts_with('\r') || typed.starts_with('\n'))) return std::nullopt;
  const std::optional<std::size_t> lineStart = LineStartBefore(html, place);
  if (lineStart) {
    if (auto inItem = NewLinePlaceInListItem(html, *lineStart, place.insertAt, place.contentEnd)) {
      return inItem;
    }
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
  return NewLinePlaceAtLineEnd(html, lineStart, EndOf(before), lineEnd);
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

bool EnterLeavesListAt(std::string_view html, std::size_t caret) {
  const KeyPlace place = WholeBodyPlace(html, caret);
  const std::optional<NewLinePlace> newLine = EnterStartsNewLineAt(html, place, kLineBreak);
  return newLine && newLine->takenAway;
}

}  // namespace outlook::memory
