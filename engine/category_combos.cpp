#include "engine/category_combos.h"

#include "engine/category_list.h"
#include "engine/category_text.h"
#include "engine/template_lists.h"
#include "platform/vb/failure.h"
#include "platform/vb/text.h"
#include "shell/shell_globals.h"

namespace Quillset {

namespace {

bool HasRecords(const std::shared_ptr<ado::Recordset>& list) {
  return list && list->RecordCount() > 0;
}

// Adds the categories of the source that the merged list lacks, each as stored; letter case
// is ignored in the comparison, so Sales and sales give one entry.
void MergeCategories(ado::Recordset& source, ado::Recordset& merged) {
  if (source.RecordCount() == 0) return;
  for (source.MoveFirst(); !source.Eof(); source.MoveNext()) {
    const std::string category = CategoryText(source);
    if (category.empty() || CategoryInList(merged, kCategoryField, vb::Trim(category))) continue;
    merged.AddNew({kCategoryField}, {category});
  }
}

// Adds the trimmed text of each non-empty category, in strCategory order.
void AddSortedCategories(ado::Recordset& list, forms::ComboBox& combo) {
  list.SetSort(kCategoryField);
  for (list.MoveFirst(); !list.Eof(); list.MoveNext()) {
    const std::string category = CategoryText(list);
    if (!category.empty()) combo.AddItem(vb::Trim(category));
  }
}

}  // namespace

void LoadCategories(forms::ComboBox& combo, const std::shared_ptr<ado::Recordset>& privateList,
                    const std::shared_ptr<ado::Recordset>& sharedList, std::int32_t scope) {
  try {
    combo.Clear();
    std::shared_ptr<ado::Recordset> list = NewCategoryList();

    if (scope == 1) {
      if (HasRecords(privateList)) list = privateList->Clone();
    } else if (scope == 2) {
      if (HasRecords(sharedList)) list = sharedList->Clone();
    } else if (!privateList) {
      if (HasRecords(sharedList)) list = sharedList->Clone();
    } else {
      MergeCategories(*privateList, *list);
      if (sharedList) MergeCategories(*sharedList, *list);
    }

    // The empty line lets the template window show every category.
    combo.AddItem("");
    if (list->RecordCount() > 0) AddSortedCategories(*list, combo);
  } catch (const vb::Error& error) {
    vb::ReportError(error, "Quillset.LoadCategories", shell::AppTitle());
  }
}

void LoadCategoriesFromRS(forms::ComboBox& combo, const std::shared_ptr<ado::Recordset>& list) {
  try {
    combo.Clear();
    if (HasRecords(list)) AddSortedCategories(*list, combo);
  } catch (const vb::Error& error) {
    vb::ReportError(error, "Quillset.LoadCategoriesFromRS", shell::AppTitle());
  }
}

}  // namespace Quillset
