// The add-in's registration: the record through which Outlook finds it and loads it at
// start-up, its classes in the ProgID factory, and its windows that a host may open by name.
#pragma once

#include "shell/connect_automation.h"

namespace registration {

inline constexpr const char* kProgId = shell::kConnectProgId;
// The automation class for callers outside Outlook (the Word side).
inline constexpr const char* kButtonsProgId = "Scribbet.Buttons";
inline constexpr const char* kOutlookAddinKey =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\Outlook\\Addins\\Scribbet.Connect";

// Writes the registration record, registers the classes and the template window's default
// instance ("frmEmail"); what DllRegisterServer does.
void RegisterAddin();

}  // namespace registration

// The library's self-registration entry, called by regsvr32 (here: by the host); 0 on success.
extern "C" __attribute__((visibility("default"))) long DllRegisterServer();
