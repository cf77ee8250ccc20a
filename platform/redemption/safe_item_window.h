// Redemption's safe inspector: attached to an item window, it gives the text selected there
// and reaches the window's Word editor.
#pragma once

#include <memory>
#include <string>

#include "platform/com/object.h"
#include "platform/outlook/item_window.h"

namespace redemption {

class SafeInspector : public com::Object {
 public:
  virtual std::shared_ptr<outlook::Inspector> Item() const = 0;
  virtual void SetItem(std::shared_ptr<outlook::Inspector> inspector) = 0;
  virtual std::string SelText() const = 0;
  // Puts the text in place of the selection, or at the caret when nothing is selected.
  virtual void SetSelText(const std::string& text) = 0;
  virtual std::shared_ptr<com::Object> WordEditor() const = 0;
};

}  // namespace redemption
