// Build configuration of Scribbet_Process: Scribbet_2007 with the process templates on.
#include "deliverables/configurations.h"

namespace build {

const Configuration& CurrentBuild() {
  return kScribbetProcess;
}

}  // namespace build
