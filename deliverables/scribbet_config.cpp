// Build configuration of Scribbet: Outlook 2000, 2002 and 2003, command bars only.
#include "shell/build_configuration.h"

namespace build {

const Configuration& CurrentBuild() {
  static constexpr Configuration kScribbet{
      .deliverable = "Scribbet",
      .minOutlookMajor = 0,
      .maxOutlookMajor = 11,
      .ribbon = false,
      .itemContextMenu = false,
      .processSwitch = false,
  };
  return kScribbet;
}

}  // namespace build
