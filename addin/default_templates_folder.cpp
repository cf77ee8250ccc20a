// Connect's members that make sure of the default private templates folder and fill a new one
// with the sample templates.
#include <string>
#include <variant>

#include "addin/Connect.h"
#include "engine/quillset_state.h"
#include "engine/template_folders.h"
#include "platform/outlook/item.h"
#include "platform/outlook/namespace.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "resources/sample_templates.h"
#include "shell/basOutlook.h"
#include "shell/create_object.h"
#include "shell/settings_catalogue.h"
#include "shell/shell_globals.h"

namespace {

constexpr const char* kSettingsFolderName = "Corbell Settings";
constexpr const char* kTemplatesFolderName = "Scribbet";

// What late binding does with a reference that holds nothing.
template <class T>
T& Required(const std::shared_ptr<T>& object) {
  if (!object) vb::Raise(vb::kObjectNotSet);
  return *object;
}

std::shared_ptr<outlook::Folder> ParentFolder(const outlook::Folder& folder) {
  const outlook::FolderParent parent = folder.Parent();
  const auto* asFolder = std::get_if<std::shared_ptr<outlook::Folder>>(&parent);
  if (asFolder == nullptr) vb::Raise(vb::kTypeMismatch);
  return *asFolder;
}

// The first direct sub-folder of that exact name (letter case counts); nothing when none.
std::shared_ptr<outlook::Folder> FindSubFolder(const outlook::Folder& parent,
                                               const std::string& name) {
  const std::shared_ptr<outlook::Folders> folders = parent.Folders();
  const vb::Long count = folders->Count();
  for (vb::Long index = 1; index <= count; ++index) {
    std::shared_ptr<outlook::Folder> folder = folders->Item(index);
    if (folder->Name() == name) return folder;
  }
  return nullptr;
}

}  // namespace

void Connect::CreateScribbetFolder() {
  try {
    Quillset::Data().gNameSpace = Required(shell::Data().gOutlookApp).GetNamespace("MAPI");
    if (Quillset::OpenLastTemplateFolder()) return;
    CreateMapiFolder();
  } catch (const vb::Error& error) {
    // One sentence: what failed, whatever it was (a folder that could not be made, a setting
    // that could not be saved), never a guess at the cause run into it.
    vb::MsgBox("Error " + std::to_string(error.Number()) + ": " + error.Description(),
               vb::vbOKOnly, shell::AppTitle());
  }
}

void Connect::CreateMapiFolder() {
  Quillset::State& quillset = Quillset::Data();
  const std::shared_ptr<outlook::Folder> root = ParentFolder(
      Required(Required(quillset.gNameSpace).GetDefaultFolder(outlook::olFolderInbox)));
  std::shared_ptr<outlook::Folder> settingsFolder = FindSubFolder(*root, kSettingsFolderName);

  std::shared_ptr<outlook::Folder> templateFolder;
  if (settingsFolder) {
    // The folders were made before: what fails now is left as it is (a sample missing, say)
    // and the folder is still stored.
    vb::PassOver([&] { templateFolder = FindSubFolder(*settingsFolder, kTemplatesFolderName); });
    if (!templateFolder) {
      vb::PassOver([&] { templateFolder = settingsFolder->Folders()->Add(kTemplatesFolderName); });
      // Without a folder there is nowhere for the samples, nor anything to store.
      if (!templateFolder) return;
      quillset.gTemplateFolder = templateFolder;
      vb::PassOver([&] { ExampleTemplatesCreate(templateFolder); });
    } else {
      quillset.gTemplateFolder = templateFolder;
    }
    vb::PassOver([&] { settings::Save(settings::LastFolderStoreid, templateFolder->StoreID()); });
    vb::PassOver([&] { settings::Save(settings::LastFolderEntryid, templateFolder->EntryID()); });
    vb::PassOver([&] {
      settings::Save(settings::LastFolderName, basOutlook::GetFolderPath(templateFolder));
    });
    return;
  }

  // A first start: any failure ends here and is reported; what was made stays, and the next
  // connection finds it and stores it.
  settingsFolder = root->Folders()->Add(kSettingsFolderName);
  templateFolder = settingsFolder->Folders()->Add(kTemplatesFolderName);
  quillset.gTemplateFolder = templateFolder;
  ExampleTemplatesCreate(templateFolder);
  settings::Save(settings::LastFolderStoreid, templateFolder->StoreID());
  settings::Save(settings::LastFolderEntryid, templateFolder->EntryID());
  settings::Save(settings::LastFolderName, basOutlook::GetFolderPath(templateFolder));
}

void Connect::ExampleTemplatesCreate(const std::shared_ptr<outlook::Folder>& fldTemplate) {
  for (const resources::SampleTemplate& sample : resources::kSampleTemplates) {
    TemplateExample(std::string(sample.body), std::string(sample.subject), fldTemplate);
  }
}

void Connect::TemplateExample(const std::string& strBody, const std::string& strSubject,
                              const std::shared_ptr<outlook::Folder>& fldTemplate) {
  // Checked first: a sample saved with nowhere to go would stay behind in the drafts.
  Required(fldTemplate);
  const std::shared_ptr<outlook::Item> item =
      Required(shell::Data().gOutlookApp).CreateItem(outlook::olMailItem);
  const auto safeItem = shell::CreateObjectAs<redemption::SafeMailItem>(redemption::kSafeMailItem);
  safeItem->SetItem(item);
  safeItem->SetSubject(strSubject);
  safeItem->SetBody(strBody);
  safeItem->Save();
  safeItem->Move(fldTemplate);
}
