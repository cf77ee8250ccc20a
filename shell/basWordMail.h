// Shell helpers for Outlook's version, for message boxes shown while another application's
// window (Word's, for one) may have the foreground, and for the add-in's Word template.
#pragma once

#include <memory>
#include <string>

#include "platform/outlook/item_window.h"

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

// The add-in's Word template in the inspector's Word editor (Word as the e-mail editor before
// Outlook 2007). fileName lies in the add-in's folder and begins with "\" (callers pass
// "\ScribbetQuenlo.dot"). Loads it among Word's add-ins unless it is there already, makes sure
// it is installed, and activates the inspector. A missing file adds nothing and says nothing;
// Word refusing the file is reported in a message box. Only reaching Word raises (an inspector
// without a Word editor, say).
void LoadWordTemplate(const std::shared_ptr<outlook::Inspector>& inspector,
                      const std::string& fileName);

// Marks Word's copy of that template saved, so that closing Word does not offer to save the
// template after the add-in showed or hid its controls. Never raises.
void MarkWordTemplateSaved(const std::shared_ptr<outlook::Inspector>& inspector,
                           const std::string& fileName);

}  // namespace basWordMail
