// The stand-in's safe inspector, over a stand-in item window.
#pragma once

#include <memory>

#include "platform/outlook/memory/item_window.h"
#include "platform/redemption/safe_item_window.h"

namespace redemption::memory {

class SafeInspector : public redemption::SafeInspector {
 public:
  std::shared_ptr<outlook::Inspector> Item() const override { return inspector_; }
  // Error 13 for a window that is not the stand-in Outlook's.
  void SetItem(std::shared_ptr<outlook::Inspector> inspector) override;
  // The selection in the window's focused field (error 91 while no window is attached).
  std::string SelText() const override;
  // Typed into the window's focused field, as the item's Save then takes it.
  void SetSelText(const std::string& text) override;
  std::shared_ptr<com::Object> WordEditor() const override;

 private:
  outlook::memory::Inspector& Attached() const;

  std::shared_ptr<outlook::memory::Inspector> inspector_;
};

}  // namespace redemption::memory
