#include "platform/win/settings_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "platform/vb/error.h"
#include "platform/win/machine.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Pair = std::pair<std::string, std::string>;

class WinSettingsStore : public ::testing::Test {
 protected:
  win::ScopedMachine machine;
  win::SettingsStore& settings = machine->Settings();
};

TEST_F(WinSettingsStore, GivesTheDefaultWhenNothingIsStored) {
  EXPECT_EQ(settings.GetSetting("Ombrine", "0x951592256", "ShowInSystemTray", "True"), "True");
  EXPECT_EQ(settings.GetSetting("Ombrine", "0x951592256", "LastFolderName"), "");
  settings.SaveSetting("Ombrine", "0x951592256", "Other", "x");
  EXPECT_EQ(settings.GetSetting("Ombrine", "0x951592256", "Missing", "d"), "d");
  EXPECT_EQ(settings.GetSetting("Ombrine", "Elsewhere", "Other", "d"), "d");
  EXPECT_THAT(settings.GetAllSettings("Ombrine", "Elsewhere"), IsEmpty());
}

TEST_F(WinSettingsStore, ComparesNamesWithoutLetterCaseAndKeepsTheFirstSpelling) {
  settings.SaveSetting("Ombrine", "Options", "SharedTemplates", "True");
  settings.SaveSetting("OMBRINE", "options", "sharedtemplates", "False");
  settings.SaveSetting("ombrine", "OPTIONS", "LogFile", "C:\\log.csv");
  EXPECT_EQ(settings.GetSetting("ombrine", "OPTIONS", "SHAREDTEMPLATES"), "False");
  EXPECT_THAT(settings.GetAllSettings("Ombrine", "Options"),
              ElementsAre(Pair("SharedTemplates", "False"), Pair("LogFile", "C:\\log.csv")));
}

TEST_F(WinSettingsStore, ASecondStoreOnTheSameFileReadsWhatTheFirstSaved) {
  settings.SaveSetting("Ombrine", "0x951592256", "LastFolderName", "\\Mailbox\\Templates \u00e9");
  settings.SaveSetting("Ombrine", "0x951592256", "DonotShowStartupWiz", "True");
  EXPECT_EQ(settings.File(), machine->Sandbox() / "settings.json");

  win::SettingsStore reopened(settings.File());
  EXPECT_EQ(reopened.GetSetting("ombrine", "0x951592256", "lastfoldername"),
            "\\Mailbox\\Templates \u00e9");
  EXPECT_THAT(reopened.GetAllSettings("Ombrine", "0x951592256"),
              ElementsAre(Pair("LastFolderName", "\\Mailbox\\Templates \u00e9"),
                          Pair("DonotShowStartupWiz", "True")));

  // The host prepares the file by hand.
  std::ofstream(settings.File()) << R"({"Ombrine": {"Sec": {"Key": "from the host"}}})";
  EXPECT_EQ(win::SettingsStore(settings.File()).GetSetting("Ombrine", "Sec", "Key"),
            "from the host");
}

TEST_F(WinSettingsStore, DeletesKeysAndSectionsAndRaisesError5ForMissingOnes) {
  settings.SaveSetting("Ombrine", "Sec", "A", "1");
  settings.SaveSetting("Ombrine", "Sec", "B", "2");
  settings.SaveSetting("Ombrine", "Other", "C", "3");

  settings.DeleteSetting("ombrine", "sec", "a");
  EXPECT_EQ(settings.GetSetting("Ombrine", "Sec", "A", "gone"), "gone");
  EXPECT_EQ(settings.GetSetting("Ombrine", "Sec", "B"), "2");

  settings.DeleteSetting("Ombrine", "SEC");
  EXPECT_EQ(settings.GetSetting("Ombrine", "Sec", "B", "gone"), "gone");
  EXPECT_EQ(settings.GetSetting("Ombrine", "Other", "C"), "3");
  EXPECT_EQ(win::SettingsStore(settings.File()).GetSetting("Ombrine", "Sec", "B", "gone"), "gone");

  for (auto call : {+[](win::SettingsStore& s) { s.DeleteSetting("Ombrine", "Sec"); },
                    +[](win::SettingsStore& s) { s.DeleteSetting("Ombrine", "Other", "A"); },
                    +[](win::SettingsStore& s) { s.DeleteSetting("Nobody", "Other", "C"); },
                    +[](win::SettingsStore& s) { s.SaveSetting("Ombrine", "", "K", "v"); }}) {
    try {
      call(settings);
      ADD_FAILURE() << "no error raised";
    } catch (const vb::Error& error) {
      EXPECT_EQ(error.Number(), vb::kInvalidProcedureCall);
    }
  }
}

}  // namespace
