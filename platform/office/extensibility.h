// The Office add-in connection interface: what Outlook calls on an add-in's connection class,
// and the add-in's own entry in Outlook's list of add-ins.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "com/object.h"

namespace office {

// How the add-in came to be connected or disconnected.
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

// The add-in's entry in the host's add-in list.
class COMAddIn : public com::Object {
 public:
  explicit COMAddIn(std::string progId) : progId_(std::move(progId)) {}
  const std::string& ProgId() const { return progId_; }

 private:
  std::string progId_;
};

// The custom array Office passes along; add-ins are free to ignore it.
using CustomArray = std::vector<std::string>;

class IDTExtensibility2 : public com::Object {
 public:
  virtual void OnConnection(std::shared_ptr<com::Object> application, int connectMode,
                            std::shared_ptr<COMAddIn> addInInst, CustomArray& custom) = 0;
  virtual void OnDisconnection(int removeMode, CustomArray& custom) = 0;
  virtual void OnAddInsUpdate(CustomArray& custom) = 0;
  virtual void OnStartupComplete(CustomArray& custom) = 0;
  virtual void OnBeginShutdown(CustomArray& custom) = 0;
};

}  // namespace office
