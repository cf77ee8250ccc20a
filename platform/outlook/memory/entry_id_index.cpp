#include "platform/outlook/memory/entry_id_index.h"

#include "platform/outlook/memory/folder.h"
#include "platform/outlook/memory/item.h"
#include "platform/vb/text.h"
#include "platform/vb/utf8.h"

namespace outlook::memory {

namespace {

// The characters StrComp compares, written as UTF-8: distinct characters give distinct bytes,
// and an id (ASCII hex) keeps one byte a character, so keys stay small and quick to hash.
std::string KeyOf(std::string_view entryId) {
  std::string key;
  key.reserve(entryId.size());
  if (vb::AsciiRunAt(entryId, 0) == entryId.size()) {
    // ASCII folds to lower case, letter by letter.
    for (const char c : entryId) key.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
    return key;
  }
  for (const char32_t code : vb::CompareKey(entryId, vb::vbTextCompare)) vb::AppendUtf8(key, code);
  return key;
}

template <class Object>
void ForgetIn(std::unordered_map<std::string, std::weak_ptr<Object>>& table,
              const Object& object) {
  const auto found = table.find(KeyOf(object.StoredEntryID()));
  if (found == table.end()) return;
  const auto indexed = found->second.lock();
  if (indexed == nullptr || indexed.get() == &object) table.erase(found);
}

template <class Object>
std::shared_ptr<Object> FindIn(const std::unordered_map<std::string, std::weak_ptr<Object>>& table,
                               std::string_view entryId) {
  const auto found = table.find(KeyOf(entryId));
  return found == table.end() ? nullptr : found->second.lock();
}

}  // namespace

void EntryIdIndex::Add(const std::shared_ptr<Folder>& folder) {
  folders_[KeyOf(folder->StoredEntryID())] = folder;
}

void EntryIdIndex::Add(const std::shared_ptr<Item>& item) {
  items_[KeyOf(item->StoredEntryID())] = item;
}

void EntryIdIndex::Forget(const Folder& folder) {
  ForgetIn(folders_, folder);
}

void EntryIdIndex::Forget(const Item& item) {
  ForgetIn(items_, item);
}

void EntryIdIndex::AddTree(const std::shared_ptr<Folder>& top) {
  Add(top);
  for (const auto& item : top->Contents()) Add(item);
  for (const auto& sub : top->SubFolders()) AddTree(sub);
}

void EntryIdIndex::ForgetTree(const Folder& top) {
  Forget(top);
  for (const auto& item : top.Contents()) Forget(*item);
  for (const auto& sub : top.SubFolders()) ForgetTree(*sub);
}

std::shared_ptr<Folder> EntryIdIndex::FolderWith(std::string_view entryId) const {
  return FindIn(folders_, entryId);
}

std::shared_ptr<Item> EntryIdIndex::ItemWith(std::string_view entryId) const {
  return FindIn(items_, entryId);
}

}  // namespace outlook::memory
