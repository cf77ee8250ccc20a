// Build configuration of Scribbet_2007: Outlook 2007 and later, with the ribbon.
#include "deliverables/configurations.h"

namespace build {

const Configuration& CurrentBuild() {
  return kScribbet2007;
}

}  // namespace build
