// A category list with an index of the names it holds, for the scan: it adds thousands of
// categories texts to lists of a few dozen names, and a filtered clone per name (what
// Quillset::CategoryInList does) would cost it most of its time. The index folds letter case
// as the recordset filter does, so it finds exactly what CategoryInList finds.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/ado/recordset.h"

namespace Quillset {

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
  std::unordered_set<std::string> foldedNames_;
  RecentTexts doneTexts_;
  std::string scratch_;
};

}  // namespace Quillset
