// What the add-in's own class offers to code that reaches it by its ProgID through Outlook's
// CreateObject ("Scribbet.Connect"), as late binding would call it by name: the layers below
// the add-in cannot see the class itself.
#pragma once

namespace shell {

inline constexpr char kConnectProgId[] = "Scribbet.Connect";

class ConnectAutomation {
 public:
  virtual ~ConnectAutomation() = default;
  // Pastes the clipboard at the selection of the active item window's Word editor; reports its
  // own failures.
  virtual void PasteRangeToEmail() = 0;
};

}  // namespace shell
