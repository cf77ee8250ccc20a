#include "process/delete_process.h"

#include <memory>

#include "platform/outlook/application.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item.h"
#include "platform/outlook/items.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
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

// Seam for the process list window, which is not built yet. When it is, the first sets its
// buttons (with processes left: cmdDeleteProcess enabled; with none: cmdDeleteProcess and
// cmdEdit disabled, cmdAdd enabled) and the second removes lstSeqTemplates' entry at the
// position, raising for a position outside the list. Until then both do nothing.
void SetProcessListButtons(bool /*processesLeft*/) {}
void RemoveProcessListEntry(vb::Long /*listPosition*/) {}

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
  } catch (...) {
    Report();
    return;
  }

  // The e-mail is gone: from here on its entry must leave the list whatever else fails.
  try {
    SetProcessListButtons(Required(Required(processFolder).Items()).Count() > 0);
  } catch (...) {
    Report();
  }
  try {
    RemoveProcessListEntry(listPosition);
  } catch (...) {
    Report();
  }
}

}  // namespace modProcess
