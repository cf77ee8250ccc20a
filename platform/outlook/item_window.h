// Item windows (inspectors) and their collection, whose NewInspector event fires for every new
// window.
#pragma once

#include <memory>

#include "platform/com/event.h"
#include "platform/com/object.h"
#include "platform/office/command_bars.h"
#include "platform/outlook/constants.h"
#include "platform/vb/integer_types.h"

namespace outlook {

class Item;

class Inspector : public com::Object {
 public:
  virtual std::shared_ptr<Item> CurrentItem() const = 0;
  virtual OlEditorType EditorType() const = 0;
  virtual void Activate() = 0;
  virtual void Display() = 0;
  // olSave saves what was typed into the item first; olDiscard drops it.
  virtual void Close(OlInspectorClose saveMode) = 0;
  // The Word document being edited when Word is the editor (a word::Document, handed out
  // late-bound as Outlook does); nothing otherwise.
  virtual std::shared_ptr<com::Object> WordEditor() const = 0;
  // The window's own bars: "Standard" and "Menu Bar".
  virtual std::shared_ptr<office::CommandBars> CommandBars() const = 0;

  // Events, named apart from the methods of the same name. Close fires while the window still
  // counts among the inspectors; Activate each time the window comes to the front.
  virtual com::Event<>& CloseEvent() = 0;
  virtual com::Event<>& ActivateEvent() = 0;
};

class Inspectors : public com::Object {
 public:
  virtual vb::Long Count() const = 0;
  virtual std::shared_ptr<Inspector> Item(vb::Long index) const = 0;
  virtual com::Event<std::shared_ptr<Inspector>>& NewInspector() = 0;
};

}  // namespace outlook
