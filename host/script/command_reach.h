// What a script line reaches. While a modal window is open (a form shown modally, or a message
// box waiting for its answer), a person can act only in the window on top and in what it opened
// in front of it: a line that acts on any other window is refused, naming the window in front,
// as a control out of sight is. Lines that only look, wait or prepare an answer are taken.
// Each group of commands declares the reach of its verbs beside its handler.
#pragma once

#include <string>
#include <vector>

namespace host {

enum class Reach {
  // Looks, checks, waits, or prepares what comes later (an answer, a file dialog's choice,
  // what another add-in will do): taken whatever is open.
  kNothing,
  // The window in front: its controls, the keys typed into it, its close box, its popup menu.
  kWindowInFront,
  // The Outlook window in front, main window or item window: its item, its bars, its ribbon.
  kOutlookWindowInFront,
  // Past the window in front: Outlook's main window whatever is in front of it, a window opened
  // by name, the notification area, Outlook's add-ins dialog.
  kPastTheFront,
};

// A command's first word and what it reaches.
struct CommandReach {
  std::string verb;
  Reach reach;
};
using CommandReaches = std::vector<CommandReach>;

// Throws ScriptError when a modal window keeps the person from what the line reaches: the line
// named by its verb, the window in front by its name. `messageBox` is the title of a message
// box waiting for its answer, nullptr when none is.
void RequireWithinReach(const std::string& verb, Reach reach, const std::string* messageBox);

}  // namespace host
