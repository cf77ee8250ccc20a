// Connect: the add-in class that Outlook creates when it loads the add-in, and whose
// connection and disconnection entries it calls.
#pragma once

#include <memory>

#include "office/extensibility.h"

class Connect : public office::IDTExtensibility2 {
 public:
  void OnConnection(std::shared_ptr<com::Object> application, int connectMode,
                    std::shared_ptr<office::COMAddIn> addInInst,
                    office::CustomArray& custom) override;
  void OnDisconnection(int removeMode, office::CustomArray& custom) override;
  // Of the connection interface only the two entries above do anything.
  void OnAddInsUpdate(office::CustomArray& /*custom*/) override {}
  void OnStartupComplete(office::CustomArray& /*custom*/) override {}
  void OnBeginShutdown(office::CustomArray& /*custom*/) override {}
};
