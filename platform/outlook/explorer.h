// Main windows (explorers), the items selected in one, and the collection whose NewExplorer
// event fires for every new window.
#pragma once

#include <memory>

#include "platform/com/event.h"
#include "platform/com/object.h"
#include "platform/office/command_bars.h"
#include "platform/vb/integer_types.h"

namespace outlook {

class Folder;
class Item;

class Selection : public com::Object {
 public:
  virtual vb::Long Count() const = 0;
  virtual std::shared_ptr<outlook::Item> Item(vb::Long index) const = 0;
};

class Explorer : public com::Object {
 public:
  // Qualified type name: the member is named after its type.
  virtual std::shared_ptr<outlook::Selection> Selection() const = 0;
  virtual std::shared_ptr<Folder> CurrentFolder() const = 0;
  virtual void SetCurrentFolder(const std::shared_ptr<Folder>& folder) = 0;
  // The window's own bars: "Standard" and "Menu Bar".
  virtual std::shared_ptr<office::CommandBars> CommandBars() const = 0;
  // Shows the window and brings it to the front.
  virtual void Display() = 0;

  // Events. Close fires while the window still counts among the explorers; it is named apart
  // from the window's Close method.
  virtual com::Event<>& CloseEvent() = 0;
  // The folder about to be shown and Cancel, which keeps the current folder.
  virtual com::Event<std::shared_ptr<Folder>, bool&>& BeforeFolderSwitch() = 0;
};

class Explorers : public com::Object {
 public:
  virtual vb::Long Count() const = 0;
  virtual std::shared_ptr<Explorer> Item(vb::Long index) const = 0;
  virtual com::Event<std::shared_ptr<Explorer>>& NewExplorer() = 0;
};

}  // namespace outlook
