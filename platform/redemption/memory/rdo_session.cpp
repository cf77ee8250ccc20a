/*
 * Implements the RDO session, its store list and stores over the in-memory Outlook's MAPI session.
 * A session starts detached: Logon takes the mailbox session of the library's Outlook, or
 * SetMAPIOBJECT adopts one handed over. Members that need the session go through Attached, which
 * raises kNotLoggedOn until then. Each member checks its named fault first, so an injected fault
 * wins over both the logon error and the real work.
 */
#include "platform/redemption/memory/rdo_session.h"

#include "platform/outlook/errors.h"
#include "platform/outlook/memory/folder.h"
#include "platform/outlook/memory/message_file.h"
#include "platform/outlook/memory/store.h"
#include "platform/redemption/memory/library.h"
#include "platform/redemption/memory/rdo_mail.h"
#include "platform/vb/error.h"
#include "platform/win/file_system.h"
#include "platform/win/machine.h"

namespace redemption::memory {

std::string RDOStore::Name() const {
  store_->Faults().Check("Name");
  return store_->DisplayName();
}

TxStoreKind RDOStore::StoreKind() const {
  store_->Faults().Check("StoreKind");
  // Each of the four in-memory kinds maps to one Redemption kind; any other value falls through to
  // skUnknown.
  switch (store_->Kind()) {
    case outlook::memory::StoreKind::PersonalFolders:
      return skPstUnicode;
    case outlook::memory::StoreKind::ExchangeMailbox:
      return skPrimaryExchangeMailbox;
    case outlook::memory::StoreKind::ExchangeDelegate:
      return skDelegateExchangeMailbox;
    case outlook::memory::StoreKind::PublicFolders:
      return skPublicFolders;
  }
  return skUnknown;
}

std::string RDOStore::PstPath() const {
  store_->Faults().Check("PstPath");
  // Only a personal-folders store has a file path; any other kind raises the member-not-supported
  // error after its fault check.
  if (store_->Kind() != outlook::memory::StoreKind::PersonalFolders)
    outlook::RaiseMemberNotSupported();
  return store_->PstPath();
}

RDOStoreList::RDOStoreList(const std::vector<std::shared_ptr<outlook::memory::Store>>& stores) {
  // Wraps each store once, at construction, in vector order; the list does not follow later
  // changes to the session's stores.
  for (const auto& store : stores) stores_.push_back(std::make_shared<RDOStore>(store));
}

std::shared_ptr<redemption::RDOStore> RDOStoreList::Item(vb::Long index) const {
  // CheckIndex runs on the index and Count before the subtraction; index 1 maps to stores_[0].
  outlook::CheckIndex(index, Count());
  return stores_[static_cast<std::size_t>(index - 1)];
}

outlook::memory::Session& RDOSession::Attached() const {
  if (session_ == nullptr) vb::Raise(kNotLoggedOn, "The session is not logged on.", "Redemption");
  return *session_;
}

void RDOSession::Logon() {
  faults_.Check("Logon");
  const auto library = library_.lock();
  // A library that is gone, or one whose Outlook is gone, both end in kNotLoggedOn and not in a
  // null dereference.
  const auto outlook = library ? library->Outlook() : nullptr;
  if (outlook == nullptr) vb::Raise(kNotLoggedOn, "No profile to log on to.", "Redemption");
  // Logging on again replaces the session with the mailbox's current one.
  session_ = outlook->Mailbox();
}

std::shared_ptr<outlook::MapiObject> RDOSession::MAPIOBJECT() const {
  faults_.Check("MAPIOBJECT");
  return Attached().MAPIOBJECT();
}

void RDOSession::SetMAPIOBJECT(std::shared_ptr<outlook::MapiObject> session) {
  faults_.Check("MAPIOBJECT");
  const auto mapiSession = std::dynamic_pointer_cast<outlook::memory::MapiSession>(session);
  // A foreign object and a session wrapper with no target both raise kTypeMismatch, and session_
  // then stays as it was.
  if (mapiSession == nullptr || mapiSession->Target() == nullptr) vb::Raise(vb::kTypeMismatch);
  session_ = mapiSession->Target();
}

std::shared_ptr<outlook::Folder> RDOSession::GetFolderFromID(const std::string& entryId,
                                                             const std::string& storeId) const {
  faults_.Check("GetFolderFromID");
  return Attached().OpenFolder(entryId, storeId);
}

std::shared_ptr<redemption::RDOStores> RDOSession::Stores() const {
  faults_.Check("Stores");
  // A fresh list is built on every call, from the stores the session has at that moment.
  return std::make_shared<RDOStoreList>(Attached().Stores());
}

std::shared_ptr<redemption::RDOFolder> RDOSession::GetDefaultFolder(vb::Long folderType) const {
  faults_.Check("GetDefaultFolder");
  const auto folder =
      Attached().DefaultStore()->DefaultFolder(static_cast<outlook::OlDefaultFolders>(folderType));
  // A folder kind the default store lacks comes back null and is reported as object-not-found.
  if (folder == nullptr) outlook::RaiseObjectNotFound();
  return std::make_shared<RDOFolder>(folder);
}

std::shared_ptr<redemption::RDOMail> RDOSession::GetMessageFromID(
    const std::string& entryId) const {
  faults_.Check("GetMessageFromID");
  // Opens the item with an empty store id.
  return std::make_shared<RDOMail>(Attached().OpenItem(entryId, {}));
}

std::shared_ptr<redemption::RDOMail> RDOSession::GetMessageFromMsgFile(
    const std::string& path) const {
  faults_.Check("GetMessageFromMsgFile");
  // Neither this read nor ReadMessageFile goes through Attached, which is why the member works
  // before any logon.
  const std::string text = win::CurrentMachine().Files().ReadAllBytes(path);
  // The message lies in no folder, so it can be read and copied but not saved.
  return std::make_shared<RDOMail>(std::make_shared<outlook::memory::Item>(
      outlook::memory::ReadMessageFile(text), std::weak_ptr<outlook::memory::Session>{},
      std::weak_ptr<outlook::memory::Folder>{}));
}

}  // namespace redemption::memory
