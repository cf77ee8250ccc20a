// Folders of a store. A store's root folder has the namespace as its Parent, which is no
// folder: code that walks up the Parent chain stops there.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/com/object.h"
#include "platform/outlook/constants.h"
#include "platform/vb/integer_types.h"

namespace outlook {

class Folder;
class Folders;
class Items;
class Namespace;

using FolderParent = std::variant<std::shared_ptr<Folder>, std::shared_ptr<Namespace>>;

class Folder : public com::Object {
 public:
  virtual std::string Name() const = 0;
  virtual void SetName(const std::string& name) = 0;
  // Qualified type names: a member called Folders must not change what `Folders` means here.
  virtual outlook::FolderParent Parent() const = 0;
  virtual std::shared_ptr<outlook::Folders> Folders() const = 0;
  virtual std::shared_ptr<outlook::Items> Items() const = 0;
  virtual std::string EntryID() const = 0;
  virtual std::string StoreID() const = 0;
  virtual OlItemType DefaultItemType() const = 0;
  virtual std::string DefaultMessageClass() const = 0;
  // "\\" and the names from the store's root folder down: "\\Mailbox - Jane Smith\Inbox".
  virtual std::string FolderPath() const = 0;
  // Into the store's Deleted Items folder; from there (or where the store has none), for good.
  virtual void Delete() = 0;
  // The folder keeps its EntryID.
  virtual void MoveTo(const std::shared_ptr<Folder>& destination) = 0;
};

class Folders : public com::Object {
 public:
  virtual vb::Long Count() const = 0;
  virtual std::shared_ptr<Folder> Item(vb::Long index) const = 0;
  // The type is the default folder whose kind of item the new folder holds (olFolderCalendar,
  // olFolderTasks ...); none takes the parent's. A name already there (letter case ignored)
  // raises "Cannot create the folder.".
  virtual std::shared_ptr<Folder> Add(const std::string& name,
                                      std::optional<OlDefaultFolders> type = std::nullopt) = 0;
};

}  // namespace outlook
