// A stand-in folder: it holds its sub-folders and its saved items. The collections Folders()
// and Items() are views on it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/outlook/folder.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/fault_table.h"

namespace outlook::memory {

class Item;
class Store;

class Folder : public outlook::Folder, public std::enable_shared_from_this<Folder> {
 public:
  Folder(std::weak_ptr<Store> store, std::weak_ptr<Folder> parent, std::string name,
         OlItemType type, std::string entryId);

  std::string Name() const override;
  void SetName(const std::string& name) override;
  outlook::FolderParent Parent() const override;
  std::shared_ptr<outlook::Folders> Folders() const override;
  std::shared_ptr<outlook::Items> Items() const override;
  std::string EntryID() const override;
  std::string StoreID() const override;
  OlItemType DefaultItemType() const override;
  std::string DefaultMessageClass() const override;
  std::string FolderPath() const override;
  void Delete() override;
  void MoveTo(const std::shared_ptr<outlook::Folder>& destination) override;

  // The stand-in's side. Faults also take "Items.Count", "Items.Item", "Items.Add",
  // "Folders.Count", "Folders.Item" and "Folders.Add".
  FaultTable& Faults() { return faults_; }
  // Raises the member's fault, or kItemMovedOrDeleted when the folder was deleted for good.
  void Guard(std::string_view member) const;
  std::shared_ptr<Store> OwningStore() const { return store_.lock(); }
  // Name, EntryID and DefaultItemType without the folder's faults, for saving the mailbox.
  const std::string& StoredName() const { return name_; }
  const std::string& StoredEntryID() const { return entryId_; }
  OlItemType StoredItemType() const { return type_; }
  std::shared_ptr<Folder> ParentFolder() const { return parent_.lock(); }
  const std::vector<std::shared_ptr<Folder>>& SubFolders() const { return subFolders_; }
  const std::vector<std::shared_ptr<Item>>& Contents() const { return items_; }
  // A new sub-folder, without the checks of Folders.Add.
  std::shared_ptr<Folder> AddSubFolder(std::string name, OlItemType type);
  // A saved item comes into the folder, or leaves it; the store's index follows.
  void Insert(std::shared_ptr<Item> item);
  void Remove(const Item& item);
  // Whether this folder is the other one or lies inside it.
  bool IsWithin(const Folder& other) const;
  // Whether the folder hangs from its store's root folder, with no folder deleted for good on
  // the way: only then can it and its items be opened by id.
  bool IsInStoreTree() const;

 private:
  // Takes the folder out of its parent's sub-folders.
  void Detach();
  // Around a change of place: the folder and all it holds leave the index of the store they
  // were in, then join their store's index again if they still hang from its root.
  void LeaveIndex();
  void JoinIndex();
  void ForEachInTree(const std::function<void(Folder&)>& action);

  std::weak_ptr<Store> store_;
  std::weak_ptr<Folder> parent_;
  std::string name_;
  OlItemType type_;
  std::string entryId_;
  bool deleted_ = false;
  std::vector<std::shared_ptr<Folder>> subFolders_;
  std::vector<std::shared_ptr<Item>> items_;
  FaultTable faults_;
};

class FolderList : public outlook::Folders {
 public:
  explicit FolderList(std::shared_ptr<Folder> folder) : folder_(std::move(folder)) {}

  vb::Long Count() const override;
  std::shared_ptr<outlook::Folder> Item(vb::Long index) const override;
  std::shared_ptr<outlook::Folder> Add(
      const std::string& name, std::optional<OlDefaultFolders> type = std::nullopt) override;

 private:
  std::shared_ptr<Folder> folder_;
};

class ItemList : public outlook::Items {
 public:
  explicit ItemList(std::shared_ptr<Folder> folder) : folder_(std::move(folder)) {}

  vb::Long Count() const override;
  std::shared_ptr<outlook::Item> Item(vb::Long index) const override;
  std::shared_ptr<outlook::Item> Add(std::optional<OlItemType> type = std::nullopt) override;

 private:
  std::shared_ptr<Folder> folder_;
};

}  // namespace outlook::memory
