#include "platform/outlook/memory/editor/attempts.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/html/body.h"
#include "platform/outlook/memory/editor/visible_characters.h"

namespace outlook::memory {

namespace {

// How many ways of one edit are tried at most, each checked by a reading of the whole body.
constexpr std::size_t kMostTries = 48;

using html::kLineBreak;

// What shows, as texts, less the tabs of a row's last cells that no text follows before a
// line's end: a key that empties such a cell takes its tab away too, as the row's last cell
// has none.
std::vector<std::string_view> WithoutRowEndTabs(const std::vector<VisibleCharacter>& characters,
                                                std::size_t from, std::size_t to,
                                                const std::vector<std::string>& inserted) {
  std::vector<std::string_view> texts;
  std::vector<bool> cellTab;
  const auto add = [&](std::string_view text, bool tab) {
    texts.push_back(text);
    cellTab.push_back(tab);
  };
  for (std::size_t i = 0; i < from; ++i) {
    add(characters[i].text, IsCellTab(characters[i]));
  }
  for (const std::string& each : inserted) add(each, false);
  for (std::size_t i = to; i < characters.size(); ++i) {
    add(characters[i].text, IsCellTab(characters[i]));
  }
  std::vector<std::string_view> kept;
  for (std::size_t i = texts.size(); i-- > 0;) {
    const bool atLineEnd = kept.empty() || kept.back() == kLineBreak;
    if (!(cellTab[i] && atLineEnd)) kept.push_back(texts[i]);
  }
  std::reverse(kept.begin(), kept.end());
  return kept;
}

// What shows, as WithoutRowEndTabs keeps it, read from the last character back: the packed
// characters `shown` with their [from, to) in place of `inserted`, less the tabs of a row's last
// cells that no text follows before a line's end. Read so, two long readings are compared
// without a list of their characters.
class KeptFromTheEnd {
 public:
  KeptFromTheEnd(const html::PackedCharacters& shown, std::size_t from, std::size_t to,
                 const std::vector<std::string>& inserted)
      : shown_(shown),
        inserted_(inserted),
        at_(shown.Bytes()),
        afterEdit_(shown.Size() - to),
        insertedLeft_(inserted.size()),
        skipped_(to - from),
        beforeEdit_(from) {}

  // The next character back, none at the start.
  std::optional<std::string_view> Next() {
    for (;;) {
      std::string_view text;
      bool cellTab = false;
      const auto readBack = [&] {
        const html::PackedCharacters::Character each = shown_.Before(at_);
        text = each.text;
        cellTab = each.madeByMarkup && text == "\t";
      };
      if (afterEdit_ > 0) {
        --afterEdit_;
        readBack();
      } else if (insertedLeft_ > 0) {
        text = inserted_[--insertedLeft_];
      } else {
        for (; skipped_ > 0; --skipped_) shown_.Before(at_);
        if (beforeEdit_ == 0) return std::nullopt;
        --beforeEdit_;
        readBack();
      }
      const bool atLineEnd = !lastKept_ || *lastKept_ == kLineBreak;
      if (cellTab && atLineEnd) continue;
      lastKept_ = text;
      return text;
    }
  }

 private:
  const html::PackedCharacters& shown_;
  const std::vector<std::string>& inserted_;
  std::size_t at_;
  std::size_t afterEdit_;
  std::size_t insertedLeft_;
  std::size_t skipped_;
  std::size_t beforeEdit_;
  std::optional<std::string_view> lastKept_;
};

// An offset in the body after changes that add `delta` bytes before it.
std::size_t Shifted(std::size_t offset, std::ptrdiff_t delta) {
  return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(offset) + delta);
}

template <class Reading>
bool LineUp(const Reading& before, const Reading& after, std::ptrdiff_t delta) {
  if (before.takesBack || after.takesBack || !before.settled || !after.settled ||
      before.reachedEnd != after.reachedEnd) {
    return false;
  }
  return before.reachedEnd || static_cast<std::ptrdiff_t>(after.stoppedAt) ==
                                  static_cast<std::ptrdiff_t>(before.stoppedAt) + delta;
}

}  // namespace

bool ReadingsLineUp(const html::VisibleTextReader::PackedAhead& before,
                    const html::VisibleTextReader::PackedAhead& after, std::ptrdiff_t delta) {
  return LineUp(before, after, delta);
}

bool ReadingsLineUp(const html::VisibleTextReader::Ahead& before,
                    const html::VisibleTextReader::Ahead& after, std::ptrdiff_t delta) {
  return LineUp(before, after, delta);
}

Tried Attempts::Try(const Changes& changes, std::size_t caretOffset, std::size_t typedText) {
  if (done_) return succeeded_ ? Tried::kShowsAsMeant : Tried::kGaveUp;
  const Changes made = Made(changes);
  // Ways that come to the same changes are read once.
  if (made.empty() || TriedBefore(made)) return Tried::kNotKept;
  tried_.push_back(made);
  if (tried_.size() > kMostTries) {
    done_ = true;
    return Tried::kGaveUp;
  }
  const Reach reach = ReachOf(made);
  if (reach.beforeStart) {
    if (place_.first > 0) return Tried::kNotKept;
    return TryWhole(changes, caretOffset, typedText);
  }
  const html::VisibleTextReader::PackedAhead& before = OriginalUpTo(reach.settleFrom);
  const std::optional<Changes> undo = MakeInPlace(html_, changes);
  if (!undo) return Tried::kNotKept;
  if (reach.atStart && html::BodyContentStart(html_) != place_.contentStart) {
    Undo(html_, *undo);
    return TryWhole(changes, caretOffset, typedText);
  }
  std::ptrdiff_t delta = 0;
  for (const Change& change : made) {
    delta += static_cast<std::ptrdiff_t>(change.text.size()) -
             static_cast<std::ptrdiff_t>(change.end - change.begin);
  }
  const html::VisibleTextReader::PackedAhead after = place_.start.LookAheadPacked(
      html_, Shifted(place_.contentEnd, delta), Shifted(place_.contentEnd, delta),
      Shifted(reach.settleFrom, delta), place_.first);
  if (!ReadsAsMeant(before, after, delta)) {
    Undo(html_, *undo);
    return Tried::kNotKept;
  }
  done_ = succeeded_ = true;
  place_.changedFrom = made.front().begin;
  // Where a cell's tab went with the edit, the caret stands after what lies before it.
  if (after.shown.Size() + (to_ - from_) != before.shown.Size() + inserted_.size()) {
    CountCaretAfterCellTab(ShiftedBy(changes, caretOffset, typedText), reach.settleFrom, delta);
  }
  return Tried::kShowsAsMeant;
}

Changes Attempts::Made(const Changes& changes) {
  Changes made = changes;
  std::erase_if(made,
                [](const Change& each) { return each.begin == each.end && each.text.empty(); });
  std::stable_sort(made.begin(), made.end(), [](const Change& a, const Change& b) {
    return a.begin < b.begin || (a.begin == b.begin && a.end < b.end);
  });
  return made;
}

bool Attempts::TriedBefore(const Changes& made) const {
  const auto same = [&](const Changes& tried) {
    return std::equal(tried.begin(), tried.end(), made.begin(), made.end(),
                      [](const Change& a, const Change& b) {
                        return a.begin == b.begin && a.end == b.end && a.text == b.text;
                      });
  };
  return std::any_of(tried_.begin(), tried_.end(), same);
}

Attempts::Reach Attempts::ReachOf(const Changes& made) const {
  // What lies before the place's start reads as it did only where nothing there changes. What
  // is put where the content starts, or up to the body's first character, may move its start
  // (into a head left open, or to a body tag further on once the text that began the body is
  // gone): checked by finding the start again, and where it moved, or a change lies before it,
  // by a reading of the whole body.
  const std::size_t firstCharacter =
      place_.first == 0 && !place_.characters.empty() ? place_.characters.front().offset : 0;
  Reach reach;
  for (const Change& change : made) {
    reach.beforeStart = reach.beforeStart || change.begin < place_.start.Offset() ||
                        change.begin < place_.contentStart;
    reach.atStart =
        reach.atStart || change.begin == place_.contentStart || change.begin <= firstCharacter;
    reach.settleFrom = std::max(reach.settleFrom, change.end);
  }
  return reach;
}

void Attempts::CountCaretAfterCellTab(std::size_t editAt, std::size_t settleFrom,
                                      std::ptrdiff_t delta) {
  // Counted on the characters of the same reading, read again with their places.
  std::vector<VisibleCharacter> none;
  const html::VisibleTextReader::Ahead placed = place_.start.LookAhead(
      html_, Shifted(place_.contentEnd, delta), Shifted(place_.contentEnd, delta), none, false,
      Shifted(settleFrom, delta), place_.first);
  cellEmptiedAt_ = editAt;
  caretAfter_ = place_.first + inserted_.size() +
                static_cast<std::size_t>(std::count_if(
                    placed.shown.begin(), placed.shown.end(),
                    [&](const VisibleCharacter& each) { return each.offset < editAt; }));
}

Tried Attempts::TryWhole(const Changes& changes, std::size_t caretOffset, std::size_t typedText) {
  if (!wholeBefore_) wholeBefore_ = html::VisibleCharacters(html_);
  const std::size_t from = place_.first + from_;
  const std::size_t to = place_.first + to_;
  const std::optional<Changes> undo = MakeInPlace(html_, changes);
  if (!undo) return Tried::kNotKept;
  const std::vector<VisibleCharacter> shown = html::VisibleCharacters(html_);
  if (to > wholeBefore_->size() || WithoutRowEndTabs(shown, shown.size(), shown.size(), {}) !=
                                       WithoutRowEndTabs(*wholeBefore_, from, to, inserted_)) {
    Undo(html_, *undo);
    return Tried::kNotKept;
  }
  done_ = succeeded_ = place_.changedBeforeStart = true;
  if (shown.size() + (to - from) != wholeBefore_->size() + inserted_.size()) {
    const std::size_t editAt = ShiftedBy(changes, caretOffset, typedText);
    cellEmptiedAt_ = editAt;
    caretAfter_ =
        inserted_.size() + static_cast<std::size_t>(std::count_if(
                               shown.begin(), shown.end(),
                               [&](const VisibleCharacter& each) { return each.offset < editAt; }));
  }
  return Tried::kShowsAsMeant;
}

const html::VisibleTextReader::PackedAhead& Attempts::OriginalUpTo(std::size_t settleFrom) {
  const auto known = original_.find(settleFrom);
  if (known != original_.end()) return known->second;
  return original_
      .emplace(settleFrom, place_.start.LookAheadPacked(html_, place_.contentEnd, place_.contentEnd,
                                                        settleFrom, place_.first))
      .first->second;
}

bool Attempts::ReadsAsMeant(const html::VisibleTextReader::PackedAhead& before,
                            const html::VisibleTextReader::PackedAhead& after,
                            std::ptrdiff_t delta) const {
  if (!ReadingsLineUp(before, after, delta) || before.shown.Size() < to_) return false;
  // Most often what shows is what showed with the edit, character by character, before the tabs
  // of a row's last cells are left out: then so it is after.
  if (after.shown.ReplaceIn(before.shown, from_, to_, inserted_)) return true;
  static const std::vector<std::string> kNothing;
  KeptFromTheEnd changed(after.shown, after.shown.Size(), after.shown.Size(), kNothing);
  KeptFromTheEnd meant(before.shown, from_, to_, inserted_);
  for (;;) {
    const std::optional<std::string_view> shown = changed.Next();
    const std::optional<std::string_view> wanted = meant.Next();
    if (shown != wanted) return false;
    if (!shown) return true;
  }
}

}  // namespace outlook::memory
