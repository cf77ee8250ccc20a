// The add-in tests run with the configuration of the newer deliverable; a test that needs the
// other one, or the process switch on, swaps it with ScopedBuildConfiguration.
#include "test_build_configuration.h"

#include "deliverables/configurations.h"

namespace {
build::Configuration gCurrent = build::kScribbet2007;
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
