// Shell helpers for Outlook's version and for message boxes shown while another application's
// window (Word's, for one) may have the foreground.
#pragma once

#include <string>

namespace basWordMail {

// Outlook's major version: the version text before its first "." ("9", "10", "11", "12",
// "14" ...). Makes gOutlookApp when it is empty. Raises when Outlook cannot be reached or the
// version text has no ".".
std::string OutlookVersion();

// Shows a message box (vb::MsgBox flags) and returns the button pressed (vbOK, vbYes, ...).
// Whichever window had the foreground at the call gets it back when the box closes. Text and
// title go to the system as ANSI text.
int MessageBox4Word(const std::string& prompt, int style, const std::string& title);

// Whether an inspector's Word editor must be reached through Redemption's safe inspector:
// Outlook 2002 (version 10) from build 6515 on. Makes gOutlookApp when it is empty.
bool NeedsSafeInspector();

}  // namespace basWordMail
