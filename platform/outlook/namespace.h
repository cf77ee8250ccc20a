// The MAPI namespace: the stores of the profile, reached by ids, by default folder or through
// their root folders.
#pragma once

#include <memory>
#include <string>

#include "platform/com/object.h"
#include "platform/outlook/constants.h"

namespace outlook {

class Folder;
class Folders;
class Item;
class MapiObject;
class Recipient;

class Namespace : public com::Object {
 public:
  // An empty store id looks in every store. Nothing found raises kObjectNotFound.
  virtual std::shared_ptr<Folder> GetFolderFromID(const std::string& entryId,
                                                  const std::string& storeId = {}) const = 0;
  virtual std::shared_ptr<Item> GetItemFromID(const std::string& entryId,
                                              const std::string& storeId = {}) const = 0;
  // Of the default store; kObjectNotFound when it has no such folder.
  virtual std::shared_ptr<Folder> GetDefaultFolder(OlDefaultFolders folder) const = 0;
  // The root folder of each store. Qualified type name: the member is named after its type.
  virtual std::shared_ptr<outlook::Folders> Folders() const = 0;
  virtual std::shared_ptr<Recipient> CurrentUser() const = 0;
  virtual std::shared_ptr<MapiObject> MAPIOBJECT() const = 0;
};

}  // namespace outlook
