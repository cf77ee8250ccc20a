// Build configuration of Scribbet: Outlook 2000, 2002 and 2003, command bars only.
#include "deliverables/configurations.h"

namespace build {

const Configuration& CurrentBuild() {
  return kScribbet;
}

}  // namespace build
