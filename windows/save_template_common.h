// What the two save windows (frmSaveTemplate and frmSaveSelTemplate) share: the category cache
// of a scope read into a fresh list, the templates folder of the chosen option opened without
// touching the add-in-wide one, and the texts they show the person alike.
#pragma once

#include <memory>
#include <string>

#include "engine/quillset_state.h"
#include "platform/ado/recordset.h"
#include "platform/outlook/folder.h"

namespace save_template {

// Where the category cache of the private (else the shared) templates folder lives.
std::string CachePathOf(bool privateScope);

// A list that could not be read from its cache is opened empty, so that the combo and the
// category updates still have a list to work on.
void OpenEmptyWhenUnread(const std::shared_ptr<ado::Recordset>& list);

// A fresh list read from the scope's cache, opened empty when the cache cannot be read. A list
// once opened cannot be opened again from another file, hence a fresh one each time.
std::shared_ptr<ado::Recordset> ReadCategoryCache(bool privateScope);

// Runs a folder step that leaves its answer in the add-in-wide templates folder, which the
// template window and the insert commands rely on, and puts that folder back afterwards.
template <class Step>
void KeepingAddinTemplateFolder(Step&& step) {
  auto& addinFolder = Quillset::Data().gTemplateFolder;
  const auto previous = addinFolder;
  try {
    step();
  } catch (...) {
    addinFolder = previous;
    throw;
  }
  addinFolder = previous;
}

// The templates folder of the chosen option from the settings (private, shared, or with
// neither chosen empty ids), or nothing when it cannot be found or its path text changed. The
// add-in-wide templates folder is left as it was.
std::shared_ptr<outlook::Folder> OptionFolder(bool privateChosen, bool sharedChosen);

// The message texts both windows show.
std::string FolderNotFoundText();
std::string NotSavedText(const std::string& folderName);
// The duplicate question for a subject (trimmed by the caller).
std::string DuplicateQuestionText(const std::string& subject);

}  // namespace save_template
