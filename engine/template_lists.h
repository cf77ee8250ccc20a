// The template lists: in-memory recordsets of the private and the shared templates and of their
// categories, rebuilt by a scan of the template folders each time the template window opens,
// changes its scope or reloads after a change. Nothing watches the folders between scans. The
// four lists live in Quillset::Data() (engine/quillset_state.h).
#pragma once

#include <memory>

#include "platform/ado/recordset.h"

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

// New, open, empty lists made through "ADODB.Recordset" (raises what CreateObject raises when
// ADO is missing).
std::shared_ptr<ado::Recordset> NewTemplateList();
std::shared_ptr<ado::Recordset> NewCategoryList();

}  // namespace Quillset
