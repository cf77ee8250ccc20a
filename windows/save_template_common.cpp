/*
 * Holds what both save windows share. It gives each scope's cache path and reads that cache into a
 * fresh category list. A list that cannot be read is opened empty with one text field. It also
 * resolves the chosen option's templates folder through the add-in's folder opener and then
 * restores the add-in-wide folder. Last come the message texts both windows show.
 */
#include "windows/save_template_common.h"

#include "engine/category_cache_files.h"
#include "engine/template_folders.h"
#include "engine/template_lists.h"
#include "platform/vb/failure.h"
#include "platform/vb/text.h"
#include "shell/create_object.h"
#include "shell/settings_catalogue.h"
#include "shell/shell_globals.h"
#include "windows/pass_over.h"

namespace save_template {

namespace {

constexpr char kRecordsetProgId[] = "ADODB.Recordset";
constexpr int kCategoryFieldSize = 1000;

const std::string kParagraph = std::string(vb::vbCrLf) + vb::vbCrLf;

}  // namespace

std::string CachePathOf(bool privateScope) {
  return Quillset::CategoryCachePath(privateScope ? Quillset::kPrivateCategoriesFile
                                                  : Quillset::kSharedCategoriesFile);
}

void OpenEmptyWhenUnread(const std::shared_ptr<ado::Recordset>& list) {
  // Reading the record count succeeds only on an open list, so success means the cache was read.
  if (vb::PassOver([&] { list->RecordCount(); })) return;
  // A failure here is passed over too, leaving the list unopened.
  vb::PassOver([&] {
    list->Fields().Append(Quillset::kCategoryField, ado::adVarChar, kCategoryFieldSize);
    list->Open();
  });
}

std::shared_ptr<ado::Recordset> ReadCategoryCache(bool privateScope) {
  auto list = shell::CreateObjectAs<ado::Recordset>(kRecordsetProgId);
  // A load failure is not reported here; the check that follows decides whether the list is opened
  // empty.
  windows::PassOver([&] { basGlobals::LoadRSFromFile(list, CachePathOf(privateScope)); });
  OpenEmptyWhenUnread(list);
  return list;
}

std::shared_ptr<outlook::Folder> OptionFolder(bool privateChosen, bool sharedChosen) {
  std::string entryId, storeId, pathText;
  if (privateChosen) {
    entryId = settings::Get(settings::LastFolderEntryid);
    storeId = settings::Get(settings::LastFolderStoreid);
    pathText = settings::Get(settings::LastFolderName);
  } else if (sharedChosen) {
    entryId = settings::Get(settings::SharedFolderEntryid);
    storeId = settings::Get(settings::SharedFolderStoreid);
    pathText = settings::Get(settings::SharedTemplFldrPath);
  }
  bool found = false;
  std::shared_ptr<outlook::Folder> folder;
  KeepingAddinTemplateFolder([&] {
    found = Quillset::OpenTemplateFolder(entryId, storeId, pathText);
    // The opener leaves its answer in the add-in-wide folder, so it is read inside the step before
    // that folder is put back.
    folder = Quillset::Data().gTemplateFolder;
  });
  // When the opener reports failure the answer is nothing, whatever folder it left behind.
  return found ? folder : nullptr;
}

std::string FolderNotFoundText() {
  return "The folder in which Scribbet templates were stored can not be found." + kParagraph +
         "Go to Inbox - Tessaly menu - " + shell::AppTitle() +
         " - Click Settings... to choose a location for the templates.";
}

std::string NotSavedText(const std::string& folderName) {
  return "This template could not be saved to '" + folderName + "' folder." + kParagraph +
         "The most likely reason for this is that you do not have permission to save to the "
         "selected folder." +
         kParagraph + "Please select another folder to save to from the settings screen.";
}

std::string DuplicateQuestionText(const std::string& subject) {
  return "The Subject (" + subject + ") is already used for another template." + kParagraph +
         "Do you want to use this name again?" + kParagraph +
         "Click Yes to save the template with the same name." + vb::vbCrLf +
         "Click No to go back and change the template name.";
}

}  // namespace save_template
