// Build configuration of Scribbet_2007: Outlook 2007 and later, with the ribbon.
#include "shell/build_configuration.h"

namespace build {

const Configuration& CurrentBuild() {
  static constexpr Configuration kScribbet2007{
      .deliverable = "Scribbet_2007",
      .minOutlookMajor = 12,
      .maxOutlookMajor = 99,
      .ribbon = true,
      .itemContextMenu = true,
      .processSwitch = false,
  };
  return kScribbet2007;
}

}  // namespace build
