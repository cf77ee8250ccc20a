// The category caches "Private.xml" and "Shared.xml" in the storage folder: a category list in
// ADO's XML rendering, stored as ANSI text, written and read back whole.
//
// A category list is a recordset with the one text field strCategory; nullptr is a list that
// was never made, which every routine here accepts.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ado/recordset.h"

namespace basGlobals {

// Writes the list in ADO's XML rendering to the file, replacing it. A failure (no list, a
// closed list, a folder that is missing or read-only) is reported, never raised.
void SaveRSToFile(const std::shared_ptr<ado::Recordset>& list, const std::string& path);

// Opens the list (a recordset not yet opened) from the file. False, the list left as it was,
// when the file is missing, empty, too large or not a rowset document; a file that exists but
// cannot be read raises to the caller.
bool LoadRSFromFile(std::shared_ptr<ado::Recordset>& list, const std::string& path);

}  // namespace basGlobals

namespace Quillset {

inline constexpr std::string_view kPrivateCategoriesFile = "Private.xml";
inline constexpr std::string_view kSharedCategoriesFile = "Shared.xml";

// The cache file's path in the storage folder.
std::string CategoryCachePath(std::string_view fileName);

}  // namespace Quillset
