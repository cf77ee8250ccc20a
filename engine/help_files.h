// Small helpers that windows and commands of every subsystem share: the two help files, the
// support e-mail, the link-label colours, the Word-editor test of older Outlooks and one
// registry read.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/control.h"

namespace basHTML {

// The help files, in the add-in's own folder.
inline constexpr std::string_view kManualFile = "Scribbet_manual.chm";
inline constexpr std::string_view kTutorialFile = "Scribbet_tutorial.chm";

// Open the manual or the tutorial at its start page; a missing file shows nothing.
void ShowManual();
void ShowTutorial();
// Opens the manual at a topic ("Tutorial/Tutorial.htm") with its contents pane.
void ShowManualTopic(std::string_view topic);

}  // namespace basHTML

namespace basGlobals {

// Where the support e-mail goes; our own choice of mailbox.
inline constexpr std::string_view kSupportAddress = "support@tessaly.example";

// Link-label colours in blue-green-red order: orange under the mouse, blue otherwise.
inline constexpr long kLinkHoverColour = 33023;
inline constexpr long kLinkNormalColour = 16711680;

// Composes a new mail to the support mailbox with Outlook's and the add-in's versions and
// displays it. Failures (Outlook unreachable) go to the caller.
void CreateSupportEmail();

// True when Word is the e-mail editor of Outlook 2000 to 2003 (by Outlook's EditorPreference);
// False on any other version and on any failure, silently.
bool IsWordMail();

// Set the control's ForeColor; a control without one raises error 438.
void SetLinkHoverColour(forms::Control& control);
void SetLinkNormalColour(forms::Control& control);

}  // namespace basGlobals

namespace basPSTFileName {

inline constexpr std::string_view HKEY_CURRENT_USER = "HKEY_CURRENT_USER";
inline constexpr std::string_view kValueNotFound = "Error: Key or Value Not Found.";

// The registry value as text (a text value, raw bytes as characters, a 32-bit number as its
// decimal text), or kValueNotFound when the key or value is missing, of another kind, or a
// text too long for the 255-character buffer.
std::string GetRegistryValue(std::string_view rootKey, std::string_view keyPath,
                             std::string_view valueName);

}  // namespace basPSTFileName
