// The add-in tests run with the configuration of the newer deliverable; a test that needs the
// other one, or the process switch on, swaps it with ScopedBuildConfiguration.
#include "test_build_configuration.h"

namespace {
build::Configuration gCurrent{
    .deliverable = "Scribbet_2007",
    .minOutlookMajor = 12,
    .maxOutlookMajor = 99,
    .ribbon = true,
    .itemContextMenu = true,
    .processSwitch = false,
};
}  // namespace

namespace build {
const Configuration& CurrentBuild() {
  return gCurrent;
}
}  // namespace build

ScopedBuildConfiguration::ScopedBuildConfiguration(const build::Configuration& configuration)
    : saved_(gCurrent) {
  gCurrent = configuration;
}
ScopedBuildConfiguration::~ScopedBuildConfiguration() {
  gCurrent = saved_;
}
