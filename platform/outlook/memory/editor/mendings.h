// The ladder of mending: what a key's way is tried with after it is tried plain, one level
// more at a time, as an editor of HTML mends what HTML's rules would show otherwise (a stray
// "<" or "&" before the edit, a blank at a line's end, a line break after <pre>).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/outlook/memory/editor/attempts.h"
#include "platform/outlook/memory/editor/html_change.h"
#include "platform/outlook/memory/editor/visible_characters.h"

namespace outlook::memory {

// How much of the mending an attempt does, each level adding to those before.
enum Mending {
  kPlain,
  kStrayMarkupEnded,      // a "<", "&" or reference before it written so it stays
  kLastBlankHard,         // a blank typed last as a hard blank
  kPreformattedLineKept,  // a line break after <pre> kept
  kBlankAfterHard,        // the blank after the edit as a hard blank
  kBlankBeforeHard,       // the blank before the edit as a hard blank
  kEveryBlankHard,        // every typed blank a hard blank
  kMendings
};

// Where an edit stands, for what mending writes beside it: its offset in the body, and the
// characters just before and after it whose blank may be made hard (where one is).
struct EditSides {
  std::size_t at;
  std::optional<std::size_t> before;
  std::optional<std::size_t> after;
};

// What a level of mending writes beside an edit: `first` goes before the edit's own changes (a
// stray "<" or "&" ended, a line break after <pre> kept), `last` after them (the blanks beside
// it made hard).
struct Mends {
  Changes first;
  Changes last;
};

// The index, where it holds.
inline std::optional<std::size_t> IndexIf(bool holds, std::size_t index) {
  return holds ? std::optional<std::size_t>(index) : std::nullopt;
}

// What a level of mending writes beside an edit that stands at `sides`.
Mends MendsAt(std::string_view html, const std::vector<VisibleCharacter>& characters,
              const EditSides& sides, int mending);

// A way of an edit, with what mending writes beside it after its own changes.
Changes WithMends(Changes way, const Mends& mends);

// The ladder of mending: an edit tried plain, then with each level more, until what `tryWith`
// (given the level and what it writes beside the edit) tried came to a kept way or to giving up;
// what it came to (kNotKept where every level was tried). (The
// body is held as the string, not a view: a try changes it in place, which may move its bytes.)
template <typename TryWith>
Tried ClimbMendings(const std::string& html, const std::vector<VisibleCharacter>& characters,
                    const EditSides& sides, TryWith tryWith) {
  for (int mending = kPlain; mending < kMendings; ++mending) {
    const Tried tried = tryWith(mending, MendsAt(html, characters, sides, mending));
    if (tried != Tried::kNotKept) return tried;
  }
  return Tried::kNotKept;
}

// Right after the start tag of <pre>, <listing> or <textarea> a line break is dropped: one more
// keeps a line break that comes to stand there.
std::optional<Change> LineBreakAfterPreformattedStart(std::string_view html, std::size_t offset);

// Typed text as written with every blank a hard blank.
std::string AllBlanksHard(std::string_view source);

}  // namespace outlook::memory
