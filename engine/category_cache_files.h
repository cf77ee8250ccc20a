// Category lists on disk and in combo boxes: the caches "Private.xml" and "Shared.xml" in the
// storage folder (a one-column list in ADO's XML rendering, stored as ANSI text), filling the
// category combos from the lists, adding a saved template's categories to a list, and the folder
// step that rescans the template folders when a save window finds no usable cache.
//
// A category list is a recordset with the one text field strCategory; nullptr is a list that
// was never made, which every routine here accepts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ado/recordset.h"
#include "platform/forms/combo_box.h"
#include "platform/outlook/folder.h"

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

// Scope 1 the private list, 2 the shared list, any other both (merged, letter case ignored).
// The combo gets an empty first line, then the categories sorted. Failures are reported.
void LoadCategories(forms::ComboBox& combo, const std::shared_ptr<ado::Recordset>& privateList,
                    const std::shared_ptr<ado::Recordset>& sharedList, std::int32_t scope);

// The list's non-empty categories, sorted, trimmed; no empty first line. Leaves the list
// sorted by strCategory. Failures are reported.
void LoadCategoriesFromRS(forms::ComboBox& combo, const std::shared_ptr<ado::Recordset>& list);

// Adds each comma-separated category of the text that the list lacks (letter case counts),
// making the list when it is nullptr, then writes the cache of the chosen folder. A failure is
// reported and leaves the cache unwritten.
void UpdateCategoryOnNew(const std::string& categories, std::shared_ptr<ado::Recordset>& list,
                         bool privateOption, bool sharedOption);

// The folder step: opens the template folders stored in the settings into the two arguments,
// rescans them behind the progress window (scope 0 both, 1 private, 2 shared) and rewrites
// both caches. Silent: a private folder that cannot be opened ends it before anything happens.
void LoadTemplateFolders(int scope, std::shared_ptr<outlook::Folder>& privateFolder,
                         std::shared_ptr<outlook::Folder>& sharedFolder);

}  // namespace Quillset
