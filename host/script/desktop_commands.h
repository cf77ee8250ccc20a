// The commands that act on the stand-in desktop as a person would: on the window in front by
// its control names, on message boxes, on time, and the `print` and `show` commands.
#pragma once

#include <string>
#include <vector>

#include "host/script/command_reach.h"
#include "platform/forms/menu.h"

namespace host {

class ScriptRunner;

// Carries out the line when its first word is a desktop command and returns true; false
// otherwise. Raises ScriptError (or vb::Error) when it cannot be carried out.
bool RunDesktopCommand(ScriptRunner& runner, const std::vector<std::string>& words);
// What each of those commands reaches.
const CommandReaches& DesktopCommandReaches();

// The keys of a `press KEY` line, as SendKeys writes them ("{ENTER}" for `press Enter`).
const std::string& PressedKeys(const std::vector<std::string>& words);

// The entry of an open popup named by `choose "caption"` (caption without its "&", or name).
forms::Menu& FindPopupEntry(forms::Menu& popup, const std::vector<std::string>& words);

}  // namespace host
