#include "engine/category_updates.h"

#include "engine/category_cache_files.h"
#include "engine/category_text.h"
#include "engine/template_lists.h"
#include "platform/vb/failure.h"
#include "platform/vb/text.h"
#include "shell/shell_globals.h"

namespace Quillset {

namespace {

// Unlike the scan, letter case counts here: the stored text must equal the category exactly.
bool HoldsExactly(const ado::Recordset& list, const std::string& category) {
  const auto rows = list.Clone();
  for (; !rows->Eof(); rows->MoveNext()) {
    if (CategoryText(*rows) == category) return true;
  }
  return false;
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

    // A trailing comma gives an empty category, stored like any other.
    for (const std::string& item : vb::Split(categories, ",")) {
      const std::string category = vb::Trim(item);
      if (!list) {
        list = NewCategoryList();
        AddCategory(*list, category);
      } else if (list->RecordCount() == 0 || !HoldsExactly(*list, category)) {
        AddCategory(*list, category);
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
