// Registering the add-in makes its template window known by name to a host.
#include "addin/registration.h"

#include <memory>

#include "addin_fixture.h"
#include "platform/forms/default_instances.h"
#include "windows/frmEmail.h"

namespace {

using RegistrationTest = addin_test::AddinTest;

TEST_F(RegistrationTest, MakesTheTemplateWindowKnownByName) {
  EXPECT_EQ(forms::DefaultInstance("frmEmail"), nullptr);
  EXPECT_EQ(DllRegisterServer(), 0);

  // By name it is the add-in instance's one window, never a second one.
  std::shared_ptr<forms::Form> byName = forms::DefaultInstance("frmEmail");
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(byName, EmailWindow());
  EXPECT_EQ(forms::DefaultInstance("frmEmail"), byName);
  EXPECT_EQ(byName->Caption(), "Scribbet");

  // Once the instance lets its window go, the name gives the next one it makes.
  ReleaseEmailWindow();
  std::shared_ptr<forms::Form> next = forms::DefaultInstance("frmEmail");
  EXPECT_NE(next, byName);
  EXPECT_EQ(next, EmailWindow());
}

}  // namespace
