// A store's folders and saved items by entry id, so that opening one by its id costs the same
// however big the store is. It holds what hangs from the store's root folder, deleted items'
// folder included, and nothing else: folders and items leave it as they leave the tree. Ids
// match as text (letter case ignored), as the namespace's lookups always have. It holds weak
// references, so it never keeps a deleted object alive.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace outlook::memory {

class Folder;
class Item;

class EntryIdIndex {
 public:
  void Add(const std::shared_ptr<Folder>& folder);
  void Add(const std::shared_ptr<Item>& item);
  // Only the entry that is this very object goes.
  void Forget(const Folder& folder);
  void Forget(const Item& item);
  // The folder with its sub-folders and their items, all the way down.
  void AddTree(const std::shared_ptr<Folder>& top);
  void ForgetTree(const Folder& top);

  // Nothing when no folder (item) of the store has the id.
  std::shared_ptr<Folder> FolderWith(std::string_view entryId) const;
  std::shared_ptr<Item> ItemWith(std::string_view entryId) const;

 private:
  // Keys hold the characters StrComp compares; ASCII ids are looked up without making a key.
  struct FoldedHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const;
  };
  struct FoldedEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  template <class Object>
  using Table = std::unordered_map<std::string, std::weak_ptr<Object>, FoldedHash, FoldedEqual>;

  Table<Folder> folders_;
  Table<Item> items_;
};

}  // namespace outlook::memory
