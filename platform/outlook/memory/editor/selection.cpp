#include "platform/outlook/memory/editor/selection.h"

#include <algorithm>
#include <cstdint>

#include "platform/html/body.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/editor/text.h"

namespace outlook::memory {

namespace {

// A character a run of selected text may take with it: neither a line break, which a join takes
// away, nor one the markup makes (a cell's tab), which Backspace's rules keep.
bool InRun(const VisibleCharacter& character) {
  return character.text != html::kLineBreak && !character.madeByMarkup;
}

}  // namespace

SelectionErased EraseSelectionInHtml(std::string& body, CaretSpot& spot, std::size_t low,
                                     std::size_t high) {
  // From the selection's start on: nothing before it changes, so the anchors of the caret's
  // reading there serve every step, each reading only the line it changes.
  if (!spot.Placed() || !spot.Html() || spot.Position() != low) spot.Place(body, true, low);
  SelectionErased erased;
  // Whether the character before the selection is a hard blank, as it was before the erase.
  std::optional<bool> hardBlankBefore;
  std::size_t start = low;  // the selection's characters not taken away yet follow this one
  std::size_t left = high - low;
  // Where a line break stands that no join takes away, which stays as the caret passes it;
  // SIZE_MAX where none is known.
  std::size_t kept = SIZE_MAX;
  // Where the line after the run was just joined on; SIZE_MAX where it was not.
  std::size_t joinedAt = SIZE_MAX;
  // How many steps took characters away; where the first run at the selection's start stood
  // after it (after the joins of the lines it spans, which go first), and which step took it.
  std::size_t steps = 0;
  std::optional<std::size_t> firstRunAt;
  std::size_t firstRunStep = 0;
  // After a step read from `place` that took `count` of the selection's characters away, the
  // first of them after `lead` (a byte offset before everything the step changed): the spot at
  // the caret after it. A row's last cells emptied take their tabs away, which may stand before
  // the selection: then the caret stands in that cell, where what is typed next goes.
  const auto took = [&](const KeyPlace& place, std::size_t caret, std::size_t count,
                        std::size_t lead, std::size_t length,
                        const std::optional<std::size_t>& emptiedCell) {
    ++steps;
    spot.PlaceAfterKey(place, body, caret, length);
    if (caret < start) {
      // Tabs went: how many, the reading after the step tells (more than one where the cells
      // before the emptied one were empty too).
      const KeyPlace read = spot.Neighbourhood(body, CaretSpot::Reach::kThroughNextLine);
      const auto before = std::partition_point(
          read.characters.begin(), read.characters.end(),
          [&](const VisibleCharacter& each) { return each.offset < lead; });
      const std::size_t counted =
          read.first + static_cast<std::size_t>(before - read.characters.begin());
      if (counted != caret) {
        caret = counted;
        spot.PlaceNear(body, caret, 0, caret, 0);
      }
    }
    left -= count;
    if (caret < low) {
      // The tab before the selection went: the caret stands in the cell the selection started
      // in, which the first step emptied (a later step may have emptied another cell too).
      low = caret;
      erased.emptiedCell = steps == 1 || steps == firstRunStep ? emptiedCell : firstRunAt;
    } else if (erased.emptiedCell && lead <= *erased.emptiedCell) {
      // A later step changed the body before where that cell's content stood (text a writer
      // put among a table's cells): what is typed goes by the checked ways.
      erased.emptiedCell.reset();
    }
    if (steps > firstRunStep && firstRunAt && lead <= *firstRunAt) firstRunAt.reset();
    start = caret;
  };
  // Where the step that takes away the character at `index` of `place` starts to read: the end
  // of the character before, or that character itself.
  const auto leadBefore = [](const KeyPlace& place, std::size_t index) {
    return index > 0 ? place.characters[index - 1].offset + place.characters[index - 1].length
                     : place.characters[index].offset;
  };
  // Backspace right after a rule took the rule alone (html_edit.h), no character: the step is
  // made again, now joining the lines, as a selection takes the rules it spans with it.
  const auto ruleWent = [&](const KeyPlace& place, std::size_t after, std::size_t caret,
                            std::size_t length) {
    if (after != caret || body.size() == length) return false;
    spot.PlaceAfterKey(place, body, caret, length);
    return true;
  };
  while (left > 0) {
    if (spot.Position() != start) spot.PlaceNear(body, start, 0, start, 0);
    KeyPlace place = spot.Neighbourhood(body, CaretSpot::Reach::kThroughNextLine);
    if (!hardBlankBefore && place.first < low && low - place.first <= place.characters.size()) {
      hardBlankBefore = IsHardBlank(body, place.characters[low - place.first - 1]);
    }
    const std::size_t caret = place.caret;
    std::size_t run = 0;
    while (run < left && caret + run < place.characters.size() &&
           InRun(place.characters[caret + run]) && start + run < joinedAt) {
      ++run;
    }
    const bool joined = joinedAt != SIZE_MAX;
    joinedAt = SIZE_MAX;
    std::size_t length = body.size();
    std::optional<std::size_t> emptiedCell;
    // A line break the selection goes on past joins the line after it onto this one first, so
    // that the run's text goes from where the two lines meet, as browsers write it (a blank
    // left before the joined text stays a plain one).
    const std::size_t lineBreak = start + run;
    if (!joined && run < left && caret + run < place.characters.size() &&
        place.characters[caret + run].text == html::kLineBreak && lineBreak != kept) {
      spot.PlaceNear(body, lineBreak + 1, 0, lineBreak + 1, 0);
      KeyPlace join = spot.Neighbourhood(body, CaretSpot::Reach::kThroughNextLine);
      const std::size_t lead = leadBefore(place, caret + run);
      const std::size_t after = EraseBeforeInHtml(body, join, emptiedCell);
      if (ruleWent(join, after, lineBreak + 1, length)) continue;
      if (after != lineBreak + 1) {
        took(join, start - (lineBreak - after), 1, lead, length, emptiedCell);
        // The run goes next, up to the joined text: each line is read a few times, not the
        // lines joined so far.
        joinedAt = start + run;
        continue;
      }
      kept = lineBreak;
      spot.PlaceNear(body, start, 0, start, 0);
      length = body.size();
    }
    if (joined && run == 0) continue;
    if (run > 0) {
      place.caret = caret + run;
      std::size_t runAt = 0;
      const std::size_t after = EraseRunInHtml(body, place, caret, emptiedCell, &runAt);
      if (after != start + run) {
        if (!firstRunAt && firstRunStep == 0 && start == low) {
          firstRunAt = runAt;
          firstRunStep = steps + 1;
        }
        took(place, after, run, leadBefore(place, caret), length, emptiedCell);
        continue;
      }
    }
    // A character the markup makes, or a run no way takes away at once: the one character
    // after the caret goes as Backspace takes it.
    if (kept != start) {
      spot.PlaceNear(body, start + 1, 0, start + 1, 0);
      place = spot.Neighbourhood(body, CaretSpot::Reach::kBackspace);
      const std::size_t lead =
          place.caret > 0 ? leadBefore(place, place.caret - 1) : place.contentStart;
      const std::size_t after = EraseBeforeInHtml(body, place, emptiedCell);
      if (ruleWent(place, after, start + 1, length)) continue;
      if (after != start + 1) {
        took(place, after, 1, lead, length, emptiedCell);
        continue;
      }
    }
    // Nothing to take away there (a cell's edge) or no way shows as meant: the character stays.
    ++start;
    --left;
    kept = SIZE_MAX;
  }
  if (spot.Position() != low) spot.PlaceNear(body, low, 0, low, 0);
  erased.blankMadeHard = hardBlankBefore == false && spot.HardBlankBefore(body).has_value();
  return erased;
}

}  // namespace outlook::memory
