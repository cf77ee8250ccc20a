// The stand-in Outlook: the application object with its MAPI session, its windows and the
// user's settings that change how Outlook behaves (its version, Word as the e-mail editor, the
// format of new mail).
#pragma once

#include <memory>
#include <string>

#include "platform/office/memory/command_bars.h"
#include "platform/outlook/application.h"
#include "platform/outlook/memory/fault_table.h"
#include "platform/word/memory/word_program.h"

namespace outlook::memory {

class ExplorerList;
class InspectorList;
class Session;

class Application : public outlook::Application, public std::enable_shared_from_this<Application> {
  struct Key {};

 public:
  // An Outlook with an empty profile (no store) and no window open.
  static std::shared_ptr<Application> Create(std::string version = "14.0.0.4760");
  Application(Key, std::string version);

  std::string Version() const override;
  std::shared_ptr<outlook::Namespace> GetNamespace(const std::string& type) const override;
  std::shared_ptr<outlook::Namespace> Session() const override;
  std::shared_ptr<outlook::Explorers> Explorers() const override;
  std::shared_ptr<outlook::Inspectors> Inspectors() const override;
  std::shared_ptr<outlook::Explorer> ActiveExplorer() const override;
  std::shared_ptr<outlook::Inspector> ActiveInspector() const override;
  // Saved, the item goes into the default store's folder for its kind (drafts for mail).
  std::shared_ptr<outlook::Item> CreateItem(OlItemType type) override;
  // Through the machine's class registry (com::CreateObject).
  std::shared_ptr<com::Object> CreateObject(const std::string& progId) override;
  com::Event<std::shared_ptr<office::CommandBar>, std::shared_ptr<outlook::Selection>>&
  ItemContextMenuDisplay() override {
    return itemContextMenuDisplay_;
  }
  com::Event<std::shared_ptr<outlook::Item>, bool&>& ItemSend() override { return itemSend_; }
  com::Event<>& Startup() override { return startup_; }

  // The stand-in's side.
  FaultTable& Faults() { return faults_; }
  // The version Outlook reports: "9.0.0.2416" (2000, whose items have no BodyFormat),
  // "10.0.0.6515" (2002), "11.0.0.8312" (2003), "12.0.0.6504" (2007), "14.0.0.4760" (2010).
  void SetVersion(std::string version) { version_ = std::move(version); }
  // The number before the first ".", without the injected faults; 0 when there is none.
  int MajorVersion() const;
  // Word as the e-mail editor: every item window's EditorType is then olEditorWord.
  bool WordMail() const { return wordMail_; }
  void SetWordMail(bool wordMail) { wordMail_ = wordMail; }
  // The format new mail and posts start in (the user's choice in Outlook's options).
  OlBodyFormat NewMailFormat() const { return newMailFormat_; }
  void SetNewMailFormat(OlBodyFormat format) { newMailFormat_ = format; }
  // The yields each newly opened item window's editor waits before typed keys reach its item
  // (Editor::SetCommitDelay); 0 at start.
  long EditorCommitDelay() const { return editorCommitDelay_; }
  void SetEditorCommitDelay(long yields) { editorCommitDelay_ = yields; }
  std::shared_ptr<memory::Session> Mailbox() const { return session_; }
  std::shared_ptr<ExplorerList> ExplorerWindows() const { return explorers_; }
  std::shared_ptr<InspectorList> InspectorWindows() const { return inspectors_; }
  // Shared by the bars of all its windows: buttons of one tag share their clicks.
  std::shared_ptr<office::memory::SharedClicks> Clicks() const { return clicks_; }
  // The Word that edits the mail of every item window when Word is the e-mail editor.
  std::shared_ptr<word::memory::WordProgram> Word() const { return word_; }
  // A person right-clicks the selected items: a fresh context menu with Outlook's own
  // entries, handed to ItemContextMenuDisplay first from version 12 on.
  std::shared_ptr<office::memory::Bar> OpenItemContextMenu(
      const std::shared_ptr<outlook::Selection>& selection);

 private:
  std::string version_;
  bool wordMail_ = false;
  OlBodyFormat newMailFormat_ = olFormatHTML;
  long editorCommitDelay_ = 0;
  std::shared_ptr<office::memory::SharedClicks> clicks_ =
      std::make_shared<office::memory::SharedClicks>();
  std::shared_ptr<word::memory::WordProgram> word_ =
      std::make_shared<word::memory::WordProgram>();
  std::shared_ptr<memory::Session> session_;
  std::shared_ptr<ExplorerList> explorers_;
  std::shared_ptr<InspectorList> inspectors_;
  com::Event<std::shared_ptr<office::CommandBar>, std::shared_ptr<outlook::Selection>>
      itemContextMenuDisplay_;
  com::Event<std::shared_ptr<outlook::Item>, bool&> itemSend_;
  com::Event<> startup_;
  FaultTable faults_;
};

}  // namespace outlook::memory
