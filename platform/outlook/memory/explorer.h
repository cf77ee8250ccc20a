// The stand-in's main windows. What a person does in one (open it, select items, switch
// folders, close it) is the stand-in's side of these classes.
#pragma once

#include <memory>
#include <vector>

#include "platform/forms/top_level_window.h"
#include "platform/outlook/explorer.h"
#include "platform/outlook/memory/fault_table.h"
#include "platform/vb/numbers.h"

namespace outlook::memory {

class ExplorerList;

class SelectionList : public outlook::Selection {
 public:
  explicit SelectionList(std::vector<std::shared_ptr<outlook::Item>> items)
      : items_(std::move(items)) {}

  vb::Long Count() const override { return vb::LongFromSize(items_.size()); }
  std::shared_ptr<outlook::Item> Item(vb::Long index) const override;

 private:
  std::vector<std::shared_ptr<outlook::Item>> items_;
};

// A main window is also a window of the desktop; keys typed into it do nothing here.
class Explorer : public outlook::Explorer,
                 public forms::TopLevelWindow,
                 public std::enable_shared_from_this<Explorer> {
 public:
  Explorer(std::weak_ptr<ExplorerList> windows, std::shared_ptr<outlook::Folder> folder)
      : windows_(std::move(windows)), folder_(std::move(folder)) {}

  // What is selected now; a later selection does not change it.
  std::shared_ptr<outlook::Selection> Selection() const override;
  std::shared_ptr<outlook::Folder> CurrentFolder() const override;
  // Shows the folder, with nothing selected.
  void SetCurrentFolder(const std::shared_ptr<outlook::Folder>& folder) override;

  // The stand-in's side.
  FaultTable& Faults() { return faults_; }
  void Select(std::vector<std::shared_ptr<outlook::Item>> items) { selection_ = std::move(items); }
  // Makes it the active explorer.
  void Activate();
  void Close();

  // forms::TopLevelWindow: "Inbox - Microsoft Outlook".
  std::string Title() const override;
  void DeliverKey(const forms::Key& /*key*/) override {}

 private:
  std::weak_ptr<ExplorerList> windows_;
  std::shared_ptr<outlook::Folder> folder_;
  std::vector<std::shared_ptr<outlook::Item>> selection_;
  FaultTable faults_;
};

class ExplorerList : public outlook::Explorers, public std::enable_shared_from_this<ExplorerList> {
 public:
  vb::Long Count() const override { return vb::LongFromSize(explorers_.size()); }
  std::shared_ptr<outlook::Explorer> Item(vb::Long index) const override;
  com::Event<std::shared_ptr<outlook::Explorer>>& NewExplorer() override { return newExplorer_; }

  // The stand-in's side: opens a window on the folder, which becomes the active one, after
  // NewExplorer has fired.
  std::shared_ptr<Explorer> Open(std::shared_ptr<outlook::Folder> folder);
  // The most recently opened or activated window still open, or nothing.
  std::shared_ptr<Explorer> Active() const { return active_.lock(); }
  void MakeActive(const std::shared_ptr<Explorer>& explorer) { active_ = explorer; }
  void Remove(const Explorer& explorer);

 private:
  std::vector<std::shared_ptr<Explorer>> explorers_;
  std::weak_ptr<Explorer> active_;
  com::Event<std::shared_ptr<outlook::Explorer>> newExplorer_;
};

}  // namespace outlook::memory
