// The add-in class as the deliverable for Outlook 2007 and later registers it: Connect with
// Office's ribbon interface. The deliverable for older Outlook registers Connect alone, which
// Office finds without the interface and so asks for no ribbon.
#pragma once

#include <memory>
#include <string>

#include "addin/Connect.h"
#include "platform/office/ribbon.h"

class ConnectWithRibbon : public Connect, public office::IRibbonExtensibility {
 public:
  std::string GetCustomUI(const std::string& ribbonId) override {
    return IRibbonExtensibility_GetCustomUI(ribbonId);
  }
  bool HasRibbonCallback(const std::string& name, office::RibbonCallbackKind kind) const override {
    return RibbonCallbackExists(name, kind);
  }
  void InvokeRibbonLoad(const std::string& name,
                        std::shared_ptr<office::IRibbonUI> ribbon) override {
    CallRibbonLoad(name, std::move(ribbon));
  }
  office::RibbonCallbackResult InvokeRibbonCallback(
      const std::string& name, std::shared_ptr<office::IRibbonControl> control) override {
    return CallRibbonCallback(name, control);
  }
};
