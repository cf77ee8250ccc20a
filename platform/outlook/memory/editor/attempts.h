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

  // True once a way showed as meant, or no more may be tried (then Succeeded tells which).
  // `caretOffset`: where the caret stands in the body before the changes (typed text: where it
  // goes; Backspace: what goes).
  bool Try(const Changes& changes, std::size_t caretOffset,
           std::size_t typedText = std::string::npos);
  // Where the caret stands after the edit that showed as meant, when a cell's tab went with it.
  std::optional<std::size_t> CaretAfter() const { return caretAfter_; }
  // Where the edit stands in the body, when a cell's tab went with it.
  std::optional<std::size_t> CellEmptiedAt() const { return cellEmptiedAt_; }
  bool Succeeded() const { return succeeded_; }
  bool Done() const { return done_; }

 private:
  // The check by a reading of the whole body, before and after the changes.
  bool TryWhole(const Changes& changes, std::size_t caretOffset, std::size_t typedText);
  // The body as it stands read from the place's start to the first letter from `settleFrom` on.
  const html::VisibleTextReader::Ahead& OriginalUpTo(std::size_t settleFrom);
  // Whether the changed body reads as the body did with the edit, up to where both read on alike.
  bool ReadsAsMeant(const html::VisibleTextReader::Ahead& before,
                    const html::VisibleTextReader::Ahead& after, std::ptrdiff_t delta) const;

  std::string& html_;
  KeyPlace& place_;
  std::size_t from_;
  std::size_t to_;
  std::vector<std::string> inserted_;
  std::map<std::size_t, html::VisibleTextReader::Ahead> original_;
  std::optional<std::size_t> caretAfter_;
  std::optional<std::size_t> cellEmptiedAt_;
  std::optional<std::vector<VisibleCharacter>> wholeBefore_;
  std::vector<Changes> tried_;
  bool done_ = false;
  bool succeeded_ = false;
};

}  // namespace outlook::memory
