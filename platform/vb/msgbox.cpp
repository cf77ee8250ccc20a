/*
 * Keeps the installed message box host in a file-level pointer. MsgBox forwards to it, and
 * SetMessageBoxHost swaps it and returns the old one so the caller can restore it.
 */
#include "platform/vb/msgbox.h"

#include "platform/vb/error.h"

namespace vb {

namespace {
MessageBoxHost* gHost = nullptr;
}

MessageBoxHost* SetMessageBoxHost(MessageBoxHost* host) {
  MessageBoxHost* previous = gHost;
  gHost = host;
  return previous;
}

int MsgBox(const std::string& prompt, int buttons, const std::string& title) {
  if (gHost == nullptr) {
    throw Error(kInvalidProcedureCall, "A message box was shown with no desktop to show it: " + prompt,
                "MsgBox");
  }
  return gHost->Show(prompt, buttons, title);
}

}  // namespace vb
