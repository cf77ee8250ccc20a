/*
 * Fills a sub-folder combo box from one folder's direct sub-folders. Only sub-folders holding mail
 * or posts are kept, each as a padded name-and-id entry. The entry chosen last is then selected
 * again, or the empty first entry when it is not found.
 */
#include "engine/sub_folder_list.h"

#include "engine/list_entries.h"
#include "platform/outlook/constants.h"
#include "platform/vb/text.h"
#include "shell/settings_catalogue.h"

namespace Quillset {

void LoadSubFolders(const std::shared_ptr<outlook::Folder>& folder, forms::ComboBox& comboBox) {
  comboBox.Clear();
  // The empty entry at index 0 is the selection that remains when the last used sub-folder is no
  // longer listed.
  comboBox.AddItem("");

  const std::shared_ptr<outlook::Folders> subFolders = folder->Folders();
  const vb::Long count = subFolders->Count();
  for (vb::Long index = 1; index <= count; ++index) {
    const std::shared_ptr<outlook::Folder> subFolder = subFolders->Item(index);
    const outlook::OlItemType type = subFolder->DefaultItemType();
    if (type == outlook::olMailItem || type == outlook::olPostItem) {
      comboBox.AddItem(PadListEntry(subFolder->Name(), subFolder->EntryID()));
    }
  }

  // The setting holds the trimmed whole entry (id included) that was chosen last.
  const std::string lastSubFolder = vb::Trim(settings::Get(settings::LastSubFolderName));
  for (int index = 0; index < comboBox.ListCount(); ++index) {
    // Both sides are trimmed, because the setting holds the padded entry in trimmed form; the
    // first equal entry wins.
    if (vb::Trim(comboBox.List(index)) == lastSubFolder) {
      comboBox.SetListIndex(index);
      return;
    }
  }
  comboBox.SetListIndex(0);
}

}  // namespace Quillset
