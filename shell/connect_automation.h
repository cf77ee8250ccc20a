// What the add-in class offers code below it on an instance that Outlook makes by the add-in's
// ProgID (gOutlookApp's CreateObject): the engine cannot name the class itself.
#pragma once

namespace shell {

inline constexpr char kConnectProgId[] = "Scribbet.Connect";

class ConnectAutomation {
 public:
  // Pastes the clipboard at the selection of the active item window's Word editor; reports its
  // own failure and returns either way.
  virtual void PasteRangeToEmail() = 0;

 protected:
  ~ConnectAutomation() = default;
};

}  // namespace shell
