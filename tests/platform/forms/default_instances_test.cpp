// Forms known by name: the owner's object is handed out as its factory gives it, and a scoped
// registry undoes what was registered in it.
#include "platform/forms/default_instances.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/forms/desktop.h"

namespace {

TEST(DefaultInstances, HandsOutTheOwnersObjectAndForgetsRegistrationsWithTheScope) {
  forms::ScopedDesktop desktop;
  forms::ScopedDefaultInstances outer;
  auto owned = std::make_shared<forms::Form>("frmOwned");
  forms::RegisterDefaultInstance("frmOwned", [owned] { return owned; });
  {
    forms::ScopedDefaultInstances inner;
    EXPECT_EQ(forms::DefaultInstance("frmOwned"), nullptr) << "a fresh scope starts empty";
    forms::RegisterDefaultInstance("frmOwned", [] { return std::make_shared<forms::Form>(); });
    EXPECT_NE(forms::DefaultInstance("frmOwned"), owned);
  }
  EXPECT_EQ(forms::DefaultInstance("frmOwned"), owned);
  EXPECT_EQ(forms::DefaultInstance("frmOwned"), owned) << "the same object each time";
  EXPECT_EQ(forms::DefaultInstance("frmOther"), nullptr);
}

TEST(DefaultInstances, AFactoryThatFailsPassesItsErrorOn) {
  forms::ScopedDefaultInstances scope;
  forms::RegisterDefaultInstance("frmBroken", []() -> std::shared_ptr<forms::Form> {
    throw std::runtime_error("cannot make it");
  });
  EXPECT_THROW(forms::DefaultInstance("frmBroken"), std::runtime_error);
}

}  // namespace
