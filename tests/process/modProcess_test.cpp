/*
 * Tests the modProcess writers that put user fields on a new mail item. The fixture makes an
 * in-memory Outlook mail item and wraps it in a safe mail item; the functions under test write
 * through the wrapper, and the tests read the result back from the wrapped item's own user
 * properties. AddUserField is checked for a fresh field, for a second write under the same name,
 * and for a fault on UserProperties, which must give exactly one message box and no property.
 * AddAppointmentIds runs over a table of switch states and ids under a scoped build configuration,
 * and a last test pins the switch off in both deliverables.
 */
#include "process/modProcess.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "deliverables/configurations.h"
#include "platform/outlook/memory/item.h"
#include "platform/outlook/memory/user_properties.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item.h"
#include "test_build_configuration.h"

namespace {

// The mail member has a default initializer, so it is built before the constructor body runs and
// SetItem can wrap it.
class ModProcessTest : public addin_test::AddinTest {
 protected:
  // The new message as the merges hold it: Outlook's item behind a safe mail item.
  ModProcessTest() {
    // The cast assumes the object the prog id creates is a SafeMailItem; the tests use safeMail
    // without checking it.
    safeMail = std::dynamic_pointer_cast<redemption::SafeMailItem>(
        com::CreateObject(redemption::kSafeMailItem));
    safeMail->SetItem(mail);
  }

  // Reads from the wrapped item rather than through safeMail, so a test sees what really landed on
  // the item; the result is null when Find returns nothing or a non-memory property.
  std::shared_ptr<outlook::memory::UserProperty> Property(const std::string& name) const {
    return std::dynamic_pointer_cast<outlook::memory::UserProperty>(
        mail->UserProperties()->Find(name));
  }

  std::shared_ptr<outlook::memory::Item> mail =
      std::dynamic_pointer_cast<outlook::memory::Item>(outlook.App()->CreateItem(outlook::olMailItem));
  std::shared_ptr<redemption::SafeMailItem> safeMail;
};

TEST_F(ModProcessTest, AddUserFieldAddsATextFolderFieldWithTheValue) {
  modProcess::AddUserField(*safeMail, "ZBAppointmentEntryID", "00000000A1B2");

  const auto property = Property("ZBAppointmentEntryID");
  // ASSERT rather than EXPECT because the following lines dereference the property.
  ASSERT_NE(property, nullptr);
  EXPECT_EQ(property->Name(), "ZBAppointmentEntryID");
  EXPECT_EQ(property->Type(), outlook::olText);
  EXPECT_TRUE(property->AddedToFolderFields());
  EXPECT_EQ(property->Value(), "00000000A1B2");
  // A successful write records no message box.
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(ModProcessTest, AddUserFieldOnAPropertyAlreadyThereReplacesItsValue) {
  modProcess::AddUserField(*safeMail, "ZBAppointmentStoreID", "old");
  modProcess::AddUserField(*safeMail, "ZBAppointmentStoreID", "new");
  // The second call replaces the value in place; a count of one shows no duplicate property was
  // added.
  EXPECT_EQ(mail->UserProperties()->Count(), 1);
  EXPECT_EQ(Property("ZBAppointmentStoreID")->Value(), "new");
}

TEST_F(ModProcessTest, AddUserFieldReportsAFailureAndReturns) {
  // Every access to UserProperties now fails with this error number, so AddUserField cannot reach
  // the property collection.
  mail->Faults().Inject("UserProperties", -2147221241);

  modProcess::AddUserField(*safeMail, "ZBAppointmentEntryID", "00000000A1B2");

  const std::vector<std::string> reports = Recorded("msgbox");
  ASSERT_EQ(reports.size(), 1u);
  // rfind with position 0 only tests the prefix: severity, routine name and error number must
  // match, and any text after them is free.
  EXPECT_EQ(reports[0].rfind("[16] modProcess.AddUserField - Scribbet: Error -2147221241", 0), 0u)
      << reports[0];
  // Faults are cleared first, or reading Count would hit the same injected error.
  mail->Faults().ClearAll();
  EXPECT_EQ(mail->UserProperties()->Count(), 0);
}

// The appointment's ids are written only with the process switch on and both ids known.
struct AppointmentIdsCase {
  const char* name;
  bool processSwitch;
  const char* entryId;
  const char* storeId;
  // Whether both ids are expected on the item after the call.
  bool written;
};

class AppointmentIdsTest : public ModProcessTest,
                           public ::testing::WithParamInterface<AppointmentIdsCase> {};

TEST_P(AppointmentIdsTest, WritesBothIdsOnlyWithTheSwitchOnAndBothIdsKnown) {
  const AppointmentIdsCase& test = GetParam();
  // Starts from the 2007 deliverable and changes only the process switch, so the other settings
  // stay those of a shipped build while the test runs.
  build::Configuration configuration = build::kScribbet2007;
  configuration.processSwitch = test.processSwitch;
  ScopedBuildConfiguration scoped(configuration);

  modProcess::AddAppointmentIds(*safeMail, test.entryId, test.storeId);

  if (test.written) {
    EXPECT_EQ(mail->UserProperties()->Count(), 2);
    EXPECT_EQ(Property("ZBAppointmentEntryID")->Value(), test.entryId);
    EXPECT_EQ(Property("ZBAppointmentStoreID")->Value(), test.storeId);
  } else {
    // With the switch off or either id empty, no property is written, including neither of the two
    // ids alone.
    EXPECT_EQ(mail->UserProperties()->Count(), 0);
  }
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// The name generator uses each case's name, so the names must be unique and valid test
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    ModProcess, AppointmentIdsTest,
    ::testing::Values(AppointmentIdsCase{"SwitchOnBothIds", true, "00AB", "00CD", true},
                      AppointmentIdsCase{"SwitchOnNoEntryId", true, "", "00CD", false},
                      AppointmentIdsCase{"SwitchOnNoStoreId", true, "00AB", "", false},
                      AppointmentIdsCase{"SwitchOnNoIds", true, "", "", false},
                      AppointmentIdsCase{"SwitchOffBothIds", false, "00AB", "00CD", false}),
    [](const ::testing::TestParamInfo<AppointmentIdsCase>& testCase) { return testCase.param.name; });

// With the switch off in both, the table above shows that AddAppointmentIds writes nothing in
// either shipped configuration.
TEST(ProcessSwitch, IsOffInBothDeliverables) {
  EXPECT_FALSE(build::kScribbet2007.processSwitch);
  EXPECT_FALSE(build::kScribbet.processSwitch);
}

}  // namespace
