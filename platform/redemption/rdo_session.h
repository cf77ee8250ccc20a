// Redemption's RDO session: attached to Outlook's MAPI session (SetMAPIOBJECT) or logged on to
// the profile (Logon), it opens folders and messages by id, reads message files and lists the
// stores.
#pragma once

#include <memory>
#include <string>

#include "platform/com/object.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/mapi_object.h"
#include "platform/redemption/rdo_mail.h"
#include "platform/vb/integer_types.h"

namespace redemption {

enum TxStoreKind : int {
  skUnknown = 0,
  skPstAnsi = 1,
  skPstUnicode = 2,
  skPrimaryExchangeMailbox = 3,
  skDelegateExchangeMailbox = 4,
  skPublicFolders = 5,
};

class RDOStore : public com::Object {
 public:
  virtual std::string Name() const = 0;
  virtual TxStoreKind StoreKind() const = 0;
  // The personal-folders file; error 438 on a store that is no such file (an Exchange store).
  virtual std::string PstPath() const = 0;
};

class RDOStores : public com::Object {
 public:
  virtual vb::Long Count() const = 0;
  virtual std::shared_ptr<RDOStore> Item(vb::Long index) const = 0;
};

class RDOSession : public com::Object {
 public:
  virtual void Logon() = 0;
  virtual std::shared_ptr<outlook::MapiObject> MAPIOBJECT() const = 0;
  virtual void SetMAPIOBJECT(std::shared_ptr<outlook::MapiObject> session) = 0;
  // The stand-in's folders are Outlook's own: the members the add-in reads are the same.
  virtual std::shared_ptr<outlook::Folder> GetFolderFromID(
      const std::string& entryId, const std::string& storeId = {}) const = 0;
  virtual std::shared_ptr<RDOStores> Stores() const = 0;
  // The default store's folder of that kind (olDefaultFolders: 6 the Inbox).
  virtual std::shared_ptr<RDOFolder> GetDefaultFolder(vb::Long folderType) const = 0;
  virtual std::shared_ptr<RDOMail> GetMessageFromID(const std::string& entryId) const = 0;
  // A message read from a message file; it lies in no folder and cannot be saved.
  virtual std::shared_ptr<RDOMail> GetMessageFromMsgFile(const std::string& path) const = 0;
};

}  // namespace redemption
