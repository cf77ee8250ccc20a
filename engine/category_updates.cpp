#include "engine/category_updates.h"

#include <functional>
#include <string>
#include <unordered_set>

#include "engine/category_cache_files.h"
#include "engine/category_text.h"
#include "engine/template_lists.h"
#include "platform/hashing/keyed_hash.h"
#include "platform/vb/failure.h"
#include "platform/vb/text.h"
#include "shell/shell_globals.h"

namespace Quillset {

namespace {

// Keyed: the categories come from caches others write.
using CategorySet = std::unordered_set<std::string, hashing::KeyedTextHash, std::equal_to<>>;

// The categories the list holds, as stored: unlike the scan, letter case counts here, the stored
// text must equal the category exactly. Read once, so that a draft with thousands of categories
// is not checked against the whole list for each one.
CategorySet StoredCategories(const ado::Recordset& list) {
  CategorySet stored;
  for (const auto rows = list.Clone(); !rows->Eof(); rows->MoveNext()) {
    stored.insert(CategoryText(*rows));
  }
  return stored;
}

void AddCategory(ado::Recordset& list, const std::string& category) {
  // A category the field refuses leaves no empty row behind.
  list.AddNew({kCategoryField}, {category});
}

}  // namespace

void UpdateCategoryOnNew(const std::string& categories, std::shared_ptr<ado::Recordset>& list,
                         bool privateOption, bool sharedOption) {
  try {
    if (vb::Trim(categories).empty()) return;

    CategorySet stored;
    if (list) stored = StoredCategories(*list);
    // A trailing comma gives an empty category, stored like any other.
    for (const std::string& item : vb::Split(categories, ",")) {
      const std::string category = vb::Trim(item);
      if (!list) {
        list = NewCategoryList();
        AddCategory(*list, category);
        stored.insert(category);
      } else if (list->RecordCount() == 0 || !stored.contains(category)) {
        AddCategory(*list, category);
        stored.insert(category);
      }
    }

    if (privateOption) {
      basGlobals::SaveRSToFile(list, CategoryCachePath(kPrivateCategoriesFile));
    }
    if (sharedOption) {
      basGlobals::SaveRSToFile(list, CategoryCachePath(kSharedCategoriesFile));
    }
  } catch (const vb::Error& error) {
    vb::ReportError(error, "Quillset.UpdateCategoryOnNew", shell::AppTitle());
  }
}

}  // namespace Quillset
