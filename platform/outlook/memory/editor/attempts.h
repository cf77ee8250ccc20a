// The checker of a key's ways: each way of an edit is made in place and checked by reading the
// body around it before and after; the first that shows as meant is kept (html_edit.h).
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/html/visible_text.h"
#include "platform/outlook/memory/editor/html_change.h"
#include "platform/outlook/memory/editor/key_place.h"

namespace outlook::memory {

// Whether two readings ahead, of the body before an edit of `delta` bytes and after it, both
// settled without taking back what was read before them and reaching the content's end alike,
// or else stopping at the same place of the text (shifted by the edit): what they showed may
// then be compared, and the rest of the body reads on alike.
bool ReadingsLineUp(const html::VisibleTextReader::Ahead& before,
                    const html::VisibleTextReader::Ahead& after, std::ptrdiff_t delta);
bool ReadingsLineUp(const html::VisibleTextReader::PackedAhead& before,
                    const html::VisibleTextReader::PackedAhead& after, std::ptrdiff_t delta);

// What trying one way of an edit came to.
enum class Tried {
  kShowsAsMeant,  // the way was kept (or one before it was): the edit is made
  kGaveUp,        // too many ways were tried: nothing changes, and no more is tried
  kNotKept,       // the way showed otherwise, or came to changes tried already: try the next
};

// Tries the ways of an edit in order, each checked, and keeps the first that shows as meant;
// where none does, nothing changes. A way is checked by reading from the place's start, just
// after a letter, to the first letter past what it changed, before and after it: the reading
// then goes on as it did, so the rest of the body shows as it did.
class Attempts {
 public:
  // The edit takes the characters [from, to) of `place` away and puts `inserted` in their place.
  Attempts(std::string& html, KeyPlace& place, std::size_t from, std::size_t to,
           std::vector<std::string> inserted)
      : html_(html), place_(place), from_(from), to_(to), inserted_(std::move(inserted)) {}

  // Tries a way: made in place and kept where it shows as meant, else undone.
  // `caretOffset`: where the caret stands in the body before the changes (typed text: where it
  // goes; Backspace: what goes).
  Tried Try(const Changes& changes, std::size_t caretOffset,
            std::size_t typedText = std::string::npos);
  // Where the caret stands after the attempts: where a way was kept, after the edit (`meant`, or
  // where the check counted it when a cell's tab went with the edit); else where it stood.
  std::size_t CaretAfterEdit(std::size_t meant, std::size_t unchanged) const {
    return succeeded_ ? caretAfter_.value_or(meant) : unchanged;
  }
  // Where the kept edit stands in the body, when a cell's tab went with it.
  std::optional<std::size_t> CellEmptiedAt() const { return cellEmptiedAt_; }
  // Whether a way was kept.
  bool Succeeded() const { return succeeded_; }
  // Whether no more ways are tried: one was kept, or the attempts gave up.
  bool Done() const { return done_; }

 private:
  // How far the changes of a way reach: where its check settles after them, and whether they
  // reach before the place's start or to the content's start.
  struct Reach {
    std::size_t settleFrom = 0;
    bool beforeStart = false;
    bool atStart = false;
  };

  // The changes of a way as made: those that change nothing left out, the rest in order.
  static Changes Made(const Changes& changes);
  // Whether a way came to these changes already.
  bool TriedBefore(const Changes& made) const;
  Reach ReachOf(const Changes& made) const;
  // Where a cell's tab went with the kept edit at `editAt`, where the caret then stands.
  void CountCaretAfterCellTab(std::size_t editAt, std::size_t settleFrom, std::ptrdiff_t delta);
  // The check by a reading of the whole body, before and after the changes.
  Tried TryWhole(const Changes& changes, std::size_t caretOffset, std::size_t typedText);
  // The body as it stands read from the place's start to the first letter from `settleFrom` on.
  // What shows is kept packed (texts alone): a way that moves a long line is read with a few
  // bytes a character.
  const html::VisibleTextReader::PackedAhead& OriginalUpTo(std::size_t settleFrom);
  // Whether the changed body reads as the body did with the edit, up to where both read on alike.
  bool ReadsAsMeant(const html::VisibleTextReader::PackedAhead& before,
                    const html::VisibleTextReader::PackedAhead& after, std::ptrdiff_t delta) const;

  std::string& html_;
  KeyPlace& place_;
  std::size_t from_;
  std::size_t to_;
  std::vector<std::string> inserted_;
  std::map<std::size_t, html::VisibleTextReader::PackedAhead> original_;
  std::optional<std::size_t> caretAfter_;
  std::optional<std::size_t> cellEmptiedAt_;
  std::optional<std::vector<VisibleCharacter>> wholeBefore_;
  std::vector<Changes> tried_;
  bool done_ = false;
  bool succeeded_ = false;
};

}  // namespace outlook::memory
