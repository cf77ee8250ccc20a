// The add-in connection interface (IDTExtensibility2) through which the host loads an add-in:
// it connects the add-in at start-up, tells it of changes to the add-in list and of the end of
// start-up, and disconnects it at shut-down.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/com/object.h"
#include "platform/office/com_add_in.h"
#include "platform/outlook/application.h"

namespace office {

enum ext_ConnectMode : int {
  ext_cm_AfterStartup = 0,
  ext_cm_Startup = 1,
  ext_cm_External = 2,
  ext_cm_CommandLine = 3,
};

enum ext_DisconnectMode : int {
  ext_dm_HostShutdown = 0,
  ext_dm_UserClosed = 1,
};

// The custom arguments every call carries; the host passes none.
using CustomArguments = std::vector<std::string>;

class IDTExtensibility2 : public com::Object {
 public:
  virtual void OnConnection(std::shared_ptr<outlook::Application> application,
                            ext_ConnectMode connectMode, std::shared_ptr<COMAddIn> addInInst,
                            CustomArguments& custom) = 0;
  virtual void OnDisconnection(ext_DisconnectMode removeMode, CustomArguments& custom) = 0;
  virtual void OnAddInsUpdate(CustomArguments& custom) = 0;
  virtual void OnStartupComplete(CustomArguments& custom) = 0;
  virtual void OnBeginShutdown(CustomArguments& custom) = 0;
};

}  // namespace office
