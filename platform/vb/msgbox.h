// MsgBox: the one way the platform and the add-in ask the person something. Whoever plays
// the desktop (the stand-in desktop, or a test) installs a MessageBoxHost; without one, a
// message box fails loudly, since nobody would see it.
#pragma once

#include <string>

namespace vb {

// Button and icon flags, and the results, as Visual Basic numbers them.
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
  vbSystemModal = 4096,
};
enum MsgBoxResult : int {
  vbOK = 1,
  vbCancel = 2,
  vbAbort = 3,
  vbRetry = 4,
  vbIgnore = 5,
  vbYes = 6,
  vbNo = 7,
};

class MessageBoxHost {
 public:
  virtual ~MessageBoxHost() = default;
  virtual int Show(const std::string& prompt, int buttons, const std::string& title) = 0;
};

// Installs the host and returns the previous one (nullptr when none).
MessageBoxHost* SetMessageBoxHost(MessageBoxHost* host);

// Shows a message box through the installed host; throws vb::Error when none is installed.
int MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = {});

}  // namespace vb
