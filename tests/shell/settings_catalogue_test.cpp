/*
 * Tests the settings catalogue against the simulated settings store. Save writes a key into the
 * catalogue's section, and Get reads it back with an optional default. SaveInTitleSection and
 * GetInTitleSection do the same in a second section named after the application title, and neither
 * section's reader sees the other's keys. The tests pin the key spellings, the readers' defaults
 * on a fresh profile, and that any stored value, even an empty one, beats a default.
 */
#include "shell/settings_catalogue.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "addin_fixture.h"

namespace {

using SettingsCatalogueTest = addin_test::AddinTest;

// Reads the raw store directly, without the catalogue, to check where each value lands.
TEST_F(SettingsCatalogueTest, KeepsEveryValueUnderOmbrineInItsSection) {
  // Save goes straight through, so the raw store holds the value under the catalogue's section at
  // once.
  settings::Save(settings::LastFolderName, "\\Mailbox - Jane Smith\\Corbell Settings\\Scribbet");
  EXPECT_EQ(machine->Settings().GetSetting("Ombrine", "0x951592256", "LastFolderName", ""),
            "\\Mailbox - Jane Smith\\Corbell Settings\\Scribbet");
  // Nothing is stored on a fresh profile, so the default passed comes back; a reader that passes
  // no default gets the empty text.
  EXPECT_EQ(settings::Get(settings::ShowInSystemTray, settings::kShowInSystemTrayDefault), "True");
  EXPECT_EQ(settings::Get(settings::SharedTemplates), "");

  // The one key in the section named after the application title.
  settings::SaveInTitleSection(settings::blnNotNotifyWarningAlterEvents, "1");
  EXPECT_EQ(
      machine->Settings().GetSetting("Ombrine", "Scribbet", "blnNotNotifyWarningAlterEvents", ""),
      "1");
  // The main-section reader does not see a key stored only in the title section.
  EXPECT_EQ(settings::Get(settings::blnNotNotifyWarningAlterEvents), "");
}

// The store matches names without letter case but keeps them as first saved, so the names
// listed back are exactly the catalogue's spelling.
TEST_F(SettingsCatalogueTest, KeysAreSpeltAsTheCatalogueListsThem) {
  // Every key of the main section in catalogue order; the title-section key is saved apart.
  const std::vector<std::string_view> keys = {
      settings::LastFolderStoreid,
      settings::LastFolderEntryid,
      settings::LastFolderName,
      settings::LastSubFolderName,
      settings::SharedFolderStoreid,
      settings::SharedFolderEntryid,
      settings::SharedTemplFldrPath,
      settings::SharedTemplates,
      settings::SaveTemplateDefault,
      settings::LoadTemplateDefault,
      settings::ShowTips,
      settings::ShowFldrMainBtns,
      settings::DntShowFolderButtons,
      settings::ShowInSystemTray,
      settings::InsertDefaultFormat,
      settings::CopyDefaultFormat,
      settings::LogTemplate,
      settings::TemplatesLogFilePath,
      settings::ProcessAddToCategory,
      settings::ProcessExcludeWeekEnds,
      settings::ProcessShiftAppointment,
      settings::DonotShowStartupWiz,
      settings::IntroEmailCreated,
      settings::DoNotShowTmplSaveMsg,
      settings::FolderPath,
  };
  // Every key gets a value once, in catalogue order, so the expected list below is also the order
  // of saving.
  for (std::string_view key : keys) settings::Save(key, "x");
  settings::SaveInTitleSection(settings::blnNotNotifyWarningAlterEvents, "0");

  std::vector<std::string> names;
  for (const auto& [name, value] : machine->Settings().GetAllSettings("Ombrine", "0x951592256")) {
    names.push_back(name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"LastFolderStoreid",
                                             "LastFolderEntryid",
                                             "LastFolderName",
                                             "LastSubFolderName",
                                             "SharedFolderStoreid",
                                             "SharedFolderEntryid",
                                             "SharedTemplFldrPath",
                                             "SharedTemplates",
                                             "SaveTemplateDefault",
                                             "LoadTemplateDefault",
                                             "ShowTips",
                                             "ShowFldrMainBtns",
                                             "DntShowFolderButtons",
                                             "ShowInSystemTray",
                                             "InsertDefaultFormat",
                                             "CopyDefaultFormat",
                                             "LogTemplate",
                                             "TemplatesLogFilePath",
                                             "ProcessAddToCategory",
                                             "ProcessExcludeWeekEnds",
                                             "ProcessShiftAppointment",
                                             "DonotShowStartupWiz",
                                             "IntroEmailCreated",
                                             "DoNotShowTmplSaveMsg",
                                             "FolderPath"}));
  const auto titleSection = machine->Settings().GetAllSettings("Ombrine", "Scribbet");
  // The title section holds only its one key, and the main section's list above holds no copy of
  // it.
  ASSERT_EQ(titleSection.size(), 1u);
  EXPECT_EQ(titleSection[0].first, "blnNotNotifyWarningAlterEvents");
}

// On a fresh profile every reader gets the default it passes, and that default means what the
// catalogue says.
TEST_F(SettingsCatalogueTest, FreshProfileReadsGiveTheReadersDefaults) {
  struct Case {
    std::string_view key;
    std::string_view defaultPassed;
    const char* catalogued;  // the default in the catalogue's table
    const char* meaning;
  };
  // Readers that pass a default: each default constant must equal the catalogued text.
  const std::vector<Case> cases = {
      {settings::ShowInSystemTray, settings::kShowInSystemTrayDefault, "True",
       "the icon is loaded"},
      {settings::SaveTemplateDefault, settings::kSaveTemplateDefaultDefault, "1",
       "templates are saved as private"},
      {settings::InsertDefaultFormat, settings::kFormatNotFound, "NOT FOUND",
       "a double-click inserts text only"},
      {settings::CopyDefaultFormat, settings::kFormatNotFound, "NOT FOUND",
       "a double-click copies text only"},
      {settings::ProcessAddToCategory, settings::kProcessAddToCategoryDefault, "True",
       "the process ID goes into the categories"},
      {settings::DoNotShowTmplSaveMsg, settings::kDoNotShowTmplSaveMsgDefault, "False",
       "the save hint is shown"},
  };
  for (const Case& c : cases) {
    // Each case also states what the catalogued default means, and that meaning is printed on
    // failure.
    EXPECT_EQ(settings::Get(c.key, c.defaultPassed), c.catalogued) << c.key << ": " << c.meaning;
  }

  // Readers without a default get the empty text: the wizard shows (not "True"), sharing and
  // logging are off, tips and the maintenance buttons show (not "False"), weekend events stay
  // where they fall (not "True"), and no template folder is stored.
  for (std::string_view key :
       {settings::DonotShowStartupWiz, settings::SharedTemplates, settings::LogTemplate,
        settings::ShowTips, settings::ShowFldrMainBtns, settings::ProcessExcludeWeekEnds,
        settings::ProcessShiftAppointment, settings::LoadTemplateDefault,
        settings::LastFolderEntryid, settings::LastFolderName, settings::FolderPath}) {
    EXPECT_EQ(settings::Get(key), "") << key;
  }
  // The title-section key also reads empty on a fresh profile.
  EXPECT_EQ(settings::GetInTitleSection(settings::blnNotNotifyWarningAlterEvents), "");
}

TEST_F(SettingsCatalogueTest, StoredValueWinsOverTheDefaultAndIsReplacedByTheNextWrite) {
  // A stored "False" replaces the default.
  settings::Save(settings::ShowInSystemTray, "False");
  EXPECT_EQ(settings::Get(settings::ShowInSystemTray, settings::kShowInSystemTrayDefault), "False");
  // An empty text is a stored value too, so the reader now gets the empty text instead of its
  // default.
  settings::Save(settings::ShowInSystemTray, "");
  EXPECT_EQ(settings::Get(settings::ShowInSystemTray, settings::kShowInSystemTrayDefault), "");
}

}  // namespace
