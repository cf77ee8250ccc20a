// Office's ribbon extensibility: an add-in that implements IRibbonExtensibility answers a ribbon
// id ("Microsoft.Outlook.Mail.Read") with a custom-UI document, and Office then calls the
// callbacks that the document names, by name, on the add-in object. On Windows the calls go
// through the add-in's automation interface; here the add-in answers them through the two
// callback members of the same interface.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "platform/com/object.h"

namespace office {

// The control a callback is about: its id in the document, the window that shows the ribbon
// (an inspector or an explorer) and the document's tag for it (empty when it has none).
class IRibbonControl : public com::Object {
 public:
  virtual std::string Id() const = 0;
  virtual std::shared_ptr<com::Object> Context() const = 0;
  virtual std::string Tag() const = 0;
};

// The loaded ribbon that an onLoad callback receives; an add-in asks it to call its get...
// callbacks again.
class IRibbonUI : public com::Object {
 public:
  virtual void Invalidate() = 0;
  virtual void InvalidateControl(const std::string& controlId) = 0;
};

// What a callback takes and gives, by the attribute that names it: onLoad takes the ribbon,
// onAction the control; getSupertip (and the other text getters) answer a text, getEnabled a
// truth value.
enum class RibbonCallbackKind { Load, Action, Text, Enabled };

// Nothing for Load and Action, a text for Text, a truth value for Enabled.
using RibbonCallbackResult = std::variant<std::monostate, std::string, bool>;

// Not a com::Object of its own: the add-in object that implements it is one already.
class IRibbonExtensibility {
 public:
  virtual ~IRibbonExtensibility() = default;
  // The document for the kind of window; an empty text adds nothing to it.
  virtual std::string GetCustomUI(const std::string& ribbonId) = 0;

  // Whether the add-in has a callback of that name taking and giving what the kind says.
  virtual bool HasRibbonCallback(const std::string& name, RibbonCallbackKind kind) const = 0;
  // Calls an onLoad callback.
  virtual void InvokeRibbonLoad(const std::string& name, std::shared_ptr<IRibbonUI> ribbon) = 0;
  // Calls a control's callback; what it answers comes back. A name the add-in does not have
  // raises error 438, as a late-bound call would; failures of the callback go to the caller.
  virtual RibbonCallbackResult InvokeRibbonCallback(const std::string& name,
                                                    std::shared_ptr<IRibbonControl> control) = 0;
};

}  // namespace office
