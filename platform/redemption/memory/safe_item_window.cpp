/*
 * Attaches a safe inspector to an in-memory inspector and reads or types the selection in its
 * editor. Both SelText members check the one "SelText" fault after the attachment check, so a
 * single fault blocks reading and writing alike; WordEditor checks no fault.
 */
#include "platform/redemption/memory/safe_item_window.h"

#include <utility>

#include "platform/vb/error.h"

namespace redemption::memory {

void SafeInspector::SetItem(std::shared_ptr<outlook::Inspector> inspector) {
  // A null window detaches; a foreign one raises kTypeMismatch and leaves the current one
  // attached.
  if (inspector == nullptr) {
    inspector_ = nullptr;
    return;
  }
  auto standIn = std::dynamic_pointer_cast<outlook::memory::Inspector>(inspector);
  if (standIn == nullptr) vb::Raise(vb::kTypeMismatch);
  inspector_ = std::move(standIn);
}

outlook::memory::Inspector& SafeInspector::Attached() const {
  if (inspector_ == nullptr) vb::Raise(vb::kObjectNotSet);
  return *inspector_;
}

std::string SafeInspector::SelText() const {
  outlook::memory::Inspector& inspector = Attached();
  inspector.Faults().Check("SelText");
  return inspector.Editor().SelectedText();
}

void SafeInspector::SetSelText(const std::string& text) {
  outlook::memory::Inspector& inspector = Attached();
  inspector.Faults().Check("SelText");
  inspector.Editor().PasteText(text);
}

std::shared_ptr<com::Object> SafeInspector::WordEditor() const {
  return Attached().WordEditor();
}

}  // namespace redemption::memory
