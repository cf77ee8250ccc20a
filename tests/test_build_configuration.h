#pragma once

#include "shell/build_configuration.h"

// Sets the build configuration for the life of a test.
class ScopedBuildConfiguration {
 public:
  explicit ScopedBuildConfiguration(const build::Configuration& configuration);
  ~ScopedBuildConfiguration();
  ScopedBuildConfiguration(const ScopedBuildConfiguration&) = delete;
  ScopedBuildConfiguration& operator=(const ScopedBuildConfiguration&) = delete;

 private:
  build::Configuration saved_;
};
