// clsProcess's routines that make sure of the process folder (Tessaly Settings, Scribbet,
// Process, from the root of the default store down) and of its sample process.
#include <memory>
#include <string>

#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/items.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "process/clsProcess.h"
#include "process/process_folder.h"
#include "process/process_folder_names.h"
#include "shell/shell_globals.h"

namespace {

// The subject that ProcessMailGet looks for among the process folder's items.
constexpr char kSampleSubject[] = "Sales Process";

// Raises object-not-set when no application object is held; unlike shell::OutlookAppOrCreate, it
// creates none.
std::shared_ptr<outlook::Namespace> MapiNamespace() {
  const auto app = shell::Data().gOutlookApp;
  if (!app) vb::Raise(vb::kObjectNotSet);
  return app->GetNamespace("MAPI");
}

}  // namespace

// Looks the item up by its entry and store ids and binds it only when it is a mail. A missing item
// raises object-not-set and any other class raises type mismatch; both end in the message and
// false.
bool clsProcess::SetProcessEmail(const std::string& storeId, const std::string& entryId) {
  try {
    const auto app = shell::OutlookAppOrCreate();
    std::shared_ptr<outlook::Item> mail = app->GetNamespace("MAPI")->GetItemFromID(entryId, storeId);
    if (!mail) vb::Raise(vb::kObjectNotSet);
    if (mail->Class() != outlook::olMail) vb::Raise(vb::kTypeMismatch);
    mail_ = std::move(mail);
    return true;
  } catch (const vb::Error& error) {
    // The object is bound to nothing rather than to the process it held before.
    mail_.reset();
    vb::MsgBox(error.Description(), vb::vbExclamation, "SetMailItemError - ScribbetPro");
    return false;
  }
}

// True when the process folder is found under the default store's root, using the held namespace
// or else a fresh MAPI one. Any error counts as not found.
bool clsProcess::GetDefaultFolder() {
  try {
    return modProcess::FindProcessFolder(
               modProcess::DefaultStoreRoot(nameSpace_ ? nameSpace_ : MapiNamespace())) != nullptr;
  } catch (const vb::Error&) {
    return false;
  }
}

// Uses nameSpace_ as it stands, so CreateScribbetFolder sets it first. It returns early when the
// whole path exists. Otherwise it creates only the missing levels, then makes the sample process
// mail in the new Process folder.
void clsProcess::CreateProcessFolders() {
  const auto root = modProcess::DefaultStoreRoot(nameSpace_);
  auto settings = modProcess::SubFolderNamed(root, process_folder_names::kSettingsFolder);
  auto scribbet = modProcess::SubFolderNamed(settings, process_folder_names::kScribbetFolder);
  if (modProcess::SubFolderNamed(scribbet, process_folder_names::kProcessFolder)) return;
  if (!settings) settings = root->Folders()->Add(process_folder_names::kSettingsFolder);
  if (!scribbet) scribbet = settings->Folders()->Add(process_folder_names::kScribbetFolder);
  const auto processFolder = scribbet->Folders()->Add(process_folder_names::kProcessFolder);
  ProcessMailMake(processFolder);
}

void clsProcess::CreateScribbetFolder() {
  try {
    shell::OutlookAppOrCreate();
    nameSpace_ = MapiNamespace();
    if (!GetDefaultFolder()) CreateProcessFolders();
  } catch (const vb::Error& error) {
    // One sentence: what failed, never a guess at the cause run into it.
    vb::MsgBox("Error " + std::to_string(error.Number()) + ": " + error.Description(),
               vb::vbOKOnly, shell::AppTitle());
  }
}

// Lookup errors are passed over, so any failure to reach the folder ends in the missing-folder
// message and null. Items are indexed from 1. When no mail matches, a new sample is made in the
// folder.
std::shared_ptr<outlook::Item> clsProcess::ProcessMailGet() {
  std::shared_ptr<outlook::Folder> processFolder;
  std::shared_ptr<outlook::Namespace> ns;
  vb::PassOver([&] {
    ns = nameSpace_ ? nameSpace_ : MapiNamespace();
    processFolder = modProcess::FindProcessFolder(modProcess::DefaultStoreRoot(ns));
  });
  if (!processFolder) {
    modProcess::ShowProcessFolderMissing(ns);
    return nullptr;
  }
  const auto items = processFolder->Items();
  const vb::Long count = items->Count();
  for (vb::Long index = 1; index <= count; ++index) {
    auto item = items->Item(index);
    // Only a mail can be bound as a process: a post of that name is passed over.
    if (item->Class() == outlook::olMail && item->Subject() == kSampleSubject) return item;
  }
  return ProcessMailMake(processFolder);
}

// Makes sure of the folders, binds the sample process, then reports whether ProcessMailOpen
// succeeds.
void clsProcess::TestProcessEmail() {
  CreateScribbetFolder();
  mail_ = ProcessMailGet();
  if (ProcessMailOpen()) {
    vb::MsgBox("This process exists", vb::vbInformation,
               "Process available - " + shell::AppTitle());
  } else {
    vb::MsgBox("This process does not exist", vb::vbInformation,
               "Process Unavailable - " + shell::AppTitle());
  }
}
