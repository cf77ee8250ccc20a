// The stand-in's RDO session and stores, over the stand-in Outlook's MAPI session.
#pragma once

#include <memory>
#include <vector>

#include "platform/outlook/memory/fault_table.h"
#include "platform/outlook/memory/session.h"
#include "platform/outlook/memory/store.h"
#include "platform/redemption/rdo_session.h"
#include "platform/vb/numbers.h"

namespace redemption::memory {

class Library;

class RDOStore : public redemption::RDOStore {
 public:
  explicit RDOStore(std::shared_ptr<outlook::memory::Store> store) : store_(std::move(store)) {}

  // Each checks the store's fault of its name.
  std::string Name() const override;
  TxStoreKind StoreKind() const override;
  std::string PstPath() const override;

 private:
  std::shared_ptr<outlook::memory::Store> store_;
};

class RDOStoreList : public redemption::RDOStores {
 public:
  explicit RDOStoreList(const std::vector<std::shared_ptr<outlook::memory::Store>>& stores);

  vb::Long Count() const override { return vb::LongFromSize(stores_.size()); }
  std::shared_ptr<redemption::RDOStore> Item(vb::Long index) const override;

 private:
  std::vector<std::shared_ptr<RDOStore>> stores_;
};

class RDOSession : public redemption::RDOSession {
 public:
  explicit RDOSession(std::weak_ptr<Library> library) : library_(std::move(library)) {}

  // Opens the library's Outlook profile.
  void Logon() override;
  // The members below raise kNotLoggedOn until Logon or SetMAPIOBJECT.
  std::shared_ptr<outlook::MapiObject> MAPIOBJECT() const override;
  // Error 13 for an object that is not the stand-in Outlook's MAPI session.
  void SetMAPIOBJECT(std::shared_ptr<outlook::MapiObject> session) override;
  std::shared_ptr<outlook::Folder> GetFolderFromID(const std::string& entryId,
                                                   const std::string& storeId = {}) const override;
  std::shared_ptr<redemption::RDOStores> Stores() const override;
  // The default store's folder; kObjectNotFound when it has none of that kind.
  std::shared_ptr<redemption::RDOFolder> GetDefaultFolder(vb::Long folderType) const override;
  std::shared_ptr<redemption::RDOMail> GetMessageFromID(const std::string& entryId) const override;
  // Reads the machine's file (platform/outlook/memory/message_file.h): error 53 when it is
  // missing, kMessageFileCorrupt when it is no message file. Needs no logon.
  std::shared_ptr<redemption::RDOMail> GetMessageFromMsgFile(
      const std::string& path) const override;

  // The stand-in's side: faults by member name ("Logon", "GetFolderFromID", "Stores",
  // "GetDefaultFolder", "GetMessageFromID", "GetMessageFromMsgFile" ...).
  outlook::memory::FaultTable& Faults() { return faults_; }

  static constexpr vb::Long kNotLoggedOn = -2147221231;  // MAPI_E_LOGON_FAILED

 private:
  outlook::memory::Session& Attached() const;

  std::weak_ptr<Library> library_;
  std::shared_ptr<outlook::memory::Session> session_;
  outlook::memory::FaultTable faults_;
};

}  // namespace redemption::memory
