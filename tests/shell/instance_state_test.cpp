/*
 * Checks that ModuleState keys its data by type, so each file's unnamed-namespace State is a
 * separate type with separate data. Each ScopedAddinInstance starts from the default initialisers,
 * and the outer instance's data comes back once the inner one ends.
 */
#include "shell/instance_state.h"

#include <gtest/gtest.h>

#include <string>

long long& OtherUnitModuleValue();

namespace {

struct State {
  std::string thisUnitText = "this unit";
};

TEST(ModuleState, DataOfTwoFilesUnderOneNameStaysApart) {
  shell::ScopedAddinInstance instance;
  EXPECT_EQ(shell::ModuleState<State>().thisUnitText, "this unit");
  EXPECT_EQ(OtherUnitModuleValue(), 2);
  OtherUnitModuleValue() = 5;
  shell::ModuleState<State>().thisUnitText = "changed";
  EXPECT_EQ(OtherUnitModuleValue(), 5);
  EXPECT_EQ(shell::ModuleState<State>().thisUnitText, "changed");
}

TEST(ModuleState, EachInstanceHasItsOwnData) {
  shell::ScopedAddinInstance first;
  shell::ModuleState<State>().thisUnitText = "first";
  {
    shell::ScopedAddinInstance second;
    EXPECT_EQ(shell::ModuleState<State>().thisUnitText, "this unit");
  }
  EXPECT_EQ(shell::ModuleState<State>().thisUnitText, "first");
}

}  // namespace
