/*
 * Filters a template recordset by text in one of two ways. A search text free of * and % becomes a
 * LIKE criterion on a cloned view. A text holding either is matched here row by row, with letter
 * case folded, and the matching rows are copied into a new recordset of the same fields.
 * FilterEmailSubjectCategory also tests every remaining row's comma-separated categories and
 * copies the matches into a new four-field template list. Both public filters catch raised errors,
 * report them and return nullptr.
 */
#include "engine/template_filters.h"

#include <string>
#include <vector>

#include "platform/ado/constants.h"
#include "platform/ado/text_compare.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/text.h"
#include "shell/shell_globals.h"

namespace {

// Each of the four text fields of a new template list holds up to this many characters.
constexpr vb::Long kTemplateFieldSize = 1000;

// The recordset filter takes * and % as wildcards and cannot escape them, so a search text
// holding one is matched here instead, row by row.
bool HoldsWildcard(std::string_view text) {
  return text.find_first_of("*%") != std::string_view::npos;
}

std::string ContainsCriteria(std::string_view fieldName, std::string_view text) {
  // Single quotes are doubled so the text stays inside the quoted pattern: O'Neil gives strSubject
  // LIKE '*O''Neil*'.
  return std::string(fieldName) + " LIKE '*" + vb::Replace(text, "'", "''") + "*'";
}

// Whether the field of the current row contains the folded text, letters compared as the
// recordset filter compares them.
bool FieldContains(const ado::Recordset& rows, std::string_view fieldName,
                   std::string_view foldedText) {
  const ado::Variant value = rows.Fields()(fieldName).Value();
  // A value that is not text, such as a null field, never matches.
  const std::string* text = value.GetIf<std::string>();
  return text != nullptr && ado::FoldCase(*text).find(foldedText) != std::string::npos;
}

std::shared_ptr<ado::Recordset> EmptyListShapedLike(const ado::Recordset& list) {
  auto result = std::make_shared<ado::Recordset>();
  for (vb::Long index = 0; index < list.Fields().Count(); ++index) {
    const ado::Field field = list.Fields().Item(index);
    // Name, type and defined size are copied, so rows taken from the list fit the same columns.
    result->Fields().Append(field.Name(), field.Type(), field.DefinedSize());
  }
  result->Open();
  return result;
}

void AppendCurrentRow(const ado::Recordset& from, ado::Recordset& to) {
  std::vector<std::string> names;
  std::vector<ado::Variant> values;
  // The loop goes by the target's fields, so the source must hold a field with each of those
  // names.
  for (vb::Long index = 0; index < to.Fields().Count(); ++index) {
    const std::string& name = to.Fields().Item(index).Name();
    names.push_back(name);
    values.push_back(from.Fields()(name).Value());
  }
  to.AddNew(names, values);
}

std::shared_ptr<ado::Recordset> RowsContaining(const ado::Recordset& list,
                                               std::string_view fieldName, std::string_view text) {
  // Walking a clone leaves the caller's list and its current row where they were.
  std::shared_ptr<ado::Recordset> rows = list.Clone();
  std::shared_ptr<ado::Recordset> result = EmptyListShapedLike(list);
  // The search text is folded once here. FieldContains folds each field value the same way, so
  // letter case is ignored on both sides.
  const std::string foldedText = ado::FoldCase(text);
  for (; !rows->Eof(); rows->MoveNext()) {
    if (FieldContains(*rows, fieldName, foldedText)) AppendCurrentRow(*rows, *result);
  }
  // MoveFirst is called only when there are rows; an empty result is returned untouched.
  if (result->RecordCount() > 0) result->MoveFirst();
  return result;
}

std::shared_ptr<ado::Recordset> NewTemplateList() {
  auto list = std::make_shared<ado::Recordset>();
  for (const char* name : {"strEntryID", "strStoreID", "strSubject", "strCategories"}) {
    list->Fields().Append(name, ado::adVarChar, kTemplateFieldSize);
  }
  list->Open();
  return list;
}

}  // namespace

namespace basSearch {

std::shared_ptr<ado::Recordset> FilterEmailSubject(const std::shared_ptr<ado::Recordset>& list,
                                                   std::string_view fieldName,
                                                   std::string_view text) {
  try {
    if (!list) vb::Raise(vb::kObjectNotSet);
    if (HoldsWildcard(text)) return RowsContaining(*list, fieldName, text);
    std::shared_ptr<ado::Recordset> view = list->Clone();
    view->SetFilter(ContainsCriteria(fieldName, text));
    return view;
  } catch (const vb::Error& error) {
    vb::ReportError(error, "FilterEmailSubject", shell::AppTitle());
    return nullptr;
  }
}

std::shared_ptr<ado::Recordset> FilterEmailSubjectCategory(
    const std::shared_ptr<ado::Recordset>& list, std::string_view searchText,
    std::string_view category) {
  try {
    if (!list) vb::Raise(vb::kObjectNotSet);
    std::shared_ptr<ado::Recordset> rows = list->Clone();
    const bool matchSubjectHere = HoldsWildcard(searchText);
    // An empty text sets no filter, so every row goes on to the category test. A wildcard text is
    // not filtered here and is tested row by row in the loop.
    if (!searchText.empty() && !matchSubjectHere) {
      rows->SetFilter(ContainsCriteria("strSubject", searchText));
    }
    const std::string foldedText = ado::FoldCase(searchText);

    std::shared_ptr<ado::Recordset> result = NewTemplateList();
    // The rows are walked only when the clone holds any, so MoveFirst is never called on an empty
    // set.
    if (rows->RecordCount() > 0) {
      for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
        if (matchSubjectHere && !FieldContains(*rows, "strSubject", foldedText)) continue;
        // A row whose categories could not be read holds none, not a failure.
        const ado::Variant categories = rows->Fields()("strCategories").Value();
        if (!CategoryInTemplateCategories(category,
                                          categories.IsNull() ? "" : categories.ToText())) {
          continue;
        }
        AppendCurrentRow(*rows, *result);
      }
    }
    if (result->RecordCount() > 0) result->MoveFirst();
    return result;
  } catch (const vb::Error& error) {
    vb::ReportError(error, "FilterEmailSubjectCategory", shell::AppTitle());
    return nullptr;
  }
}

bool CategoryInTemplateCategories(std::string_view category, std::string_view categoriesText) {
  const std::string wanted = vb::UCase(category);
  // Split gives no piece for the empty text, which stands for one empty name.
  std::vector<std::string> pieces = vb::Split(categoriesText, ",");
  if (pieces.empty()) pieces.emplace_back();
  for (const std::string& piece : pieces) {
    // Only the pieces are trimmed. For example, "Sales" against "sales, Support" gives the pieces
    // "sales" and " Support", and after UCase the first one matches.
    if (vb::UCase(vb::Trim(piece)) == wanted) return true;
  }
  return false;
}

}  // namespace basSearch
