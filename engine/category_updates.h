// Adding a saved template's categories to a category list and to its cache.
#pragma once

#include <memory>
#include <string>

#include "platform/ado/recordset.h"

namespace Quillset {

// Adds each comma-separated category of the text that the list lacks (letter case counts),
// making the list when it is nullptr, then writes the cache of the chosen folder. A failure is
// reported and leaves the cache unwritten.
void UpdateCategoryOnNew(const std::string& categories, std::shared_ptr<ado::Recordset>& list,
                         bool privateOption, bool sharedOption);

}  // namespace Quillset
