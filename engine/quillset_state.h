// The Quillset module's data, one per add-in instance: the templates folder in use and the
// template lists that the scans build (see engine/template_folders.h and
// engine/template_lists.h).
#pragma once

#include <memory>
#include <string>

#include "platform/ado/recordset.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/namespace.h"

namespace Quillset {

struct State {
  std::shared_ptr<outlook::Namespace> gNameSpace;
  // The private templates folder in use; nothing until one was opened.
  std::shared_ptr<outlook::Folder> gTemplateFolder;
  // The subject the mail of the most recently wrapped item window had when the add-in shell
  // wrapped it; the save-as-template window's duplicate rule reads and clears it.
  std::string gOpenedMailSubject;

  // The template lists: each holds a recordset, or nothing until a scan built it.
  std::shared_ptr<ado::Recordset> rsPrivateTemplates;
  std::shared_ptr<ado::Recordset> rsSharedTemplates;
  // Kept until a later scan rebuilds them: they survive a scan that skips their folder.
  std::shared_ptr<ado::Recordset> rsPrivateCategories;
  std::shared_ptr<ado::Recordset> rsSharedCategories;
};
State& Data();

}  // namespace Quillset
