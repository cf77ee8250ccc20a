// A stand-in message store: an Exchange mailbox or a personal-folders file, with its root
// folder and the folders that play its default folders.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/outlook/constants.h"
#include "platform/outlook/memory/entry_id_index.h"
#include "platform/outlook/memory/fault_table.h"

namespace outlook::memory {

class Folder;
class Session;

enum class StoreKind { PersonalFolders, ExchangeMailbox, ExchangeDelegate, PublicFolders };

class Store : public std::enable_shared_from_this<Store> {
 public:
  // The path is the personal-folders file's (a Windows path text); other stores have none.
  Store(std::weak_ptr<Session> session, std::string storeId, StoreKind kind, std::string pstPath);

  const std::string& StoreID() const { return storeId_; }
  StoreKind Kind() const { return kind_; }
  const std::string& PstPath() const { return pstPath_; }
  // The root folder's name.
  std::string DisplayName() const;
  std::shared_ptr<Folder> RootFolder() const { return root_; }
  // The root folder and everything under it, which the store's index now holds.
  void SetRootFolder(std::shared_ptr<Folder> root);
  // Nothing when the store has no such folder (or it was deleted for good).
  std::shared_ptr<Folder> DefaultFolder(OlDefaultFolders folder) const;
  void SetDefaultFolder(OlDefaultFolders folder, const std::shared_ptr<Folder>& target);
  std::shared_ptr<Session> OwningSession() const { return session_.lock(); }
  // What hangs from the root folder, by entry id. The folders keep it in step as folders and
  // items come and go.
  EntryIdIndex& Index() { return index_; }
  const EntryIdIndex& Index() const { return index_; }

  // "GetFolderFromID" and "GetItemFromID" fail whatever opens this store's folders and items
  // by id (Outlook's namespace, Redemption's session); "PstPath", "StoreKind" and "Name" its
  // Redemption store's members.
  FaultTable& Faults() { return faults_; }
  const FaultTable& Faults() const { return faults_; }

 private:
  std::weak_ptr<Session> session_;
  std::string storeId_;
  StoreKind kind_;
  std::string pstPath_;
  std::shared_ptr<Folder> root_;
  std::map<OlDefaultFolders, std::weak_ptr<Folder>> defaultFolders_;
  EntryIdIndex index_;
  FaultTable faults_;
};

}  // namespace outlook::memory
