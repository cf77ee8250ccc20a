// The template lists: in-memory recordsets of the private and the shared templates and of their
// categories, rebuilt by a scan of the template folders each time the template window opens,
// changes its scope or reloads after a change. Nothing watches the folders between scans.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ado/recordset.h"
#include "platform/forms/list_box.h"
#include "platform/outlook/folder.h"

namespace Quillset {

// Fields of a template list; all text (adVarChar) of kListFieldSize characters.
inline constexpr char kEntryIdField[] = "strEntryID";
inline constexpr char kStoreIdField[] = "strStoreID";
inline constexpr char kSubjectField[] = "strSubject";
inline constexpr char kCategoriesField[] = "strCategories";
// The one field of a category list.
inline constexpr char kCategoryField[] = "strCategory";
inline constexpr vb::Long kListFieldSize = 1000;

// What a template list shows for subjects it cannot hold as they are.
inline constexpr char kNoSubject[] = "NO SUBJECT";
inline constexpr char kUnreadableSubject[] = "[Subject could not be read. It may be corrupted]";

// Module data, one per add-in instance: each list holds a recordset, or nothing until a scan
// built it.
struct ListData {
  std::shared_ptr<ado::Recordset> rsPrivateTemplates;
  std::shared_ptr<ado::Recordset> rsSharedTemplates;
  // Kept until a later scan rebuilds them: they survive a scan that skips their folder.
  std::shared_ptr<ado::Recordset> rsPrivateCategories;
  std::shared_ptr<ado::Recordset> rsSharedCategories;
};
ListData& Lists();

// New, open, empty lists made through "ADODB.Recordset" (raises what CreateObject raises when
// ADO is missing).
std::shared_ptr<ado::Recordset> NewTemplateList();
std::shared_ptr<ado::Recordset> NewCategoryList();

// Scans the folders (either may be nothing) into the four lists. The list box (may be null) is
// only cleared, when the private folder is empty. With showProgress the scan draws on the
// progress window and closes it at the end; in every case, a failing scan included, the progress
// window is closed and released before the call returns. Folders whose items cannot be counted
// are reported ("No Permission - "); other failures (making a list, opening a folder through
// Redemption) end the scan and go to the caller, the lists as far as the scan got.
void LoadTemplates(const std::shared_ptr<outlook::Folder>& privateFolder,
                   const std::shared_ptr<outlook::Folder>& sharedFolder, forms::ListBox* listBox,
                   bool showProgress);

// Adds each comma-separated name of the text, trimmed, that the category list does not hold yet
// (letter case ignored); an empty piece is a name like any other. A failure is reported and ends
// the split there.
void AddCategoriesToList(const std::string& categories, ado::Recordset& categoryList);

// True when some row's field equals the value, letter case ignored. Works on a clone, so the
// list's position and filter stay as they are. A failure is reported and gives False.
bool CategoryInList(const ado::Recordset& list, std::string_view field, std::string_view value);

}  // namespace Quillset

namespace basGlobals {

// What the subjects of shared rows end in, in the template window's working list.
inline constexpr char kSharedSuffix[] = " (Shared)";

// Copies every row of the source template list to the end of the target (subjects with
// kSharedSuffix when shared), leaves the target on its first row and the source past its last.
// An empty source leaves the target as it was. Failures go to the caller.
void AppendTemplateRecords(ado::Recordset& source, ado::Recordset& target, bool shared);

}  // namespace basGlobals
