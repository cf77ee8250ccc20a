// Filling the category combo boxes from the category lists (private, shared or both).
//
// A category list is a recordset with the one text field strCategory; nullptr is a list that
// was never made, which every routine here accepts.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/ado/recordset.h"
#include "platform/forms/combo_box.h"

namespace Quillset {

// Scope 1 the private list, 2 the shared list, any other both (merged, letter case ignored).
// The combo gets an empty first line, then the categories sorted. Failures are reported.
void LoadCategories(forms::ComboBox& combo, const std::shared_ptr<ado::Recordset>& privateList,
                    const std::shared_ptr<ado::Recordset>& sharedList, std::int32_t scope);

// The list's non-empty categories, sorted, trimmed; no empty first line. Leaves the list
// sorted by strCategory. Failures are reported.
void LoadCategoriesFromRS(forms::ComboBox& combo, const std::shared_ptr<ado::Recordset>& list);

}  // namespace Quillset
