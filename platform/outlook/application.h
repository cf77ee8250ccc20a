// Outlook's Application: the object Outlook hands the add-in when it connects it.
#pragma once

#include <memory>
#include <string>

#include "platform/com/event.h"
#include "platform/com/object.h"
#include "platform/office/command_bars.h"
#include "platform/outlook/constants.h"

namespace outlook {

class Explorer;
class Explorers;
class Inspector;
class Inspectors;
class Item;
class Namespace;
class Selection;

class Application : public com::Object {
 public:
  // "14.0.0.4760": major, minor, and the build last.
  virtual std::string Version() const = 0;
  // Only "MAPI" (letter case ignored); any other name raises error 5.
  virtual std::shared_ptr<Namespace> GetNamespace(const std::string& type) const = 0;
  virtual std::shared_ptr<Namespace> Session() const = 0;
  // Qualified type names: members named after their types.
  virtual std::shared_ptr<outlook::Explorers> Explorers() const = 0;
  virtual std::shared_ptr<outlook::Inspectors> Inspectors() const = 0;
  // Nothing when no such window is open.
  virtual std::shared_ptr<Explorer> ActiveExplorer() const = 0;
  virtual std::shared_ptr<Inspector> ActiveInspector() const = 0;
  // A new, unsaved item; error 5 for a kind the stand-in does not make (journal).
  virtual std::shared_ptr<Item> CreateItem(OlItemType type) = 0;
  // An object of the registered class, made inside Outlook.
  virtual std::shared_ptr<com::Object> CreateObject(const std::string& progId) = 0;

  // Events.
  // A person right-clicked the selected items: the context menu about to show, which a
  // handler may add to, and the selection. Outlook raises it from version 12 (2007) on.
  virtual com::Event<std::shared_ptr<office::CommandBar>, std::shared_ptr<Selection>>&
  ItemContextMenuDisplay() = 0;
  // An item about to be sent, and Cancel, which keeps it unsent.
  virtual com::Event<std::shared_ptr<Item>, bool&>& ItemSend() = 0;
  // Outlook has started and loaded its add-ins.
  virtual com::Event<>& Startup() = 0;
};

}  // namespace outlook
