// Typed text put in at a caret inside an element whose text is raw (TypeIntoRawText,
// html_edit.h).
#include "platform/html/escape.h"
#include "platform/outlook/memory/editor/attempts.h"
#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/editor/mendings.h"
#include "platform/outlook/memory/editor/white_space_changes.h"

namespace outlook::memory {

namespace {

// A way of putting the text in: its changes, and which of them is the text's own.
struct RawTextWay {
  Changes changes;
  std::size_t typedText;
};

// The ways the text written as `source` is put in where text typed at the caret goes, in the
// order they are tried: as it is, then as HTML's rules for raw text need it.
std::vector<RawTextWay> RawTextWays(std::string_view html, const KeyPlace& place,
                                    std::string_view source, bool referencesRead) {
  const std::size_t offset = place.insertAt;
  const std::string text(source);
  std::vector<RawTextWay> ways{{{{offset, offset, text}}, 0}};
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
    changes.push_back({offset, offset, text});
    ways.push_back({changes, changes.size() - 1});
  }
  // A line break that ends the element shows nothing, as a <br> there: a second holds the line.
  if (source.ends_with('\n')) ways.push_back({{{offset, offset, text + "\r\n"}}, 0});
  // "</" and letters before the caret that typed text could make the element's end tag of:
  // where references are read, its "<" written as one shows the same.
  const std::size_t open = html.rfind('<', offset);
  if (referencesRead && open != std::string_view::npos && offset - open <= 16 &&
      html.substr(open, 2) == "</") {
    ways.push_back({{{open, open + 1, html::EscapeHtml("<")}, {offset, offset, text}}, 1});
  }
  return ways;
}

}  // namespace

std::size_t TypeIntoRawText(std::string& html, KeyPlace& place, std::string_view source,
                            std::string_view typed, bool referencesRead) {
  std::vector<std::string> shown = ShownCharacters(typed);
  const std::size_t caret = place.first + place.caret;
  const std::size_t after = caret + shown.size();
  const std::vector<RawTextWay> ways = RawTextWays(html, place, source, referencesRead);
  Attempts attempts(html, place, place.caret, place.caret, std::move(shown));
  for (const RawTextWay& way : ways) {
    if (attempts.Try(way.changes, place.insertAt, way.typedText) != Tried::kNotKept) break;
  }
  return attempts.CaretAfterEdit(after, caret);
}

}  // namespace outlook::memory
