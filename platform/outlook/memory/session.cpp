/*
 * Hands out store ids and entry ids, and finds folders and items by id for the in-memory
 * namespace. AddStore builds a store and gives its root folder an entry id from NewEntryID. Each
 * entry id is eight zeros, the last eight characters of the store id, a fixed middle and an
 * eight-digit hexadecimal counter. UseEntryIDNext presets the next id and moves the counter past
 * it. An id lookup checks the namespace's fault table, then each searched store's fault table,
 * then that store's index.
 */
#include "platform/outlook/memory/session.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/outlook/errors.h"
#include "platform/outlook/memory/application.h"
#include "platform/outlook/memory/folder.h"
#include "platform/outlook/memory/item.h"
#include "platform/outlook/memory/recipients.h"
#include "platform/vb/error.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"

namespace outlook::memory {

namespace {

// Always eight uppercase hex digits; the mask keeps the low 32 bits, so 26 gives "0000001A" and
// 0x1FFFFFFFF gives "FFFFFFFF".
std::string Hex8(unsigned long value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08lX", value & 0xFFFFFFFFUL);
  return text;
}

constexpr std::string_view kStoreIdPrefix = "0000000038A1BB1005E5101AA1BB08002B2A56C20000";
constexpr std::string_view kEntryIdMiddle = "1A2B3C4D5E6F708192A3B4C5";

// The number in an entry id of the session's own pattern (tail of the store id, middle,
// number); nothing for any other id.
std::optional<unsigned long> NumberInEntryID(std::string_view entryId) {
  // Sixteen characters come before the middle, because NewEntryID writes eight zeros and then the
  // eight-character store tail.
  constexpr std::size_t kMiddleAt = 16;
  // 16 + 24 + 8 = 48, the length of every id that NewEntryID builds itself.
  constexpr std::size_t kLength = kMiddleAt + kEntryIdMiddle.size() + 8;
  if (entryId.size() != kLength) return std::nullopt;
  const std::string_view middle = entryId.substr(kMiddleAt, kEntryIdMiddle.size());
  if (vb::StrComp(middle, kEntryIdMiddle, vb::vbTextCompare) != 0) return std::nullopt;
  const std::string number(entryId.substr(kLength - 8));
  // stoul alone would also accept whitespace, a sign or a "0x" prefix, so only pure hex digits get
  // through. Eight such digits always fit in an unsigned long.
  if (number.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) {
    return std::nullopt;
  }
  return std::stoul(number, nullptr, 16);
}

}  // namespace

Session::Session(std::weak_ptr<Application> application) : application_(std::move(application)) {}

std::shared_ptr<Store> Session::AddStore(std::string rootName, StoreKind kind, std::string pstPath,
                                         std::string storeId) {
  // A new id skips the ids of stores that were given theirs.
  for (auto number = static_cast<unsigned long>(stores_.size() + 1); storeId.empty(); ++number) {
    storeId = std::string(kStoreIdPrefix) + Hex8(number);
    for (const auto& store : stores_) {
      if (vb::StrComp(store->StoreID(), storeId, vb::vbTextCompare) == 0) storeId.clear();
    }
  }
  // The store must exist before its root folder, which refers back to it. SetRootFolder then puts
  // the root into the store's index.
  auto store =
      std::make_shared<Store>(weak_from_this(), std::move(storeId), kind, std::move(pstPath));
  // The root's id comes from NewEntryID, so an id preset with UseEntryIDNext is used up by this
  // root folder.
  store->SetRootFolder(std::make_shared<Folder>(store, std::weak_ptr<Folder>(), std::move(rootName),
                                                olMailItem, NewEntryID(*store)));
  stores_.push_back(store);
  return store;
}

std::string Session::NewEntryID(const Store& store) {
  // A preset id is handed out once and then cleared. The counter is not advanced here;
  // UseEntryIDNext has already moved it.
  if (!givenId_.empty()) return std::exchange(givenId_, {});
  // A given store id may be shorter than eight digits.
  const std::string& storeId = store.StoreID();
  // Keeps the last eight characters and pads a shorter store id with zeros on the left, so "AB12"
  // becomes "0000AB12".
  std::string storeTail = storeId.size() >= 8 ? storeId.substr(storeId.size() - 8) : storeId;
  storeTail.insert(0, 8 - storeTail.size(), '0');
  return "00000000" + storeTail + std::string(kEntryIdMiddle) +
         Hex8(static_cast<unsigned long>(nextId_++));
}

void Session::UseEntryIDNext(std::string entryId) {
  if (const auto number = NumberInEntryID(entryId)) {
    // max keeps the counter from moving back: a preset number of 0x10 with a counter of 5 makes it
    // 17. An id of any other pattern is still handed out but leaves the counter alone.
    nextId_ = std::max(nextId_, static_cast<long>(*number) + 1);
  }
  givenId_ = std::move(entryId);
}

std::shared_ptr<Store> Session::DefaultStore() const {
  // The first store added is the default one.
  if (stores_.empty()) RaiseObjectNotFound();
  return stores_.front();
}

std::vector<std::shared_ptr<Store>> Session::StoresToSearch(std::string_view storeId) const {
  if (storeId.empty()) return stores_;
  for (const auto& store : stores_) {
    // Case-insensitive, and the first store that matches wins.
    if (vb::StrComp(store->StoreID(), storeId, vb::vbTextCompare) == 0) return {store};
  }
  RaiseObjectNotFound();
}

std::shared_ptr<Folder> Session::OpenFolder(std::string_view entryId,
                                            std::string_view storeId) const {
  for (const auto& store : StoresToSearch(storeId)) {
    // With a named store, its fault fires before the lookup, even when the id is not in it. When
    // all stores are searched, only the store that holds the id checks its faults, at the next
    // check.
    if (!storeId.empty()) store->Faults().Check("GetFolderFromID");
    if (auto found = store->Index().FolderWith(entryId)) {
      store->Faults().Check("GetFolderFromID");
      return found;
    }
  }
  RaiseObjectNotFound();
}

std::shared_ptr<Item> Session::OpenItem(std::string_view entryId, std::string_view storeId) const {
  for (const auto& store : StoresToSearch(storeId)) {
    if (!storeId.empty()) store->Faults().Check("GetItemFromID");
    if (auto found = store->Index().ItemWith(entryId)) {
      store->Faults().Check("GetItemFromID");
      return found;
    }
  }
  RaiseObjectNotFound();
}

std::shared_ptr<outlook::Folder> Session::GetFolderFromID(const std::string& entryId,
                                                          const std::string& storeId) const {
  // The namespace's own fault comes before any store's fault.
  faults_.Check("GetFolderFromID");
  return OpenFolder(entryId, storeId);
}

std::shared_ptr<outlook::Item> Session::GetItemFromID(const std::string& entryId,
                                                      const std::string& storeId) const {
  faults_.Check("GetItemFromID");
  return OpenItem(entryId, storeId);
}

std::shared_ptr<outlook::Folder> Session::GetDefaultFolder(OlDefaultFolders folder) const {
  faults_.Check("GetDefaultFolder");
  // DefaultStore raises when there are no stores. A folder never set, or one whose weak reference
  // has expired, comes back null and raises here.
  auto found = DefaultStore()->DefaultFolder(folder);
  if (found == nullptr) RaiseObjectNotFound();
  return found;
}

std::shared_ptr<outlook::Folders> Session::Folders() const {
  faults_.Check("Folders");
  // Built fresh on each call. It reads the session's store list on every access, so stores added
  // later show up in it.
  return std::make_shared<StoreRootList>(shared_from_this());
}

std::shared_ptr<outlook::Recipient> Session::CurrentUser() const {
  faults_.Check("CurrentUser");
  // Returns null when no user is set, rather than raising.
  if (currentUser_ == nullptr) return nullptr;
  // A new To recipient on each call, already resolved to the session's entry, so changes to it
  // don't reach the session.
  auto user = std::make_shared<Recipient>(currentUser_->Name(), olTo);
  user->ResolveTo(currentUser_);
  return user;
}

std::shared_ptr<MapiObject> Session::MAPIOBJECT() const {
  faults_.Check("MAPIOBJECT");
  // The method is const, but MapiSession wants a non-const session. It holds the session weakly,
  // so it does not keep it alive.
  return std::make_shared<MapiSession>(std::const_pointer_cast<Session>(shared_from_this()));
}

std::shared_ptr<Item> Session::NewItem(OlObjectClass kind,
                                       const std::shared_ptr<Folder>& saveInto) {
  const auto application = application_.lock();
  // Only mail and posts use the application's format, and only while the application still exists;
  // everything else starts plain.
  const OlBodyFormat format = (kind == olMail || kind == olPost) && application
                                  ? application->NewMailFormat()
                                  : olFormatPlain;
  return std::make_shared<Item>(kind, format, weak_from_this(), saveInto);
}

vb::Long StoreRootList::Count() const {
  return vb::LongFromSize(session_->Stores().size());
}

std::shared_ptr<outlook::Folder> StoreRootList::Item(vb::Long index) const {
  CheckIndex(index, Count());
  // The list is one-based, and CheckIndex has already rejected indexes outside 1..Count.
  return session_->Stores()[static_cast<std::size_t>(index - 1)]->RootFolder();
}

std::shared_ptr<outlook::Folder> StoreRootList::Add(const std::string&,
                                                    std::optional<OlDefaultFolders>) {
  // Always raises, so the namespace's folder list never gains a store.
  RaiseCannotCreateFolder();
}

}  // namespace outlook::memory
