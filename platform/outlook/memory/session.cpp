#include "outlook/memory/session.h"

#include <cstdio>
#include <utility>

#include "outlook/errors.h"
#include "outlook/memory/application.h"
#include "outlook/memory/folder.h"
#include "outlook/memory/item.h"
#include "outlook/memory/recipients.h"
#include "vb/error.h"
#include "vb/text.h"

namespace outlook::memory {

namespace {

std::string Hex8(unsigned long value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08lX", value & 0xFFFFFFFFUL);
  return text;
}

}  // namespace

Session::Session(std::weak_ptr<Application> application) : application_(std::move(application)) {}

std::shared_ptr<Store> Session::AddStore(std::string rootName, StoreKind kind,
                                         std::string pstPath) {
  const auto number = static_cast<unsigned long>(stores_.size() + 1);
  auto store = std::make_shared<Store>(
      weak_from_this(), "0000000038A1BB1005E5101AA1BB08002B2A56C20000" + Hex8(number), kind,
      std::move(pstPath));
  store->SetRootFolder(std::make_shared<Folder>(store, std::weak_ptr<Folder>(), std::move(rootName),
                                                olMailItem, NewEntryID(*store)));
  stores_.push_back(store);
  return store;
}

std::string Session::NewEntryID(const Store& store) {
  return "00000000" + store.StoreID().substr(store.StoreID().size() - 8) +
         "1A2B3C4D5E6F708192A3B4C5" + Hex8(static_cast<unsigned long>(nextId_++));
}

std::shared_ptr<Store> Session::DefaultStore() const {
  if (stores_.empty()) RaiseObjectNotFound();
  return stores_.front();
}

std::vector<std::shared_ptr<Store>> Session::StoresToSearch(std::string_view storeId) const {
  if (storeId.empty()) return stores_;
  for (const auto& store : stores_) {
    if (vb::StrComp(store->StoreID(), storeId, vb::vbTextCompare) == 0) return {store};
  }
  RaiseObjectNotFound();
}

std::shared_ptr<Folder> Session::OpenFolder(std::string_view entryId,
                                            std::string_view storeId) const {
  for (const auto& store : StoresToSearch(storeId)) {
    if (!storeId.empty()) store->Faults().Check("GetFolderFromID");
    if (auto found = store->RootFolder()->FindFolder(entryId)) {
      store->Faults().Check("GetFolderFromID");
      return found;
    }
  }
  RaiseObjectNotFound();
}

std::shared_ptr<Item> Session::OpenItem(std::string_view entryId, std::string_view storeId) const {
  for (const auto& store : StoresToSearch(storeId)) {
    if (!storeId.empty()) store->Faults().Check("GetItemFromID");
    if (auto found = store->RootFolder()->FindItem(entryId)) {
      store->Faults().Check("GetItemFromID");
      return found;
    }
  }
  RaiseObjectNotFound();
}

std::shared_ptr<outlook::Folder> Session::GetFolderFromID(const std::string& entryId,
                                                          const std::string& storeId) const {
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
  auto found = DefaultStore()->DefaultFolder(folder);
  if (found == nullptr) RaiseObjectNotFound();
  return found;
}

std::shared_ptr<outlook::Folders> Session::Folders() const {
  faults_.Check("Folders");
  return std::make_shared<StoreRootList>(shared_from_this());
}

std::shared_ptr<outlook::Recipient> Session::CurrentUser() const {
  faults_.Check("CurrentUser");
  if (currentUser_ == nullptr) return nullptr;
  auto user = std::make_shared<Recipient>(currentUser_->Name(), olTo);
  user->ResolveTo(currentUser_);
  return user;
}

std::shared_ptr<MapiObject> Session::MAPIOBJECT() const {
  faults_.Check("MAPIOBJECT");
  return std::make_shared<MapiSession>(std::const_pointer_cast<Session>(shared_from_this()));
}

std::shared_ptr<Item> Session::NewItem(OlObjectClass kind,
                                       const std::shared_ptr<Folder>& saveInto) {
  const auto application = application_.lock();
  const OlBodyFormat format = (kind == olMail || kind == olPost) && application
                                  ? application->NewMailFormat()
                                  : olFormatPlain;
  return std::make_shared<Item>(kind, format, weak_from_this(), saveInto);
}

long StoreRootList::Count() const {
  return static_cast<long>(session_->Stores().size());
}

std::shared_ptr<outlook::Folder> StoreRootList::Item(long index) const {
  CheckIndex(index, Count());
  return session_->Stores()[static_cast<std::size_t>(index - 1)]->RootFolder();
}

std::shared_ptr<outlook::Folder> StoreRootList::Add(const std::string&,
                                                    std::optional<OlDefaultFolders>) {
  RaiseCannotCreateFolder();
}

}  // namespace outlook::memory
