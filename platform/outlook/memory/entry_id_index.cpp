#include "platform/outlook/memory/entry_id_index.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/hashing/keyed_hash.h"
#include "platform/outlook/memory/folder.h"
#include "platform/outlook/memory/item.h"
#include "platform/vb/text.h"
#include "platform/vb/utf8.h"

namespace outlook::memory {

namespace {

char FoldedAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

}  // namespace

// Keys are stored as given for ASCII ids; hashing and comparing fold ASCII letters as they go,
// so an id asked for in either letter case is found without making a key for it. The ids come
// from the mailbox file, so the hash is keyed: no one can make ids that collide.
std::size_t EntryIdIndex::FoldedHash::operator()(std::string_view key) const {
  return static_cast<std::size_t>(hashing::KeyedHashFoldingAsciiCase(key));
}

bool EntryIdIndex::FoldedEqual::operator()(std::string_view a, std::string_view b) const {
  if (a.size() != b.size()) return false;
  return a == b || std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return FoldedAscii(x) == FoldedAscii(y);
         });
}

namespace {

bool IsAscii(std::string_view text) {
  return vb::AsciiRunAt(text, 0) == text.size();
}

// An ASCII id as it is (the table folds its letters); any other id as the characters StrComp
// compares, written as UTF-8, where distinct characters give distinct bytes.
std::string KeyOf(std::string_view entryId) {
  std::string key;
  key.reserve(entryId.size());
  if (IsAscii(entryId)) return key.assign(entryId);
  for (const char32_t code : vb::CompareKey(entryId, vb::vbTextCompare)) vb::AppendUtf8(key, code);
  return key;
}

template <class Table>
auto Find(Table& table, std::string_view entryId) {
  return IsAscii(entryId) ? table.find(entryId) : table.find(KeyOf(entryId));
}

template <class Table, class Object>
void ForgetIn(Table& table, const Object& object) {
  const auto found = Find(table, object.StoredEntryID());
  if (found == table.end()) return;
  const auto indexed = found->second.lock();
  if (indexed == nullptr || indexed.get() == &object) table.erase(found);
}

template <class Table>
auto FindIn(const Table& table, std::string_view entryId) -> decltype(table.begin()->second.lock()) {
  const auto found = Find(table, entryId);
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
