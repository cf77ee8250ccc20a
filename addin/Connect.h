// Connect: the add-in class that Outlook creates when it loads the add-in, and whose
// connection and disconnection entries it calls.
#pragma once

#include <memory>

#include "office/extensibility.h"

class Connect : public office::IDTExtensibility2 {
 public:
  void OnConnection(std::shared_ptr<outlook::Application> application,
                    office::ext_ConnectMode connectMode,
                    std::shared_ptr<office::COMAddIn> addInInst,
                    office::CustomArguments& custom) override;
  void OnDisconnection(office::ext_DisconnectMode removeMode,
                       office::CustomArguments& custom) override;
  // Of the connection interface only the two entries above do anything.
  void OnAddInsUpdate(office::CustomArguments& /*custom*/) override {}
  void OnStartupComplete(office::CustomArguments& /*custom*/) override {}
  void OnBeginShutdown(office::CustomArguments& /*custom*/) override {}
};
