// Connect's members for the Word side: callers outside Outlook's process reach them by name on
// an instance that Outlook's CreateObject("Scribbet.Connect") made, so they run on the
// connected add-in's globals.
#include "addin/Connect.h"

#include <exception>
#include <string>
#include <variant>
#include <vector>

#include "addin/shell_windows/frmMsgTmplsSave.h"
#include "engine/quillset_state.h"
#include "engine/sharing_switch.h"
#include "engine/template_tags.h"
#include "platform/forms/constants.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/recipient.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item_window.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/win/machine.h"
#include "platform/word/document.h"
#include "shell/basError.h"
#include "shell/basWordMail.h"
#include "shell/create_object.h"
#include "shell/settings_catalogue.h"
#include "shell/shell_globals.h"

namespace {

// Outlook and its MAPI namespace, made when the add-in holds none (an unconnected process).
void MakeSureOfOutlookAndNamespace() {
  const std::shared_ptr<outlook::Application> outlookApp = shell::OutlookAppOrCreate();
  std::shared_ptr<outlook::Namespace>& nameSpace = Quillset::Data().gNameSpace;
  if (!nameSpace) nameSpace = outlookApp->GetNamespace("MAPI");
}

// The Word document behind an editor handed out late-bound; 91 for none, 438 for another object.
std::shared_ptr<word::Document> AsWordDocument(const std::shared_ptr<com::Object>& editor) {
  if (!editor) vb::Raise(vb::kObjectNotSet);
  const auto document = std::dynamic_pointer_cast<word::Document>(editor);
  if (!document) vb::Raise(vb::kMemberNotSupported);
  return document;
}

// A stored folder identity: its entry id and store id from the settings.
struct StoredFolder {
  std::string entryId;
  std::string storeId;
};

bool Is(const outlook::Folder& folder, const StoredFolder& stored) {
  return !stored.entryId.empty() && folder.EntryID() == stored.entryId &&
         folder.StoreID() == stored.storeId;
}

// The templates folders as the settings name them: the private one, and the shared one while
// sharing is on. The add-in's current folder is not asked: the Word side may replace it.
std::vector<StoredFolder> TemplatesFolders() {
  std::vector<StoredFolder> folders{
      {settings::Get(settings::LastFolderEntryid), settings::Get(settings::LastFolderStoreid)}};
  if (basGlobals::SharingEnabled()) {
    folders.push_back(
        {settings::Get(settings::SharedFolderEntryid), settings::Get(settings::SharedFolderStoreid)});
  }
  return folders;
}

// Only a template is copied: an item of a templates folder or of a folder below one. Anything
// else in the mailbox stays out of reach of whoever creates the class.
void RefuseAllButTemplates(const outlook::Item& item) {
  const std::vector<StoredFolder> templatesFolders = TemplatesFolders();
  std::shared_ptr<outlook::Folder> folder = item.Parent();
  while (folder) {
    for (const StoredFolder& stored : templatesFolders) {
      if (Is(*folder, stored)) return;
    }
    const outlook::FolderParent above = folder->Parent();
    const auto* parentFolder = std::get_if<std::shared_ptr<outlook::Folder>>(&above);
    folder = parentFolder ? *parentFolder : nullptr;
  }
  vb::Raise(vb::kPermissionDenied);
}

// What WordEditorVariablesSet takes back: only what the Word side could have borrowed.
bool SameStoreAsTheTemplates(const std::shared_ptr<outlook::Folder>& folder) {
  if (!folder) return false;
  const std::shared_ptr<outlook::Folder>& current = Quillset::Data().gTemplateFolder;
  const std::string storeId =
      current ? current->StoreID() : settings::Get(settings::LastFolderStoreid);
  return !storeId.empty() && folder->StoreID() == storeId;
}

bool TheAddinsNamespace(const std::shared_ptr<outlook::Namespace>& ns) {
  if (!ns) return false;
  if (ns == Quillset::Data().gNameSpace) return true;
  const std::shared_ptr<outlook::Application>& outlookApp = shell::Data().gOutlookApp;
  return outlookApp && ns == outlookApp->GetNamespace("MAPI");
}

bool HasRecipients(const std::shared_ptr<redemption::SafeMailItem>& item) {
  return item && item->Recipients()->Count() > 0;
}

}  // namespace

void Connect::WordEditorVariablesGet(std::shared_ptr<outlook::Folder>& NSFolder,
                                     std::shared_ptr<outlook::Namespace>& ns,
                                     std::shared_ptr<outlook::Application>& olApp) {
  vb::PassOver([&] {
    if (!NSFolder) NSFolder = Quillset::Data().gTemplateFolder;
  });
  vb::PassOver([&] { ns = Quillset::Data().gNameSpace; });
  vb::PassOver([&] { olApp = shell::Data().gOutlookApp; });
}

void Connect::WordEditorVariablesSet(std::shared_ptr<outlook::Folder>& NSFolder,
                                     std::shared_ptr<outlook::Namespace>& ns,
                                     std::shared_ptr<outlook::Application>& /*olApp*/) {
  // Whoever creates the class can call this: an empty or foreign object would leave the add-in
  // without its folder or its Outlook until Outlook restarts, so those are not taken.
  vb::PassOver([&] {
    if (SameStoreAsTheTemplates(NSFolder)) Quillset::Data().gTemplateFolder = NSFolder;
  });
  vb::PassOver([&] {
    if (TheAddinsNamespace(ns)) Quillset::Data().gNameSpace = ns;
  });
  // Outlook is taken back only as the very object the add-in holds, which needs no assignment:
  // `olApp` never replaces or empties it.
}

void Connect::CopyRangeToClipBoard(const std::string& strEntryID, const std::string& strStoreID,
                                   const std::shared_ptr<redemption::SafeMailItem>& sSelItem,
                                   vb::Integer intAction, const std::string& strRecipient,
                                   const std::shared_ptr<redemption::SafeMailItem>& sRitem) {
  std::shared_ptr<redemption::SafeInspector> safeInspector;
  try {
    basError::TraceCall("CopyRangeToClipBoard", 0);
    win::CurrentMachine().Clipboard().Clear();
    MakeSureOfOutlookAndNamespace();
    const std::shared_ptr<outlook::Item> templateItem =
        Quillset::Data().gNameSpace->GetItemFromID(strEntryID, strStoreID);
    if (!templateItem) vb::Raise(vb::kObjectNotSet);
    RefuseAllButTemplates(*templateItem);
    const auto safeItem = shell::CreateObjectAs<redemption::SafeMailItem>(redemption::kSafeMailItem);
    safeItem->SetItem(templateItem);
    safeInspector = shell::CreateObjectAs<redemption::SafeInspector>(redemption::kSafeInspector);
    // The template's own window, never displayed.
    safeInspector->SetItem(safeItem->GetInspector());
    const std::shared_ptr<word::Document> document = AsWordDocument(safeInspector->WordEditor());
    std::string text = document->Content()->Text();

    if (sSelItem) {
      const bool dateOnly = true;
      const bool namesToo = false;
      if (strRecipient == "Recipient") {
        basGlobals::ReplaceTemplateTag(text, sSelItem, "Recipient", namesToo);
      } else if (intAction == 3 && HasRecipients(sRitem)) {
        basGlobals::ReplaceTemplateTag(text, sRitem, "Recipient", namesToo);
      } else if (intAction == 3) {
        basGlobals::ReplaceTemplateTag(text, sSelItem, "", dateOnly);
      } else {
        basGlobals::ReplaceTemplateTag(text, sSelItem, "", namesToo, sRitem);
      }
    }

    const std::shared_ptr<word::Range> range = document->Content();
    range->SetText(text);
    range->Select();
    range->Copy();
  } catch (...) {
    // Word's window may have the foreground: the box goes through MessageBox4Word.
    const vb::Error error = vb::CurrentError();
    basWordMail::MessageBox4Word(
        "Error " + std::to_string(error.Number()) + ": " + error.Description(), vb::vbCritical,
        "CopyRangeToClipBoard - " + shell::AppTitle());
  }
  // The text went into the template's window only to be copied: the template stays as it was.
  if (safeInspector) {
    vb::PassOver([&] {
      if (const auto window = safeInspector->Item()) window->Close(outlook::olDiscard);
    });
  }
}

void Connect::DisplayTemplateSaveMsg() {
  const std::shared_ptr<frmMsgTmplsSave> window = TemplateSaveHintWindow();
  window->Load();
  window->Show(forms::vbModal);
}
