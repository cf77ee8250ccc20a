// A change to an HTML body, as the editor's ways of making one key's edit are written: bytes
// replaced by text, several at once; made in place and undone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace outlook::memory {

// The body's bytes [begin, end) replaced by text.
struct Change {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string text;
};
using Changes = std::vector<Change>;

// Where an offset of the body stands once the changes before it are made, those put in at it
// included (all but typed text's own, which goes at it: `typedText`).
std::size_t ShiftedBy(const Changes& changes, std::size_t offset, std::size_t typedText);

// Makes the changes, which must not overlap, in place (those at one offset in the order given,
// what is put in before what is replaced there); those that undo them, or none where two
// overlap (nothing is then changed).
std::optional<Changes> MakeInPlace(std::string& html, Changes changes);

// Undoes changes made in place, given those MakeInPlace returned.
void Undo(std::string& html, const Changes& undo);

// The body less the spans [begin, end) of its bytes `gone`, in order and apart: a copy made in
// one pass, where taking them away in place would move the rest once for each.
std::string Without(std::string_view html,
                    const std::vector<std::pair<std::size_t, std::size_t>>& gone);

}  // namespace outlook::memory
