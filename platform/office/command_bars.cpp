/*
 * Converts a command bar control to a button or a popup by a checked downcast of the shared
 * pointer, raising an error when the control is of another kind.
 */
#include "platform/office/command_bars.h"

#include "platform/vb/error.h"

namespace office {

std::shared_ptr<CommandBarButton> AsButton(const std::shared_ptr<CommandBarControl>& control) {
  if (control == nullptr) return nullptr;
  // The cast gives null for a control of another kind, so the check after it means a mismatch only
  // because a null control has already returned above.
  auto button = std::dynamic_pointer_cast<CommandBarButton>(control);
  if (button == nullptr) vb::Raise(vb::kTypeMismatch);
  return button;
}

std::shared_ptr<CommandBarPopup> AsPopup(const std::shared_ptr<CommandBarControl>& control) {
  if (control == nullptr) return nullptr;
  auto popup = std::dynamic_pointer_cast<CommandBarPopup>(control);
  if (popup == nullptr) vb::Raise(vb::kTypeMismatch);
  return popup;
}

}  // namespace office
