/*
 * Checks Quillset::LoadSubFolders, which fills a combo box with the direct mail and post
 * sub-folders of a chosen folder, each a padded entry made by PadListEntry from the name and entry
 * id. The list starts with an empty entry. The entry whose trimmed text matches the saved last
 * sub-folder setting is selected; if none matches, the empty entry is selected.
 */
#include "engine/sub_folder_list.h"

#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "engine/list_entries.h"
#include "error_number.h"
#include "platform/forms/forms.h"
#include "platform/vb/error.h"
#include "platform/vb/text.h"
#include "shell/settings_catalogue.h"

namespace {

using test_support::ErrorNumberOf;

class SubFolderListForm : public forms::Form {
 public:
  SubFolderListForm() { forms::Designing design(*this); }
  forms::ComboBox cmbSubFolder{*this, "cmbSubFolder"};
};

// Templates has a mail and a post sub-folder that are listed and an appointment sub-folder that is
// not. The folder nested under Quotes checks that only one level is read.
class SubFolderListTest : public addin_test::AddinTest {
 protected:
  SubFolderListTest() {
    picked = outlook.AddFolder(mailbox->RootFolder(), "Templates");
    quotes = outlook.AddFolder(picked, "Quotes");
    outlook.AddFolder(picked, "Meetings", outlook::olAppointmentItem);
    notices = outlook.AddFolder(picked, "Notices", outlook::olPostItem);
    outlook.AddFolder(quotes, "Old quotes");  // not a direct sub-folder
  }

  // Reads every entry of the combo box, in list order, for comparison.
  std::vector<std::string> Entries() {
    std::vector<std::string> entries;
    for (int index = 0; index < form.cmbSubFolder.ListCount(); ++index) {
      entries.push_back(form.cmbSubFolder.List(index));
    }
    return entries;
  }

  SubFolderListForm form;
  std::shared_ptr<outlook::memory::Folder> picked;
  std::shared_ptr<outlook::memory::Folder> quotes;
  std::shared_ptr<outlook::memory::Folder> notices;
};

TEST_F(SubFolderListTest, ListsTheMailAndPostSubFoldersAfterAnEmptyEntry) {
  // An entry left from an earlier load must be cleared before the list is filled.
  form.cmbSubFolder.AddItem("left from before");
  Quillset::LoadSubFolders(picked, form.cmbSubFolder);

  EXPECT_EQ(Entries(),
            (std::vector<std::string>{"", Quillset::PadListEntry("Quotes", quotes->EntryID()),
                                      Quillset::PadListEntry("Notices", notices->EntryID())}));
  // Index 0 is the empty entry, chosen when no last sub-folder is saved.
  EXPECT_EQ(form.cmbSubFolder.ListIndex(), 0);
}

TEST_F(SubFolderListTest, SelectsTheSubFolderUsedLast) {
  const std::string entry = Quillset::PadListEntry("Notices", notices->EntryID());
  // The setting holds the trimmed entry, so matching it selects Notices, at index 2 after the
  // empty entry and Quotes.
  settings::Save(settings::LastSubFolderName, vb::Trim(entry));
  Quillset::LoadSubFolders(picked, form.cmbSubFolder);
  EXPECT_EQ(form.cmbSubFolder.ListIndex(), 2);

  // The whole entry counts, its id included: a folder of that name made anew is not it.
  settings::Save(settings::LastSubFolderName, "Notices");
  Quillset::LoadSubFolders(picked, form.cmbSubFolder);
  EXPECT_EQ(form.cmbSubFolder.ListIndex(), 0);
}

TEST_F(SubFolderListTest, ASubFolderThatCannotBeReadFailsToTheCaller) {
  // A failure while reading a sub-folder's name reaches the caller with its own error number.
  quotes->Faults().Inject("Name", 4096);
  EXPECT_EQ(ErrorNumberOf([&] { Quillset::LoadSubFolders(picked, form.cmbSubFolder); }), 4096);
}

}  // namespace
