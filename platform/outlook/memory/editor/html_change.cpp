/*
 * Applies and reverses batches of byte replacements on an HTML body held as a string. MakeInPlace
 * sorts a batch, refuses it if any change overlaps another or runs past the body, records where
 * each new text will stand and what bytes it replaced, then makes the changes. Undo takes that
 * record and restores the body. ShiftedBy maps an offset through a batch.
 */
#include "platform/outlook/memory/editor/html_change.h"

#include <algorithm>

namespace outlook::memory {

std::size_t ShiftedBy(const Changes& changes, std::size_t offset, std::size_t typedText) {
  std::ptrdiff_t shift = 0;
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const Change& change = changes[i];
    if (change.end <= offset && i != typedText) {
      shift += static_cast<std::ptrdiff_t>(change.text.size()) -
               static_cast<std::ptrdiff_t>(change.end - change.begin);
    }
  }
  return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(offset) + shift);
}

std::optional<Changes> MakeInPlace(std::string& html, Changes changes) {
  std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) {
    // At one offset, an insertion (begin equal to end) sorts before a replacement.
    return a.begin < b.begin || (a.begin == b.begin && a.end == a.begin && b.end != b.begin);
  });
  std::size_t at = 0;
  for (const Change& change : changes) {
    // Starting before the previous end is an overlap: [2,5) then [4,6) is refused, since 4 < 5.
    if (change.begin < at || change.end < change.begin || change.end > html.size()) {
      return std::nullopt;
    }
    at = change.end;
  }
  Changes undo;
  std::ptrdiff_t shift = 0;
  for (const Change& change : changes) {
    // For example, [2,5) replaced by "ab" gives undo {2,4,old}, and later changes shift by -1.
    const auto begin = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(change.begin) + shift);
    undo.push_back(
        {begin, begin + change.text.size(), html.substr(change.begin, change.end - change.begin)});
    shift += static_cast<std::ptrdiff_t>(change.text.size()) -
             static_cast<std::ptrdiff_t>(change.end - change.begin);
  }
  // Replacing from the back leaves every earlier offset valid.
  for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
    html.replace(change->begin, change->end - change->begin, change->text);
  }
  return undo;
}

void Undo(std::string& html, const Changes& undo) {
  for (auto change = undo.rbegin(); change != undo.rend(); ++change) {
    html.replace(change->begin, change->end - change->begin, change->text);
  }
}

std::string Without(std::string_view html,
                    const std::vector<std::pair<std::size_t, std::size_t>>& gone) {
  std::string without;
  without.reserve(html.size());
  std::size_t from = 0;
  for (const auto& [goneFrom, goneTo] : gone) {
    without.append(html, from, goneFrom - from);
    from = goneTo;
  }
  without.append(html, from);
  return without;
}

}  // namespace outlook::memory
