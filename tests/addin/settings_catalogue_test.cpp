/*
 * Checks where catalogue keys land in the per-user settings store: an ordinary key is written
 * under one fixed application and section, an unset key reads back the default it is given, and
 * the one title-section key goes to a section named after the application title.
 */
#include "addin/settings_catalogue.h"

#include "addin_fixture.h"

namespace {

using SettingsCatalogueTest = addin_test::AddinTest;

TEST_F(SettingsCatalogueTest, KeepsEveryValueUnderOmbrineInItsSection) {
  settings::Save(settings::LastFolderName, "\\Mailbox - Jane Smith\\Corbell Settings\\Scribbet");
  // Read straight from the store rather than through settings::Get, so the test checks the exact
  // application, section and key name that Save used.
  EXPECT_EQ(machine->Settings().GetSetting("Ombrine", "0x951592256", "LastFolderName", ""),
            "\\Mailbox - Jane Smith\\Corbell Settings\\Scribbet");
  EXPECT_EQ(settings::Get(settings::ShowInSystemTray, settings::kShowInSystemTrayDefault), "True");
  EXPECT_EQ(settings::Get(settings::SharedTemplates), "");

  // The one key in the section named after the application title.
  settings::SaveInTitleSection(settings::blnNotNotifyWarningAlterEvents, "1");
  EXPECT_EQ(machine->Settings().GetSetting("Ombrine", "Scribbet", "blnNotNotifyWarningAlterEvents",
                                           ""),
            "1");
}

}  // namespace
