#include "platform/win/settings_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "error_number.h"
#include "platform/vb/error.h"
#include "platform/win/machine.h"

namespace {

using ::testing::ElementsAre;
using test_support::ErrorNumberOf;
using ::testing::HasSubstr;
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

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names in the folder of the settings file: no temporary file may be left beside it. The
// lock file of the saves stays, as a lock file does.
std::vector<std::string> NamesBeside(const std::filesystem::path& file) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name != file.filename().string() + ".save-lock") {
      names.push_back(name);
    }
  }
  return names;
}

// Lets files grow no larger than the limit while it lives, as a full disk would: a write past
// it fails with EFBIG instead of killing the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

// Saves a value the file does not take: as the per-user store never refuses one, no error is
// raised and the value counts for the session, while the store remembers why the file did not
// take it, naming the file, for the host to report.
void ExpectSaveKeptButNotWritten(win::SettingsStore& settings, const std::string& value,
                                 const std::string& reason) {
  EXPECT_EQ(ErrorNumberOf([&] {
              settings.SaveSetting("Ombrine", "0x951592256", "LastFolderName", value);
            }),
            0);
  EXPECT_EQ(settings.GetSetting("Ombrine", "0x951592256", "LastFolderName"), value);
  EXPECT_THAT(settings.SaveFailure(),
              HasSubstr("could not be saved to " + settings.File().string() + ": "));
  EXPECT_THAT(settings.SaveFailure(), HasSubstr(reason));
}

TEST_F(WinSettingsStore, WritesTheFileInTheSameFormatAndRemembersNoFailure) {
  settings.SaveSetting("Ombrine", "0x951592256", "LastFolderName", "\\Mailbox \u00e9");
  settings.SaveSetting("Ombrine", "Sec", "Key", "1");
  EXPECT_EQ(ReadFile(settings.File()),
            "{\n  \"Ombrine\": {\n    \"0x951592256\": {\n"
            "      \"LastFolderName\": \"\\\\Mailbox \u00e9\"\n    },\n"
            "    \"Sec\": {\n      \"Key\": \"1\"\n    }\n  }\n}\n");
  EXPECT_EQ(settings.SaveFailure(), "");
  EXPECT_THAT(NamesBeside(settings.File()), ElementsAre("settings.json"));
}

TEST_F(WinSettingsStore, AWriteCutShortLeavesTheOldFileWholeAndIsWrittenWithTheNextChange) {
  settings.SaveSetting("Ombrine", "0x951592256", "LastFolderName", "old");
  const std::string old = ReadFile(settings.File());
  const std::string big(100000, 'x');
  {
    // Room for the old file but not for the new one.
    FileSizeLimit limit(old.size() + 16);
    ExpectSaveKeptButNotWritten(settings, big, "File too large");
    settings.SaveSetting("Ombrine", "Sec", "Other", "also kept");
    EXPECT_EQ(settings.GetSetting("Ombrine", "Sec", "Other"), "also kept");
  }
  EXPECT_EQ(ReadFile(settings.File()), old);
  EXPECT_THAT(NamesBeside(settings.File()), ElementsAre("settings.json"));

  // Once there is room again the next change writes every change the file did not take, and
  // nothing is left to report.
  settings.SaveSetting("Ombrine", "Sec", "Key", "new");
  win::SettingsStore reread(settings.File());
  EXPECT_EQ(reread.GetSetting("Ombrine", "0x951592256", "LastFolderName"), big);
  EXPECT_EQ(reread.GetSetting("Ombrine", "Sec", "Other"), "also kept");
  EXPECT_EQ(reread.GetSetting("Ombrine", "Sec", "Key"), "new");
  EXPECT_EQ(settings.SaveFailure(), "");
}

TEST_F(WinSettingsStore, ALeftoverTemporaryFileDoesNotStopTheNextWrite) {
  // What a fixed temporary name would trip over after a crash.
  std::filesystem::path leftover = settings.File();
  leftover += ".tmp";
  std::filesystem::create_directory(leftover);
  settings.SaveSetting("Ombrine", "Sec", "Key", "saved");
  EXPECT_EQ(win::SettingsStore(settings.File()).GetSetting("Ombrine", "Sec", "Key"), "saved");
  EXPECT_EQ(settings.SaveFailure(), "");
}

TEST_F(WinSettingsStore, AReadOnlyFileIsLeftAsItIsAndRefusedBeforeASession) {
  std::ofstream(settings.File()) << R"({"Ombrine": {}})";
  std::filesystem::permissions(settings.File(), std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::group_read |
                                                    std::filesystem::perms::others_read);
  win::SettingsStore readOnly(settings.File());
  try {
    readOnly.CheckCanBeSaved();
    ADD_FAILURE() << "not refused";
  } catch (const std::runtime_error& refused) {
    EXPECT_EQ(std::string(refused.what()),
              "cannot write the settings file " + settings.File().string() + ": it is read-only");
  }
  ExpectSaveKeptButNotWritten(readOnly, "x", "the file is read-only");
  readOnly.DeleteSetting("Ombrine", "0x951592256", "LastFolderName");
  EXPECT_EQ(readOnly.GetSetting("Ombrine", "0x951592256", "LastFolderName", "none"), "none");
  EXPECT_EQ(ReadFile(settings.File()), R"({"Ombrine": {}})");
  EXPECT_THAT(readOnly.SaveFailure(), HasSubstr("the file is read-only"));
  // Once it can be written it is not refused.
  std::filesystem::permissions(settings.File(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  EXPECT_NO_THROW(readOnly.CheckCanBeSaved());
}

TEST_F(WinSettingsStore, AnEntryThatIsNotAnObjectIsNotOverwrittenAndTheOtherValuesAreWritten) {
  const std::string shapes[] = {R"({"Ombrine":"x"})", R"({"OMBRINE":{"0x951592256":[1]}})"};
  for (const std::string& text : shapes) {
    SCOPED_TRACE(text);
    std::ofstream(settings.File(), std::ios::trunc) << text;
    win::SettingsStore store(settings.File());
    // Deleting from it finds nothing to delete, as for a missing entry.
    EXPECT_EQ(ErrorNumberOf([&] { store.DeleteSetting("Ombrine", "0x951592256", "Key"); }),
              vb::kInvalidProcedureCall);
    ExpectSaveKeptButNotWritten(store, "x", "is not an object");
    EXPECT_EQ(ReadFile(settings.File()), text);
    // Each value stands on its own: one elsewhere is written all the same.
    store.SaveSetting("Other", "Sec", "Key", "written");
    EXPECT_EQ(win::SettingsStore(settings.File()).GetSetting("Other", "Sec", "Key"), "written");
    nlohmann::json written = nlohmann::json::parse(ReadFile(settings.File()));
    written.erase("Other");
    EXPECT_EQ(written, nlohmann::json::parse(text));
    EXPECT_THAT(store.SaveFailure(), HasSubstr("is not an object"));
  }
}

// A change the file refused is tried again with the next one, unless the session has since
// changed or deleted the same thing: replayed, it would bring back what was deleted.
TEST_F(WinSettingsStore, ARefusedChangeThatALaterOneOverridesIsNotTriedAgain) {
  std::ofstream(settings.File(), std::ios::trunc) << R"({"Ombrine":{"Options":"x"}})";
  win::SettingsStore store(settings.File());
  store.SaveSetting("Ombrine", "Options", "Key", "refused");
  EXPECT_THAT(store.SaveFailure(), HasSubstr("is not an object"));
  store.DeleteSetting("Ombrine", "Options");
  EXPECT_EQ(store.SaveFailure(), "");
  store.SaveSetting("Ombrine", "Other", "Key", "1");
  const win::SettingsStore next(settings.File());
  EXPECT_EQ(next.GetSetting("Ombrine", "Options", "Key", "none"), "none");
  EXPECT_EQ(next.GetSetting("Ombrine", "Other", "Key"), "1");
  EXPECT_EQ(store.SaveFailure(), "");
}

// Two hosts on one sandbox share the file: a save puts in only what its own store changed, so
// neither loses what the other saved since it started.
TEST_F(WinSettingsStore, TwoStoresOnOneFileKeepEachOthersValues) {
  settings.SaveSetting("Ombrine", "0x951592256", "DonotShowStartupWiz", "True");
  settings.SaveSetting("Ombrine", "0x951592256", "Shared", "from A");
  settings.SaveSetting("Ombrine", "0x951592256", "Gone", "soon");
  win::SettingsStore hostB(settings.File());
  hostB.SaveSetting("Ombrine", "0x951592256", "LogTemplate", "True");
  hostB.SaveSetting("Ombrine", "0x951592256", "TemplatesLogFilePath", "C:\\Logs\\use.csv");
  hostB.SaveSetting("Ombrine", "0x951592256", "Shared", "from B");
  hostB.DeleteSetting("Ombrine", "0x951592256", "Gone");

  // A, started before B saved, answers what B saved...
  EXPECT_EQ(settings.GetSetting("Ombrine", "0x951592256", "LogTemplate", "False"), "True");
  // ...and its next change leaves B's values in the file.
  settings.SaveSetting("Ombrine", "0x951592256", "ShowButtons", "False");
  win::SettingsStore next(settings.File());
  EXPECT_EQ(next.GetSetting("Ombrine", "0x951592256", "LogTemplate"), "True");
  EXPECT_EQ(next.GetSetting("Ombrine", "0x951592256", "TemplatesLogFilePath"),
            "C:\\Logs\\use.csv");
  EXPECT_EQ(next.GetSetting("Ombrine", "0x951592256", "Shared"), "from B");
  EXPECT_EQ(next.GetSetting("Ombrine", "0x951592256", "Gone", "none"), "none");
  EXPECT_EQ(next.GetSetting("Ombrine", "0x951592256", "DonotShowStartupWiz"), "True");
  EXPECT_EQ(next.GetSetting("Ombrine", "0x951592256", "ShowButtons"), "False");

  // A deletion takes out only what it names; B's section stays when A deletes another.
  settings.SaveSetting("Ombrine", "Mine", "Key", "1");
  settings.DeleteSetting("Ombrine", "Mine");
  hostB.DeleteSetting("Ombrine", "0x951592256", "Shared");
  win::SettingsStore last(settings.File());
  EXPECT_EQ(last.GetSetting("Ombrine", "0x951592256", "LogTemplate"), "True");
  EXPECT_EQ(last.GetSetting("Ombrine", "0x951592256", "ShowButtons"), "False");
  EXPECT_EQ(last.GetSetting("Ombrine", "0x951592256", "Shared", "none"), "none");
  EXPECT_THAT(last.GetAllSettings("Ombrine", "Mine"), IsEmpty());
  EXPECT_EQ(settings.SaveFailure(), "");
  EXPECT_EQ(hostB.SaveFailure(), "");
}

// A store answers the file as it stands, whatever another host or a person did to it since the
// store last read it, as the per-user store does.
TEST_F(WinSettingsStore, AReadAnswersTheFileAsItStandsAfterAnotherChangedIt) {
  const std::filesystem::path file = settings.File();
  struct Case {
    const char* what;
    std::function<void()> meanwhile;
    std::string key;  // "none" when the key is gone
    std::vector<Pair> section;
  };
  const Case cases[] = {
      {"another store saves the key",
       [&] { win::SettingsStore(file).SaveSetting("ombrine", "SEC", "key", "from B"); },
       "from B",
       {Pair("Key", "from B"), Pair("Other", "kept")}},
      {"another store adds a key",
       [&] { win::SettingsStore(file).SaveSetting("Ombrine", "Sec", "New", "from B"); },
       "first",
       {Pair("Key", "first"), Pair("Other", "kept"), Pair("New", "from B")}},
      {"another store deletes the key",
       [&] { win::SettingsStore(file).DeleteSetting("Ombrine", "Sec", "Key"); },
       "none",
       {Pair("Other", "kept")}},
      {"another store deletes the section",
       [&] { win::SettingsStore(file).DeleteSetting("Ombrine", "Sec"); },
       "none",
       {}},
      {"a person writes the file over in place",
       [&] {
         std::ofstream(file, std::ios::trunc)
             << R"({"Ombrine": {"Sec": {"Key": "by hand", "Other": "kept"}}})";
       },
       "by hand",
       {Pair("Key", "by hand"), Pair("Other", "kept")}},
      {"the file is removed", [&] { std::filesystem::remove(file); }, "none", {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    std::ofstream(file, std::ios::trunc)
        << R"({"Ombrine": {"Sec": {"Key": "first", "Other": "kept"}}})";
    win::SettingsStore store(file);
    ASSERT_EQ(store.GetSetting("Ombrine", "Sec", "Key"), "first");
    test.meanwhile();
    EXPECT_EQ(store.GetSetting("Ombrine", "Sec", "Key", "none"), test.key);
    EXPECT_EQ(store.GetAllSettings("Ombrine", "Sec"), test.section);
    // Deleting finds what the file holds now.
    EXPECT_EQ(ErrorNumberOf([&] { store.DeleteSetting("Ombrine", "Sec", "Key"); }),
              test.key == "none" ? vb::kInvalidProcedureCall : 0);
    EXPECT_EQ(store.SaveFailure(), "");
  }
}

// The file read again keeps this store's changes that it did not take on top; and a file another
// writer left unreadable leaves the values last read, for a read never fails.
TEST_F(WinSettingsStore, ChangesTheFileDidNotTakeStayOverTheFileReadAgain) {
  std::ofstream(settings.File(), std::ios::trunc)
      << R"({"Ombrine": {"Options": "x", "Sec": {"Key": "first"}}})";
  win::SettingsStore store(settings.File());
  store.SaveSetting("Ombrine", "Options", "Key", "mine");
  ASSERT_THAT(store.SaveFailure(), HasSubstr("is not an object"));

  win::SettingsStore(settings.File()).SaveSetting("Ombrine", "Sec", "Key", "from B");
  EXPECT_EQ(store.GetSetting("Ombrine", "Options", "Key"), "mine");
  EXPECT_EQ(store.GetSetting("Ombrine", "Sec", "Key"), "from B");
  EXPECT_THAT(store.GetAllSettings("Ombrine", "Options"), ElementsAre(Pair("Key", "mine")));

  std::ofstream(settings.File(), std::ios::trunc) << "{not settings";
  EXPECT_EQ(store.GetSetting("Ombrine", "Sec", "Key"), "from B");
  EXPECT_EQ(store.GetSetting("Ombrine", "Options", "Key"), "mine");
  std::ofstream(settings.File(), std::ios::trunc)
      << R"({"Ombrine": {"Options": "x", "Sec": {"Key": "mended"}}})";
  EXPECT_EQ(store.GetSetting("Ombrine", "Sec", "Key"), "mended");
  EXPECT_EQ(store.GetSetting("Ombrine", "Options", "Key"), "mine");
}

// Within one operation the file is looked at once, at the first read: a run reads the settings
// as they stood when it began, its own saves included; the next operation, or a read outside
// any, answers the file as it stands.
TEST_F(WinSettingsStore, WithinOneOperationTheFileIsLookedAtOnce) {
  std::ofstream(settings.File(), std::ios::trunc) << R"({"Ombrine": {"Sec": {"Key": "first"}}})";
  win::SettingsStore store(settings.File());
  const auto anotherSaves = [&](const char* value) {
    win::SettingsStore(settings.File()).SaveSetting("Ombrine", "Sec", "Key", value);
  };
  {
    const win::SettingsStore::OneOperation run(store);
    anotherSaves("before the first read");
    EXPECT_EQ(store.GetSetting("Ombrine", "Sec", "Key"), "before the first read");
    anotherSaves("meanwhile");
    {
      const win::SettingsStore::OneOperation nested(store);
      EXPECT_EQ(store.GetSetting("Ombrine", "Sec", "Key"), "before the first read");
    }
    EXPECT_EQ(store.GetSetting("Ombrine", "Sec", "Key"), "before the first read");
    store.SaveSetting("Ombrine", "Sec", "Own", "saved");
    EXPECT_EQ(store.GetSetting("Ombrine", "Sec", "Own"), "saved");
  }
  EXPECT_EQ(store.GetSetting("Ombrine", "Sec", "Key"), "meanwhile");
  anotherSaves("later");
  const win::SettingsStore::OneOperation next(store);
  EXPECT_EQ(store.GetSetting("Ombrine", "Sec", "Key"), "later");
}

// On a file system that keeps whole seconds, a file written over in place at the same size in
// the second it was read bears the stamp it bore then: its bytes tell the change. Whether the
// store last read the file or wrote it, a read answers the new value, and saving the value
// first read is a change that is written.
TEST_F(WinSettingsStore, AChangeInPlaceWithinTheSecondOfTheLastReadIsSeenOnWholeSecondTimes) {
  const win::WholeSecondFileTimes wholeSeconds;
  const std::filesystem::path file = settings.File();
  // The file's times as a whole-second clock gives them: this second, set again after each write.
  const auto writeInPlace = [&file](const std::string& text, std::time_t second) {
    std::ofstream(file, std::ios::in | std::ios::out) << text;
    const timespec times[2] = {{second, 0}, {second, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  };
  // All within one second, so that the file's change time keeps its second too.
  const auto startOfASecond = [] {
    timespec now{};
    do {
      ::clock_gettime(CLOCK_REALTIME, &now);
      if (now.tv_nsec > 300'000'000)
        ::usleep(static_cast<useconds_t>((1'000'000'000 - now.tv_nsec) / 1000));
    } while (now.tv_nsec > 300'000'000);
    return now.tv_sec;
  };
  for (const bool storeWroteIt : {false, true}) {
    SCOPED_TRACE(storeWroteIt ? "after the store's own save" : "after the store's read");
    std::filesystem::remove(file);
    std::ofstream(file) << R"({"Ombrine": {"Sec": {"Key": "aaaa"}}})";
    const std::time_t second = startOfASecond();
    win::SettingsStore store(file);
    if (storeWroteIt) {
      store.SaveSetting("Ombrine", "Sec", "Other", "x");
      ASSERT_EQ(store.SaveFailure(), "");
    }
    ASSERT_EQ(store.GetSetting("Ombrine", "Sec", "Key"), "aaaa");
    std::string text;
    {
      std::ifstream in(file);
      text.assign(std::istreambuf_iterator<char>(in), {});
    }
    writeInPlace(text, second);
    ASSERT_EQ(store.GetSetting("Ombrine", "Sec", "Key"), "aaaa");
    const std::size_t at = text.find("aaaa");
    ASSERT_NE(at, std::string::npos);
    writeInPlace(text.replace(at, 4, "bbbb"), second);
    // Reads in a row compare the bytes at most once a tick of the coarse clock, and spend at
    // most a twentieth of their time on it: a read a moment later sees the change. How long a
    // moment is depends on how long the last comparison took, which a loaded machine stretches.
    std::string seen;
    for (int tries = 0; tries < 500; ++tries) {
      seen = store.GetSetting("Ombrine", "Sec", "Key");
      if (seen != "aaaa") break;
      ::usleep(10'000);
    }
    EXPECT_EQ(seen, "bbbb");
    store.SaveSetting("Ombrine", "Sec", "Key", "aaaa");
    EXPECT_EQ(win::SettingsStore(file).GetSetting("Ombrine", "Sec", "Key"), "aaaa");
  }
}

// A window that writes back every value it shows saves many a value the file holds already:
// that is no change. The file is not written for it, and it is not this store's own change to
// put back over what another host saves later.
TEST_F(WinSettingsStore, SavingTheValueTheFileHoldsIsNoChange) {
  std::ofstream(settings.File(), std::ios::trunc)
      << R"({"Ombrine": {"0x951592256": {"ShowTips": "True", "ShowInSystemTray": "True"}}})";
  const auto inode = [&] {
    struct stat status {};
    ::stat(settings.File().c_str(), &status);
    return status.st_ino;
  };
  const auto before = inode();
  win::SettingsStore hostA(settings.File());
  hostA.SaveSetting("Ombrine", "0x951592256", "ShowTips", "True");
  hostA.SaveSetting("OMBRINE", "0x951592256", "showtips", "True");
  EXPECT_EQ(inode(), before) << "the file was replaced";

  // While the file cannot be written, no such save fails...
  std::filesystem::permissions(settings.File(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  hostA.SaveSetting("Ombrine", "0x951592256", "ShowTips", "True");
  EXPECT_EQ(hostA.SaveFailure(), "");
  std::filesystem::permissions(settings.File(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  // ...nor is it saved later over another host's change.
  win::SettingsStore(settings.File()).SaveSetting("Ombrine", "0x951592256", "ShowTips", "False");
  hostA.SaveSetting("Ombrine", "0x951592256", "ShowInSystemTray", "False");
  const win::SettingsStore after(settings.File());
  EXPECT_EQ(after.GetSetting("Ombrine", "0x951592256", "ShowTips"), "False");
  EXPECT_EQ(after.GetSetting("Ombrine", "0x951592256", "ShowInSystemTray"), "False");
  EXPECT_EQ(hostA.SaveFailure(), "");
}

// Two processes saving at once, each its own keys: the save lock lets one read, change and
// replace the file at a time, so that neither replaces the file with one that lacks what the
// other has just saved.
TEST_F(WinSettingsStore, TwoProcessesSavingAtOnceKeepEveryKey) {
  constexpr int kSaves = 200;
  const std::filesystem::path file = settings.File();
  const auto saveMany = [&file](const std::string& section) {
    win::SettingsStore store(file);
    for (int i = 0; i < kSaves; ++i) {
      store.SaveSetting("Ombrine", section, "Key" + std::to_string(i), std::to_string(i));
    }
    return store.SaveFailure().empty();
  };
  // Both start together once the second process is there.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    ::close(ready[0]);
    ::close(ready[1]);
    ::_exit(saveMany("Other") ? 0 : 1);
  }
  ::close(ready[1]);
  char none = 0;
  EXPECT_EQ(::read(ready[0], &none, 1), 0);
  ::close(ready[0]);
  EXPECT_TRUE(saveMany("This"));
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  const win::SettingsStore after(file);
  for (const char* section : {"This", "Other"}) {
    SCOPED_TRACE(section);
    const auto saved = after.GetAllSettings("Ombrine", section);
    EXPECT_EQ(saved.size(), static_cast<std::size_t>(kSaves));
    for (int i = 0; i < kSaves; ++i) {
      ASSERT_EQ(after.GetSetting("Ombrine", section, "Key" + std::to_string(i), "lost"),
                std::to_string(i))
          << "key " << i;
    }
  }
}

// The save's lock is taken without following a link: one planted there to make a file
// elsewhere makes nothing, and the change is kept for the session and reported.
TEST_F(WinSettingsStore, ALinkInPlaceOfTheLockFileIsNotFollowed) {
  const std::filesystem::path outside = machine->Sandbox().parent_path() /
                                        (machine->Sandbox().filename().string() + "-outside");
  std::filesystem::path lock = settings.File();
  lock += ".save-lock";
  std::filesystem::create_symlink(outside, lock);
  EXPECT_THROW(settings.CheckCanBeSaved(), std::runtime_error);
  ExpectSaveKeptButNotWritten(settings, "x", "cannot lock " + lock.string());
  EXPECT_FALSE(std::filesystem::exists(outside));
  EXPECT_FALSE(std::filesystem::exists(settings.File()));
}

TEST_F(WinSettingsStore, AValueOutsideWellFormedUtf8IsSavedWithReplacementCharacters) {
  settings.SaveSetting("Ombrine", "Sec", "Key", "caf\xE9");  // typed in another code page
  EXPECT_EQ(win::SettingsStore(settings.File()).GetSetting("Ombrine", "Sec", "Key"),
            "caf\uFFFD");
  EXPECT_EQ(settings.SaveFailure(), "");
}

TEST_F(WinSettingsStore, ASettingsPathThatIsADirectoryIsNamedAtStart) {
  std::filesystem::path folder = machine->Sandbox() / "folder.json";
  std::filesystem::create_directory(folder);
  try {
    win::SettingsStore store(folder);
    ADD_FAILURE() << "no error raised";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr(folder.string() + " is a directory"));
  }
}

// Copying the settings before a save and writing them go as deep as the file nests: a file
// nested deeper than the store ever writes is refused as it is read, and left as it is.
TEST_F(WinSettingsStore, AFileNestedDeeperThan64LevelsIsRefusedNamingIt) {
  const auto nested = [](int levels) {  // an object holding arrays, levels deep in all
    return "{\"Ombrine\":" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
  };
  const struct {
    const char* name;
    std::string text;
    bool refused;
  } cases[] = {
      {"64 levels", nested(64), false},
      {"65 levels", nested(65), true},
      {"50,000 arrays in an object", nested(50'000), true},
      {"50,000 arrays alone", std::string(50'000, '[') + std::string(50'000, ']'), true},
  };
  const std::filesystem::path file = machine->Sandbox() / "deep.json";
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    std::ofstream(file, std::ios::trunc) << test.text;
    if (!test.refused) {
      win::SettingsStore store(file);
      store.SaveSetting("Scribbet", "Sec", "Key", "value");
      EXPECT_EQ(win::SettingsStore(file).GetSetting("Scribbet", "Sec", "Key"), "value");
      continue;
    }
    try {
      win::SettingsStore store(file);
      ADD_FAILURE() << "no error raised";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(file.string() + " nests deeper than 64 levels"));
    }
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), test.text);
  }
}

// A file that is not JSON is refused in the store's own words, saying where the fault is, and
// left as it is; the JSON library's text stays out of the message.
TEST_F(WinSettingsStore, AFileThatIsNotJsonIsRefusedSayingWhereTheFaultIs) {
  const struct {
    const char* name;
    std::string text;
    std::string says;
  } cases[] = {
      {"a word", "not json", "JSON cannot have \"o\" where it stands, at line 1, column 2"},
      {"a comma too many", "{\n  \"Ombrine\": {},\n}\n",
       "JSON cannot have \"}\" where it stands, at line 3, column 1"},
      {"a control character in a text", "{\"Ombrine\": \"a\tb\"}",
       "JSON cannot have the byte 0x09 where it stands, at line 1, column 15"},
      {"cut short", "{\"Ombrine\": {\"0x951592256\": {",
       "it ends at line 1, column 30 before its JSON is complete"},
      {"cut short on a later line", "{\n\"Ombrine\": ",
       "it ends at line 2, column 12 before its JSON is complete"},
      {"empty", "", "it is empty"},
      {"blanks only", " \n\t\n", "it is empty"},
      {"a number too large", "{\"Ombrine\": 1e999}",
       "is not JSON: number overflow parsing '1e999' at line 1, column 13"},
      {"an integer of 400 digits on a later line",
       "{\"Ombrine\": {\"0x951592256\":\n  {\"Width\": 1" + std::string(399, '0') + "}}}",
       "is not JSON: number overflow parsing '1" + std::string(39, '0') +
           "...' at line 2, column 13"},
  };
  const std::filesystem::path file = machine->Sandbox() / "broken.json";
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << test.text;
    try {
      win::SettingsStore store(file);
      ADD_FAILURE() << "no error raised";
    } catch (const std::runtime_error& error) {
      const std::string what = error.what();
      EXPECT_THAT(what, HasSubstr("the settings file " + file.string()));
      EXPECT_THAT(what, HasSubstr(test.says));
      EXPECT_EQ(what.find("json.exception"), std::string::npos) << what;
    }
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), test.text);
  }
}

// A device or a pipe would be read without end, or wait for ever: refused, naming what it is.
TEST_F(WinSettingsStore, AFileThatIsNoRegularFileIsRefusedNamingWhatItIs) {
  const std::filesystem::path fifo = machine->Sandbox() / "pipe.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::filesystem::path link = machine->Sandbox() / "zero.json";
  std::filesystem::create_symlink("/dev/zero", link);
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {fifo, " is a named pipe (FIFO), not a regular file"},
      {link, " is a character device, not a regular file"},
  };
  for (const auto& [file, says] : cases) {
    try {
      win::SettingsStore store(file);
      ADD_FAILURE() << "no error raised for " << file;
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(file.string() + says));
    }
  }
}

}  // namespace
