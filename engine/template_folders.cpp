#include "engine/template_folders.h"

#include "engine/quillset_state.h"
#include "engine/sharing_switch.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "shell/basOutlook.h"
#include "shell/create_object.h"
#include "shell/settings_catalogue.h"
#include "shell/shell_globals.h"

namespace Quillset {

namespace {

// Where the private option must win: the shared one cannot be used.
void OnlyPrivate(forms::OptionButton& privateOption, forms::OptionButton& sharedOption) {
  privateOption.SetValue(true);
  sharedOption.SetEnabled(false);
}

// Stores the folder's path text under the key when it changed. An empty text means the folder
// could not be read just now: the stored one stays rather than the user's choice being erased.
void RememberPath(std::string_view key, const std::shared_ptr<outlook::Folder>& folder) {
  const std::string path = basOutlook::GetFolderPath(folder);
  if (!path.empty() && path != settings::Get(key)) settings::Save(key, path);
}

void WarnSharedFolderMissing() {
  const std::string title = shell::AppTitle();
  const std::string text = std::string("Unable to locate your SHARED templates folder.") +
                           vb::vbCrLf + vb::vbCrLf +
                           "The most likely reason for this are:" + vb::vbCrLf +
                           "1. You are currently not connected to your network or" + vb::vbCrLf +
                           "2. The shared templates folder has been deleted or moved" + vb::vbCrLf +
                           vb::vbCrLf + "Please go to Inbox > Tessaly menu > " + title +
                           " > Settings and select your Shared templates folder.";
  vb::MsgBox(text, vb::vbExclamation | vb::vbOKOnly,
             "Shared Templates Folder Not Found - " + title);
}

}  // namespace

bool OpenLastTemplateFolder() {
  return OpenTemplateFolder(settings::Get(settings::LastFolderEntryid),
                            settings::Get(settings::LastFolderStoreid),
                            settings::Get(settings::LastFolderName));
}

bool OpenTemplateFolder(const std::string& entryId, const std::string& storeId,
                        const std::string& pathText) {
  State& data = Data();
  const auto& application = shell::Data().gOutlookApp;
  if (!application) vb::Raise(vb::kObjectNotSet);
  data.gNameSpace = application->GetNamespace("MAPI");
  if (!data.gNameSpace) vb::Raise(vb::kObjectNotSet);

  std::shared_ptr<outlook::Folder> folder;
  vb::PassOver([&] { folder = data.gNameSpace->GetFolderFromID(entryId, storeId); });
  if (!folder) return false;

  // The ids survive a rename or a move; the path text tells them apart.
  if (basOutlook::GetFolderPath(folder) == pathText) {
    data.gTemplateFolder = folder;
    return true;
  }
  data.gTemplateFolder = nullptr;
  return false;
}

std::string LoadSubject(const std::shared_ptr<outlook::Item>& item) {
  std::shared_ptr<redemption::SafeMailItem> safeItem;
  try {
    safeItem = shell::CreateObjectAs<redemption::SafeMailItem>(redemption::kSafeMailItem);
    safeItem->SetItem(item);
  } catch (const vb::Error& error) {
    vb::ReportError(error, "Quillset.LoadSubject", shell::AppTitle());
    return {};
  }
  std::string subject;
  vb::PassOver([&] { subject = safeItem->Subject(); });
  return subject;
}

void SetPrivateSharedOptions(forms::OptionButton& privateOption, forms::OptionButton& sharedOption,
                             const std::shared_ptr<outlook::Item>& item) {
  try {
    if (!basGlobals::SharingEnabled()) {
      OnlyPrivate(privateOption, sharedOption);
      return;
    }
    if (vb::CInt(settings::Get(settings::SaveTemplateDefault,
                               settings::kSaveTemplateDefaultDefault)) == 2) {
      sharedOption.SetValue(true);
    } else {
      privateOption.SetValue(true);
    }

    // An item already in one of the template folders keeps its folder, whatever the default.
    if (!item) vb::Raise(vb::kObjectNotSet);
    const auto folder = item->Parent();
    if (!folder) vb::Raise(vb::kObjectNotSet);
    const std::string folderId = folder->EntryID();
    if (settings::Get(settings::LastFolderEntryid) == folderId) privateOption.SetValue(true);
    if (settings::Get(settings::SharedFolderEntryid) == folderId) sharedOption.SetValue(true);

    if (vb::Trim(settings::Get(settings::SharedFolderEntryid)).empty()) {
      OnlyPrivate(privateOption, sharedOption);
    }
  } catch (const vb::Error& error) {
    vb::ReportError(error, "Quillset.SetPrivateSharedOptions", shell::AppTitle());
  }
}

bool VerifyFolders(std::shared_ptr<outlook::Folder>& privateFolder,
                   std::shared_ptr<outlook::Folder>& sharedFolder) {
  try {
    // A missing private folder is the start-up check's business, not reported here.
    if (privateFolder) RememberPath(settings::LastFolderName, privateFolder);

    if (!basGlobals::SharingEnabled()) return true;
    if (settings::Get(settings::SharedFolderEntryid).empty()) return true;

    if (sharedFolder) {
      RememberPath(settings::SharedTemplFldrPath, sharedFolder);
    } else {
      // Most often the network is away: the stored path stays for when it is back.
      WarnSharedFolderMissing();
    }
  } catch (const vb::Error& error) {
    vb::ReportError(error, "Quillset.VerifyFolders", shell::AppTitle());
  }
  return true;
}

}  // namespace Quillset
