#include "process/delete_process.h"

#include <memory>

#include "platform/forms/desktop_error.h"
#include "platform/outlook/application.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item.h"
#include "platform/outlook/items.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "process/frmProcTemplateList.h"
#include "process/process_error_report.h"
#include "process/process_folder.h"
#include "process/process_keys.h"
#include "shell/basError.h"
#include "shell/shell_globals.h"

namespace modProcess {

namespace {

constexpr char kProcedure[] = "modProcess.DeleteProcess";

// What late binding does with a reference that holds nothing.
template <class T>
T& Required(const std::shared_ptr<T>& object) {
  if (!object) vb::Raise(vb::kObjectNotSet);
  return *object;
}

void Report() {
  basError::TraceCall("DeleteProcess_Error", 10000);
  ReportProcessError(vb::CurrentError(), kProcedure);
}

// The list window's rows exist only while it is loaded: a deletion made without it open (the
// window's loading reads the folder afresh) has no row and no buttons to change.
void SetProcessListButtons(bool processesLeft) {
  const std::shared_ptr<frmProcTemplateList> list = ProcTemplateListWindow();
  if (!list->IsLoaded()) return;
  if (processesLeft) {
    list->cmdDeleteProcess.SetEnabled(true);
  } else {
    list->cmdDeleteProcess.SetEnabled(false);
    list->cmdEdit.SetEnabled(false);
    list->cmdAdd.SetEnabled(true);
  }
}
void RemoveProcessListEntry(vb::Long listPosition) {
  const std::shared_ptr<frmProcTemplateList> list = ProcTemplateListWindow();
  if (!list->IsLoaded()) return;
  list->lstSeqTemplates.RemoveItem(static_cast<int>(listPosition));
}

}  // namespace

void DeleteProcess(const std::string& processKey, vb::Long listPosition) {
  std::shared_ptr<outlook::Folder> processFolder;
  try {
    basError::TraceCall("DeleteProcess", 0);
    processFolder = ProcessFolderGet();
    std::string entryId;
    std::string storeId;
    GetEntryIDStoreID(processKey, entryId, storeId);
    const std::shared_ptr<outlook::Namespace> mapi =
        Required(shell::Data().gOutlookApp).GetNamespace("MAPI");
    Required(Required(mapi).GetItemFromID(entryId, storeId)).Delete();
  } catch (const forms::DesktopError&) {
    throw;  // the test desktop's own failure, never the person's
  } catch (...) {
    Report();
    return;
  }

  // The e-mail is gone: from here on its entry must leave the list whatever else fails.
  try {
    SetProcessListButtons(Required(Required(processFolder).Items()).Count() > 0);
  } catch (const forms::DesktopError&) {
    throw;  // the test desktop's own failure, never the person's
  } catch (...) {
    Report();
  }
  try {
    RemoveProcessListEntry(listPosition);
  } catch (const forms::DesktopError&) {
    throw;  // the test desktop's own failure, never the person's
  } catch (...) {
    Report();
  }
}

}  // namespace modProcess
