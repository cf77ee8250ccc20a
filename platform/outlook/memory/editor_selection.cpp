#include "platform/outlook/memory/editor_selection.h"

#include "platform/html/body.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/editor_html_edit.h"

namespace outlook::memory {

namespace {

// A character a run of selected text may take with it: neither a line break, which a join takes
// away, nor one the markup makes (a cell's tab), which Backspace's rules keep.
bool InRun(const VisibleCharacter& character) {
  return character.text != html::kLineBreak && !character.madeByMarkup;
}

// The spot at `caret` after a step read from `place`, as after a key: from an anchor before the
// step where it changed nothing before the place's start.
void PlaceAfterStep(CaretSpot& spot, const KeyPlace& place, std::string_view body,
                    std::size_t caret, std::size_t lengthBefore) {
  if (!place.changedBeforeStart &&
      (place.first > 0 || html::BodyContentStart(body) == place.contentStart)) {
    spot.PlaceNear(body, caret,
                   static_cast<std::ptrdiff_t>(body.size()) -
                       static_cast<std::ptrdiff_t>(lengthBefore),
                   place.first);
  } else {
    spot.Place(body, true, caret);
  }
}

}  // namespace

std::optional<std::size_t> EraseSelectionInHtml(std::string& body, CaretSpot& spot,
                                                std::size_t low, std::size_t high) {
  spot.Place(body, true, high);
  std::optional<std::size_t> emptiedCell;
  while (spot.Position() > low) {
    KeyPlace place = spot.Neighbourhood(body);
    const std::size_t position = place.first + place.caret;
    std::size_t from = place.caret;
    while (from > 0 && place.first + from > low && InRun(place.characters[from - 1])) --from;
    const std::size_t length = body.size();
    std::size_t caret = position;
    if (from < place.caret) caret = EraseRunInHtml(body, place, from, emptiedCell);
    if (caret == position) caret = EraseBeforeInHtml(body, place, emptiedCell);
    if (caret == position) {
      // Nothing to take away here (a cell's edge) or no way shows as meant: the character stays
      // and the caret passes it.
      emptiedCell.reset();
      spot.PlaceNear(body, position - 1, 0, position - 1);
      continue;
    }
    // A row's last cell emptied takes its tab away; where that tab was selected too, the caret
    // stands before it, in the cell before, not in the emptied one.
    if (emptiedCell && caret >= low) emptiedCell.reset();
    PlaceAfterStep(spot, place, body, caret, length);
  }
  return emptiedCell;
}

}  // namespace outlook::memory
