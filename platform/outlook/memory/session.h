// The stand-in MAPI namespace: the profile's stores (the first one added is the default
// store), its address book and its current user. It also hands out the entry ids.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/outlook/folder.h"
#include "platform/outlook/mapi_object.h"
#include "platform/outlook/memory/address_book.h"
#include "platform/outlook/memory/fault_table.h"
#include "platform/outlook/memory/store.h"
#include "platform/outlook/namespace.h"

namespace outlook::memory {

class Application;
class Folder;
class Item;

class Session : public outlook::Namespace, public std::enable_shared_from_this<Session> {
 public:
  explicit Session(std::weak_ptr<Application> application);

  std::shared_ptr<outlook::Folder> GetFolderFromID(const std::string& entryId,
                                                   const std::string& storeId = {}) const override;
  std::shared_ptr<outlook::Item> GetItemFromID(const std::string& entryId,
                                               const std::string& storeId = {}) const override;
  std::shared_ptr<outlook::Folder> GetDefaultFolder(OlDefaultFolders folder) const override;
  std::shared_ptr<outlook::Folders> Folders() const override;
  std::shared_ptr<outlook::Recipient> CurrentUser() const override;
  std::shared_ptr<MapiObject> MAPIOBJECT() const override;

  // The stand-in's side.
  FaultTable& Faults() { return faults_; }
  // A store with an empty root folder of that name; without a store id it gets a new one.
  std::shared_ptr<Store> AddStore(std::string rootName, StoreKind kind, std::string pstPath = {},
                                  std::string storeId = {});
  const std::vector<std::shared_ptr<Store>>& Stores() const { return stores_; }
  // kObjectNotFound when the profile has no store.
  std::shared_ptr<Store> DefaultStore() const;
  AddressBook& Addresses() { return addresses_; }
  std::shared_ptr<AddressEntry> CurrentUserEntry() const { return currentUser_; }
  void SetCurrentUser(std::shared_ptr<AddressEntry> user) { currentUser_ = std::move(user); }
  std::shared_ptr<Application> OwningApplication() const { return application_.lock(); }
  // Unique in the profile, hexadecimal like Outlook's (and so without "_").
  std::string NewEntryID(const Store& store);
  // The id the next NewEntryID hands out, so that a mailbox read back from a file keeps its
  // folders' and items' ids. An id of the session's own pattern moves its counter past it, so
  // later new ids never repeat it.
  void UseEntryIDNext(std::string entryId);
  // GetFolderFromID and GetItemFromID without the namespace's own faults, for the stand-in's
  // Redemption: kObjectNotFound when nothing has the id, the store's fault when it has one.
  std::shared_ptr<Folder> OpenFolder(std::string_view entryId, std::string_view storeId) const;
  std::shared_ptr<Item> OpenItem(std::string_view entryId, std::string_view storeId) const;
  // A new, unsaved item of the kind that its first Save puts into the folder; mail and posts
  // start in the application's format for new mail.
  std::shared_ptr<Item> NewItem(OlObjectClass kind, const std::shared_ptr<Folder>& saveInto);

 private:
  // The stores an id lookup searches: all of them for an empty store id, else the one with
  // that id (kObjectNotFound when none has it).
  std::vector<std::shared_ptr<Store>> StoresToSearch(std::string_view storeId) const;

  std::weak_ptr<Application> application_;
  std::vector<std::shared_ptr<Store>> stores_;
  AddressBook addresses_;
  std::shared_ptr<AddressEntry> currentUser_;
  long nextId_ = 1;
  std::string givenId_;  // for the next NewEntryID
  FaultTable faults_;
};

// The namespace's MAPIOBJECT: a handle on the session that Redemption attaches to.
class MapiSession : public MapiObject {
 public:
  explicit MapiSession(std::weak_ptr<Session> session) : session_(std::move(session)) {}
  std::shared_ptr<Session> Target() const { return session_.lock(); }

 private:
  std::weak_ptr<Session> session_;
};

// The root folders of the stores, as the namespace's Folders shows them.
class StoreRootList : public outlook::Folders {
 public:
  explicit StoreRootList(std::shared_ptr<const Session> session) : session_(std::move(session)) {}

  vb::Long Count() const override;
  std::shared_ptr<outlook::Folder> Item(vb::Long index) const override;
  // Stores are not made this way: raises "Cannot create the folder.".
  std::shared_ptr<outlook::Folder> Add(
      const std::string& name, std::optional<OlDefaultFolders> type = std::nullopt) override;

 private:
  std::shared_ptr<const Session> session_;
};

}  // namespace outlook::memory
