// The stand-in's main windows. What a person does in one (open it, select items, switch
// folders, close it) is the stand-in's side of these classes.
#pragma once

#include <memory>
#include <vector>

#include "platform/forms/top_level_window.h"
#include "platform/office/memory/command_bars.h"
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
  // The window's bars share their button clicks with the other windows' through `clicks`.
  Explorer(std::weak_ptr<ExplorerList> windows, std::shared_ptr<outlook::Folder> folder,
           std::shared_ptr<office::memory::SharedClicks> clicks);

  // What is selected now; a later selection does not change it.
  std::shared_ptr<outlook::Selection> Selection() const override;
  std::shared_ptr<outlook::Folder> CurrentFolder() const override;
  // Shows the folder, with nothing selected, unless a BeforeFolderSwitch handler cancels.
  void SetCurrentFolder(const std::shared_ptr<outlook::Folder>& folder) override;
  std::shared_ptr<office::CommandBars> CommandBars() const override;
  // Makes it the active explorer, in front.
  void Display() override;
  com::Event<>& CloseEvent() override { return closeEvent_; }
  com::Event<std::shared_ptr<outlook::Folder>, bool&>& BeforeFolderSwitch() override {
    return beforeFolderSwitch_;
  }

  // The stand-in's side.
  FaultTable& Faults() { return faults_; }
  void Select(std::vector<std::shared_ptr<outlook::Item>> items) { selection_ = std::move(items); }
  // Makes it the active explorer.
  void Activate();
  // Raises Close, then the window goes with its temporary bars and controls.
  void Close();
  std::shared_ptr<office::memory::BarList> Bars() const { return bars_; }

  // forms::TopLevelWindow: "Inbox - Microsoft Outlook".
  std::string Title() const override;
  void DeliverKey(const forms::Key& /*key*/) override {}

 private:
  std::weak_ptr<ExplorerList> windows_;
  std::shared_ptr<outlook::Folder> folder_;
  std::vector<std::shared_ptr<outlook::Item>> selection_;
  std::shared_ptr<office::memory::BarList> bars_;
  com::Event<> closeEvent_;
  com::Event<std::shared_ptr<outlook::Folder>, bool&> beforeFolderSwitch_;
  FaultTable faults_;
};

class ExplorerList : public outlook::Explorers, public std::enable_shared_from_this<ExplorerList> {
 public:
  // The windows' bars share their button clicks through `clicks` (the application's).
  explicit ExplorerList(std::shared_ptr<office::memory::SharedClicks> clicks =
                            std::make_shared<office::memory::SharedClicks>())
      : clicks_(std::move(clicks)) {}

  vb::Long Count() const override { return vb::LongFromSize(explorers_.size()); }
  std::shared_ptr<outlook::Explorer> Item(vb::Long index) const override;
  com::Event<std::shared_ptr<outlook::Explorer>>& NewExplorer() override { return newExplorer_; }
  // The stand-in's side: a window is on the screen (its ribbon loads now).
  com::Event<std::shared_ptr<Explorer>>& Opened() { return opened_; }

  // The stand-in's side: opens a window on the folder, which becomes the active one, after
  // NewExplorer has fired.
  std::shared_ptr<Explorer> Open(std::shared_ptr<outlook::Folder> folder);
  // The most recently opened or activated window still open, or nothing.
  std::shared_ptr<Explorer> Active() const { return active_.lock(); }
  void MakeActive(const std::shared_ptr<Explorer>& explorer) { active_ = explorer; }
  void Remove(const Explorer& explorer);

 private:
  std::shared_ptr<office::memory::SharedClicks> clicks_;
  std::vector<std::shared_ptr<Explorer>> explorers_;
  std::weak_ptr<Explorer> active_;
  com::Event<std::shared_ptr<outlook::Explorer>> newExplorer_;
  com::Event<std::shared_ptr<Explorer>> opened_;
};

}  // namespace outlook::memory
