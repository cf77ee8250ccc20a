/*
 * Main windows and the list that opens them. ExplorerList owns each Explorer and keeps only a weak
 * pointer to the active one, and each Explorer keeps a weak pointer back to its list, so neither
 * keeps the other alive. Open adds a window, makes it active, then raises NewExplorer and later
 * Opened. Close raises the window's Close event, takes it out of the list, drops its temporary
 * bars and hides it. Each object-model member first checks the window's fault table.
 */
#include "platform/outlook/memory/explorer.h"

#include <algorithm>

#include "platform/forms/desktop.h"
#include "platform/office/memory/outlook_bars.h"
#include "platform/outlook/errors.h"
#include "platform/outlook/folder.h"
#include "platform/transcript/transcript.h"
#include "platform/vb/error.h"

namespace outlook::memory {

namespace {

// With no folder the caption is empty, so the transcript line still forms, e.g. "closed explorer
// ".
std::string Caption(const std::shared_ptr<outlook::Folder>& folder) {
  return folder ? folder->Name() : std::string();
}

}  // namespace

std::shared_ptr<outlook::Item> SelectionList::Item(vb::Long index) const {
  CheckIndex(index, Count());
  return items_[static_cast<std::size_t>(index - 1)];
}

Explorer::Explorer(std::weak_ptr<ExplorerList> windows, std::shared_ptr<outlook::Folder> folder,
                   std::shared_ptr<office::memory::SharedClicks> clicks)
    : windows_(std::move(windows)),
      folder_(std::move(folder)),
      bars_(office::memory::ExplorerBars(std::move(clicks))) {}

std::shared_ptr<outlook::Selection> Explorer::Selection() const {
  faults_.Check("Selection");
  // The vector is copied into the new list, so a later Select or folder switch leaves the returned
  // selection as it was.
  return std::make_shared<SelectionList>(selection_);
}

std::shared_ptr<outlook::Folder> Explorer::CurrentFolder() const {
  faults_.Check("CurrentFolder");
  return folder_;
}

void Explorer::SetCurrentFolder(const std::shared_ptr<outlook::Folder>& folder) {
  faults_.Check("CurrentFolder");
  // A handler cancels by setting the flag through its bool&; then neither the folder nor the
  // selection changes.
  bool cancel = false;
  beforeFolderSwitch_.Raise(folder, cancel);
  if (cancel) return;
  folder_ = folder;
  selection_.clear();
}

std::shared_ptr<office::CommandBars> Explorer::CommandBars() const {
  faults_.Check("CommandBars");
  return bars_;
}

void Explorer::Display() {
  faults_.Check("Display");
  Activate();
}

void Explorer::Activate() {
  if (const auto windows = windows_.lock()) windows->MakeActive(shared_from_this());
  forms::TheDesktop().BringToFront(*this);
}

std::string Explorer::Title() const {
  std::string name;
  try {
    name = folder_ ? folder_->Name() : "";
  } catch (const vb::Error&) {
    // an unreadable folder leaves the title without its name
  }
  return name + " - Microsoft Outlook";
}

void Explorer::Close() {
  const auto self = shared_from_this();  // the list may hold the last other reference
  closeEvent_.Raise();
  if (const auto windows = windows_.lock()) windows->Remove(*this);
  bars_->DiscardTemporary();
  forms::TheDesktop().WindowHidden(*this);
  transcript::Record("window", "closed explorer " + Caption(folder_));
}

std::shared_ptr<outlook::Explorer> ExplorerList::Item(vb::Long index) const {
  CheckIndex(index, Count());
  return explorers_[static_cast<std::size_t>(index - 1)];
}

std::shared_ptr<Explorer> ExplorerList::Open(std::shared_ptr<outlook::Folder> folder) {
  // weak_from_this is empty where the list is not owned by a shared_ptr, and such windows cannot
  // reach the list. The window is already active when NewExplorer fires.
  auto explorer = std::make_shared<Explorer>(weak_from_this(), std::move(folder), clicks_);
  explorers_.push_back(explorer);
  active_ = explorer;
  newExplorer_.Raise(explorer);
  transcript::Record("window", "shown explorer " + Caption(explorer->CurrentFolder()));
  forms::TheDesktop().WindowShown(*explorer);
  opened_.Raise(explorer);
  return explorer;
}

void ExplorerList::Remove(const Explorer& explorer) {
  std::erase_if(explorers_, [&](const auto& each) { return each.get() == &explorer; });
  // Where the closed window was active, or the active one is already gone, the last window left
  // takes over: closing active B of A, B, C leaves C active.
  if (active_.expired() || active_.lock().get() == &explorer) {
    active_.reset();
    if (!explorers_.empty()) active_ = explorers_.back();
  }
}

}  // namespace outlook::memory
