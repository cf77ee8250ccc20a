// A category list with an index of the names it holds, for the scan: it adds thousands of
// categories texts to lists of a few dozen names, and a filtered clone per name (what
// Quillset::CategoryInList does) would cost it most of its time. The index folds letter case
// as the recordset filter does, so it finds exactly what CategoryInList finds.
#pragma once

#include <string>
#include <unordered_set>

#include "ado/recordset.h"

namespace Quillset {

class IndexedCategoryList {
 public:
  // Indexes the rows the list holds already.
  explicit IndexedCategoryList(ado::Recordset& list);

  // Quillset::AddCategoriesToList with the index in place of CategoryInList.
  void AddCategories(const std::string& categories);

 private:
  ado::Recordset& list_;
  std::unordered_set<std::string> foldedNames_;
  // Categories texts added in full; most templates repeat a few of them.
  std::unordered_set<std::string> doneTexts_;
  std::string scratch_;
};

}  // namespace Quillset
