/*
 * Runs the folder step. It opens the private templates folder and, when sharing is on, the shared
 * one from the ids in the settings. It then runs VerifyFolders, sets gTemplateFolder, rescans
 * behind the modal progress window, makes sure the storage folders exist and saves the category
 * recordsets to their cache files. Until the shared folder has been looked up, any raised error
 * ends the step silently; after that, runStep passes over each failing step so the next one is
 * still tried. A scan that did not finish stops the step before the caches are written.
 */
#include "engine/template_folder_step.h"

#include <functional>

#include "engine/category_cache_files.h"
#include "engine/quillset_state.h"
#include "engine/sharing_switch.h"
#include "engine/storage_folders.h"
#include "engine/template_folders.h"
#include "engine/template_lists.h"
#include "platform/forms/constants.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "shell/settings_catalogue.h"
#include "shell/shell_globals.h"
#include "windows/frmProgress.h"

namespace Quillset {

namespace {

std::shared_ptr<outlook::Folder> OpenFolder(const std::string& entryId,
                                            const std::string& storeId) {
  auto folder = Data().gNameSpace->GetFolderFromID(entryId, storeId);
  // A GetFolderFromID call that returns nothing is turned into a raised error, so the caller's
  // catch handles it.
  if (!folder) vb::Raise(vb::kObjectNotSet);
  return folder;
}

void ScanBehindProgressWindow(int scope, const std::shared_ptr<outlook::Folder>& sharedFolder) {
  // Held while shown: the scan releases the shared instance before the show returns.
  const auto progress = ProgressWindow();
  // Only the folders of the given scope are handed over; scope 1, for example, sets objFolder
  // alone.
  if (scope == 0 || scope == 1) progress->objFolder = Data().gTemplateFolder;
  if (scope == 0 || scope == 2) progress->objSharedFldr = sharedFolder;
  // The window is modal, so this returns only after the window closes.
  progress->Show(forms::vbModal);
}

}  // namespace

void LoadTemplateFolders(int scope, std::shared_ptr<outlook::Folder>& privateFolder,
                         std::shared_ptr<outlook::Folder>& sharedFolder) {
  // Once the shared folder was looked up by its ids, every later step is attempted on its own.
  bool passOverFailures = false;
  try {
    State& lists = Data();
    // Both template lists are cleared up front, before any folder is opened, even if the step ends
    // early.
    lists.rsPrivateTemplates = nullptr;
    lists.rsSharedTemplates = nullptr;

    const auto& application = shell::Data().gOutlookApp;
    if (!application) vb::Raise(vb::kObjectNotSet);
    Data().gNameSpace = application->GetNamespace("MAPI");
    if (!Data().gNameSpace) vb::Raise(vb::kObjectNotSet);
    const std::string privateStoreId = settings::Get(settings::LastFolderStoreid);
    const std::string privateEntryId = settings::Get(settings::LastFolderEntryid);
    const std::string sharedEntryId = settings::Get(settings::SharedFolderEntryid);
    const std::string sharedStoreId = settings::Get(settings::SharedFolderStoreid);

    privateFolder = OpenFolder(privateEntryId, privateStoreId);

    if (basGlobals::SharingEnabled()) {
      if (!sharedEntryId.empty() && !sharedStoreId.empty()) {
        passOverFailures = true;
        sharedFolder = nullptr;
        // sharedFolder is reset first, so a failed lookup leaves it empty instead of holding an
        // earlier folder.
        vb::PassOver([&] { sharedFolder = OpenFolder(sharedEntryId, sharedStoreId); });
      } else {
        sharedFolder = nullptr;
      }
    }
  } catch (const vb::Error&) {
    return;
  }

  // True when the step finished.
  const auto runStep = [&](const std::function<void()>& step) {
    // PassOver reports whether the step finished, and the scan's early return depends on that
    // result.
    if (passOverFailures) return vb::PassOver(step);
    step();
    return true;
  };
  try {
    // A verification that fails while failures are passed over counts as passed.
    bool verified = true;
    runStep([&] { verified = VerifyFolders(privateFolder, sharedFolder); });
    if (!verified) return;
    runStep([&] { Data().gTemplateFolder = privateFolder; });
    // A scan that failed leaves half-built lists: writing them would replace good caches.
    if (!runStep([&] { ScanBehindProgressWindow(scope, sharedFolder); })) return;
    runStep([] {
      // The storage folders are created only when they are missing, before either cache file is
      // saved.
      if (!basGlobals::StorageFoldersExist()) basGlobals::qolmCreateStorageFolders();
    });
    runStep([] {
      const auto& categories = Data().rsPrivateCategories;
      if (categories) {
        basGlobals::SaveRSToFile(categories, CategoryCachePath(kPrivateCategoriesFile));
      }
    });
    runStep([] {
      const auto& categories = Data().rsSharedCategories;
      // The shared cache is written only while sharing is on and a shared recordset exists.
      if (basGlobals::SharingEnabled() && categories) {
        basGlobals::SaveRSToFile(categories, CategoryCachePath(kSharedCategoriesFile));
      }
    });
  } catch (const vb::Error&) {
    return;
  }
}

}  // namespace Quillset
