// A mailbox with a private and a shared templates folder, sharing on, ADO registered and the
// Redemption session open, for the tests of the template-list scan and the progress window.
// WatchProgress() notes what the progress window shows each time the walk takes an item.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "engine/rdo_session.h"
#include "engine/template_lists.h"
#include "platform/ado/registration.h"
#include "platform/outlook/items.h"
#include "shell/settings_catalogue.h"
#include "windows/frmProgress.h"

namespace template_scan_test {

// The walk's items, with a look at the screen before each one is handed out.
class WatchedItems : public outlook::Items {
 public:
  // Only Item runs the callback, and it does so before delegating, so the walk's calls to Count
  // and Add are not recorded.
  WatchedItems(std::shared_ptr<outlook::Items> inner, std::function<void()> onItem)
      : inner_(std::move(inner)), onItem_(std::move(onItem)) {}
  vb::Long Count() const override { return inner_->Count(); }
  // The callback runs before the inner item is fetched, so it samples the screen as the walk asks
  // for this item.
  std::shared_ptr<outlook::Item> Item(vb::Long index) const override {
    onItem_();
    return inner_->Item(index);
  }
  std::shared_ptr<outlook::Item> Add(std::optional<outlook::OlItemType> type) override {
    return inner_->Add(type);
  }

 private:
  std::shared_ptr<outlook::Items> inner_;
  std::function<void()> onItem_;
};

// Everything is forwarded to the wrapped folder except Items, which comes back wrapped so that the
// walk's item reads reach the callback.
class WatchedFolder : public outlook::Folder {
 public:
  WatchedFolder(std::shared_ptr<outlook::Folder> inner, std::function<void()> onItem)
      : inner_(std::move(inner)), onItem_(std::move(onItem)) {}
  std::string Name() const override { return inner_->Name(); }
  void SetName(const std::string& name) override { inner_->SetName(name); }
  outlook::FolderParent Parent() const override { return inner_->Parent(); }
  std::shared_ptr<outlook::Folders> Folders() const override { return inner_->Folders(); }
  std::shared_ptr<outlook::Items> Items() const override {
    // Each call returns a new wrapper around whatever the inner folder returns at that moment.
    return std::make_shared<WatchedItems>(inner_->Items(), onItem_);
  }
  std::string EntryID() const override { return inner_->EntryID(); }
  std::string StoreID() const override { return inner_->StoreID(); }
  outlook::OlItemType DefaultItemType() const override { return inner_->DefaultItemType(); }
  std::string DefaultMessageClass() const override { return inner_->DefaultMessageClass(); }
  std::string FolderPath() const override { return inner_->FolderPath(); }
  void Delete() override { inner_->Delete(); }
  void MoveTo(const std::shared_ptr<outlook::Folder>& destination) override {
    inner_->MoveTo(destination);
  }

 private:
  std::shared_ptr<outlook::Folder> inner_;
  std::function<void()> onItem_;
};

// The watch is attached only at GetFolderFromID; stores, default folders and messages come back
// from the inner session unwrapped.
class WatchedSession : public redemption::RDOSession {
 public:
  WatchedSession(std::shared_ptr<redemption::RDOSession> inner, std::function<void()> onItem)
      : inner_(std::move(inner)), onItem_(std::move(onItem)) {}
  void Logon() override { inner_->Logon(); }
  std::shared_ptr<outlook::MapiObject> MAPIOBJECT() const override { return inner_->MAPIOBJECT(); }
  void SetMAPIOBJECT(std::shared_ptr<outlook::MapiObject> session) override {
    inner_->SetMAPIOBJECT(std::move(session));
  }
  std::shared_ptr<outlook::Folder> GetFolderFromID(const std::string& entryId,
                                                   const std::string& storeId) const override {
    return std::make_shared<WatchedFolder>(inner_->GetFolderFromID(entryId, storeId), onItem_);
  }
  std::shared_ptr<redemption::RDOStores> Stores() const override { return inner_->Stores(); }
  std::shared_ptr<redemption::RDOFolder> GetDefaultFolder(vb::Long folderType) const override {
    return inner_->GetDefaultFolder(folderType);
  }
  std::shared_ptr<redemption::RDOMail> GetMessageFromID(const std::string& entryId) const override {
    return inner_->GetMessageFromID(entryId);
  }
  std::shared_ptr<redemption::RDOMail> GetMessageFromMsgFile(
      const std::string& path) const override {
    return inner_->GetMessageFromMsgFile(path);
  }

 private:
  std::shared_ptr<redemption::RDOSession> inner_;
  std::function<void()> onItem_;
};

class TemplateScanTest : public addin_test::AddinTest {
 protected:
  TemplateScanTest() {
    // The ADO classes are registered and the Redemption session is opened before the folders are
    // added, since the lists are recordsets and WatchProgress wraps the session opened here.
    ado::RegisterClasses();
    basPickFolder::InitializeRDOSession();
    privateFolder = outlook.AddFolder(mailbox->RootFolder(), "Templates");
    sharedFolder =
        outlook.AddFolder(outlook.AddFolder(mailbox->RootFolder(), "Team"), "Shared Templates");
    // Sharing is on, so LoadTemplates scans the shared folder as well unless a test saves False.
    settings::Save(settings::SharedTemplates, "True");
  }

  // Mails "<prefix> 1" ... "<prefix> n".
  void AddTemplates(const std::shared_ptr<outlook::memory::Folder>& folder, int count,
                    const std::string& prefix) {
    // A count of zero or less adds nothing, because the loop starts at 1.
    for (int number = 1; number <= count; ++number) {
      outlook.AddMail(folder, prefix + " " + std::to_string(number));
    }
  }

  // From now on, the status text and bar width of the progress window as each item is taken.
  void WatchProgress() {
    // This replaces the shell's session with a wrapper around the current one, so it must be
    // called after the constructor and before LoadTemplates. Calling it twice nests the wrappers,
    // and every item is then recorded twice.
    shell::Data().objRDOSession =
        std::make_shared<WatchedSession>(shell::Data().objRDOSession, [this] {
          // The progress window is looked up again at each item, so the sample is taken from the
          // window that is current at that moment.
          const auto window = ProgressWindow();
          progressTexts.push_back(window->lblStatus.Caption());
          barWidths.push_back(window->lbl1progressbar.Width());
        });
  }

  // The field's values, first row to last; the list's own position stays.
  static std::vector<std::string> Column(const std::shared_ptr<ado::Recordset>& list,
                                         const char* field) {
    std::vector<std::string> values;
    // A null list yields a single "(nothing)" entry, so a comparison against an expected list
    // fails with a readable value instead of dereferencing null.
    if (!list) return {"(nothing)"};
    // Walking a clone leaves the caller's recordset at its own position.
    const auto rows = list->Clone();
    for (; !rows->Eof(); rows->MoveNext()) values.push_back(rows->Fields()(field).Value().ToText());
    return values;
  }
  static std::vector<std::string> Subjects(const std::shared_ptr<ado::Recordset>& list) {
    return Column(list, Quillset::kSubjectField);
  }
  static std::vector<std::string> Categories(const std::shared_ptr<ado::Recordset>& list) {
    return Column(list, Quillset::kCategoryField);
  }

  std::shared_ptr<outlook::memory::Folder> privateFolder;
  std::shared_ptr<outlook::memory::Folder> sharedFolder;
  // These hold one entry per item the walk takes, in walk order, and barWidths runs in parallel
  // with progressTexts.
  std::vector<std::string> progressTexts;
  std::vector<int> barWidths;
};

}  // namespace template_scan_test
