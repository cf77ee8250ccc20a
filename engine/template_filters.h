// The template window's two filters over its working template list: by a search text in a
// field (as the user types) and by a search text together with a chosen category. Letters
// compare without regard to case, as the recordset filter compares them.
#pragma once

#include <memory>
#include <string_view>

#include "platform/ado/recordset.h"

namespace basSearch {

// The rows whose field contains the text, in the list's order: a filtered clone sharing the
// list's rows. A text holding the filter's wildcards "*" or "%" matches them as plain
// characters; the rows then come as copies in a new list of the same fields. Nothing (nullptr)
// after a reported failure.
std::shared_ptr<ado::Recordset> FilterEmailSubject(const std::shared_ptr<ado::Recordset>& list,
                                                   std::string_view fieldName,
                                                   std::string_view text);

// A new template list (strEntryID, strStoreID, strSubject, strCategories) holding copies of
// the rows whose strSubject contains the search text (every row when it is empty) and whose
// categories name the category; in the list's order. Nothing after a reported failure.
std::shared_ptr<ado::Recordset> FilterEmailSubjectCategory(
    const std::shared_ptr<ado::Recordset>& list, std::string_view searchText,
    std::string_view category);

// True when the category (as given, untrimmed) is one of the comma-separated names of the
// categories text, each name trimmed; letter case ignored.
bool CategoryInTemplateCategories(std::string_view category, std::string_view categoriesText);

}  // namespace basSearch
