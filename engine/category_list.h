// Category lists: adding the names of a categories text and finding a name; and, for the scan,
// a category list with an index of the names it holds: the scan adds thousands of categories
// texts to lists of a few dozen names, and a filtered clone per name (what CategoryInList does)
// would cost it most of its time. The index folds letter case
// as the recordset filter does, so it finds exactly what CategoryInList finds.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/ado/recordset.h"
#include "platform/hashing/keyed_hash.h"

namespace Quillset {

// Adds each comma-separated name of the text, trimmed, that the category list does not hold yet
// (letter case ignored); an empty piece is a name like any other. A failure is reported and ends
// the split there.
void AddCategoriesToList(const std::string& categories, ado::Recordset& categoryList);

// True when some row's field equals the value, letter case ignored. Works on a clone, so the
// list's position and filter stay as they are. A failure is reported and gives False.
bool CategoryInList(const ado::Recordset& list, std::string_view field, std::string_view value);

// Categories texts added in full, in a small table of fixed size: most templates repeat a few
// texts, and looking one up must cost less than the item it came from. A text pushed out of the
// table by another is only split again.
class RecentTexts {
 public:
  bool Contains(std::string_view text) const { return slots_[SlotOf(text)] == text; }
  void Remember(std::string_view text) { slots_[SlotOf(text)].assign(text); }

 private:
  static std::size_t SlotOf(std::string_view text);
  std::array<std::string, 1024> slots_;
};

class IndexedCategoryList {
 public:
  // Indexes the rows the list holds already.
  explicit IndexedCategoryList(ado::Recordset& list);

  // Quillset::AddCategoriesToList with the index in place of CategoryInList.
  void AddCategories(const std::string& categories);

 private:
  ado::Recordset& list_;
  // Keyed: the names come from caches and templates others write.
  std::unordered_set<std::string, hashing::KeyedTextHash, std::equal_to<>> foldedNames_;
  RecentTexts doneTexts_;
  std::string scratch_;
};

}  // namespace Quillset
