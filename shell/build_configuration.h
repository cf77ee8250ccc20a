// What differs between the two deliverables. Each deliverable links exactly one unit that
// defines CurrentBuild(); the rest of the add-in is compiled once and asks it at run time.
#pragma once

#include <string_view>

namespace build {

struct Configuration {
  std::string_view deliverable;  // the library's name
  int minOutlookMajor;           // the version gate accepts majors in [min, max]
  int maxOutlookMajor;
  bool ribbon;           // serves the ribbon (Outlook 2007 and later)
  bool itemContextMenu;  // older Outlook has no event for the item context menu
  bool processSwitch;    // process templates: compiled in, switched off as shipped
};

const Configuration& CurrentBuild();

}  // namespace build
