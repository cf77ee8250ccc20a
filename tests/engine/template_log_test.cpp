/*
 * Drives the template-use log through basGlobals. TurnOn stores the switch and the path, and Use
 * records one template through TemplateLogRecord; each test then reads the log's raw bytes or the
 * recorded message boxes. The fixture gives every test a Templates folder holding one mail, an
 * existing log folder and a profile user name, so the first use writes the header. Whole-file
 * expectations come from golden files with this run's entry and store ids put in. Other tests
 * check only the record after the header, or check the messages and the unchanged bytes when the
 * location is missing, unwritable or full.
 */
#include "engine/template_log.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "engine/log_files.h"
#include "full_device.h"
#include "platform/vb/date.h"
#include "platform/vb/error.h"
#include "platform/vb/regional_settings.h"
#include "platform/vb/text.h"
#include "platform/win/file_system.h"
#include "platform/win/machine.h"
#include "shell/settings_catalogue.h"

namespace {

// The folder exists from the constructor onward, while the file at kLogPath exists only after a
// use or CreateLogFile writes it.
constexpr char kLogFolder[] = "C:\\Logs";
constexpr char kLogPath[] = "C:\\Logs\\use.csv";

// This is the exact text shown at each use when the stored path's folder cannot be used. Recorded
// message boxes are compared against it, so its wording and CRLF breaks must match byte for byte.
const std::string kInvalidLocation =
    "[48] Invalid File Location - Scribbet: The location for the log file is invalid. You "
    "might have deleted\r\nor renamed the folder where the log file was located.\r\nPlease go "
    "to the Settings form to set the correct location\r\nof the log file.";
// This is shown when the log cannot be created or written. AnInjectedFullDisk swaps the file name
// inside it to build the message for a second file.
const std::string kAccessDenied =
    "[48] Unable to create the file - Scribbet: Unable to create or write to the file "
    "use.csv\r\n\r\nAccess is denied.\r\nPlease check your permissions on the folder or file.";

class TemplateLogTest : public addin_test::AddinTest {
 protected:
  TemplateLogTest() {
    // The subject holds a comma and quotes, so the golden first-use file also checks how the name
    // field is quoted.
    templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
    priceList = outlook.AddMail(templates, "Price list, \"2024\" edition");
    // The folder must exist before any use; a path whose folder is missing makes every use show
    // kInvalidLocation instead of writing.
    Files().MkDir(kLogFolder);
    // The user name becomes the first field of every record.
    machine->Profile().SetUserName("jdoe");
    machine->CreateProfileFolders();
  }

  win::FileSystem& Files() { return machine->Files(); }

  // Both settings must be saved before Use, because with the switch off a use writes nothing at
  // all.
  void TurnOn(const std::string& path = kLogPath) {
    settings::Save(settings::LogTemplate, "True");
    basGlobals::SaveLogPath(path);
  }
  void Use(const std::shared_ptr<outlook::Item>& item) {
    // The log is given ids rather than the item, and the store id is always the Templates
    // folder's, so every item passed here must live in templates.
    basGlobals::TemplateLogRecord(item->EntryID(), templates->StoreID());
  }
  // The raw bytes are read so that CRLF endings, quoting and single-byte letters are compared
  // exactly.
  std::string LogBytes() { return Files().ReadAllBytes(kLogPath); }
  // The golden file with the ids of this run put in.
  std::string Golden(const std::string& name,
                     const std::shared_ptr<outlook::Item>& post = nullptr) {
    const auto path = std::filesystem::path(__FILE__).parent_path() / "golden" / name;
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << "missing golden file " << path;
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Without a post, any "<PostEntryID>" placeholder stays in the text and the comparison fails.
    if (post) text = vb::Replace(text, "<PostEntryID>", post->EntryID());
    text = vb::Replace(text, "<EntryID>", priceList->EntryID());
    return vb::Replace(text, "<StoreID>", templates->StoreID());
  }

  std::shared_ptr<outlook::memory::Folder> templates;
  std::shared_ptr<outlook::memory::Item> priceList;
};

TEST_F(TemplateLogTest, FirstUseWritesTheHeaderAndOneRecord) {
  TurnOn();
  // Fixing the clock makes the date and time fields predictable: 5 March 2024 at 14:07:09 is
  // written as 03-05-2024,14:07:09.
  vb::ScopedNow now(vb::DateSerial(2024, 3, 5) + vb::TimeSerial(14, 7, 9));
  Use(priceList);
  EXPECT_EQ(LogBytes(), Golden("template_log_first_use.csv"));
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(TemplateLogTest, LaterUsesAppendAndNeverRewrite) {
  TurnOn();
  {
    // The scope ends with the block, so the second use below gets its own time.
    vb::ScopedNow now(vb::DateSerial(2024, 3, 5) + vb::TimeSerial(14, 7, 9));
    Use(priceList);
  }
  // A comma in the user name stays one field; a post without subject is logged like a mail.
  machine->Profile().SetUserName("Doe, John");
  // The post has an empty subject and should be logged as NO SUBJECT, the same as a mail.
  const auto post = outlook.AddItem(templates, outlook::olPost, "");
  vb::ScopedNow now(vb::DateSerial(2024, 12, 31) + vb::TimeSerial(23, 59, 59));
  Use(post);
  // The golden file holds the header once followed by both records, so the first record must be
  // left exactly as it was written.
  EXPECT_EQ(LogBytes(), Golden("template_log_appended.csv", post));
}

TEST_F(TemplateLogTest, FieldsAreQuotedOnlyWhereCsvNeedsIt) {
  struct Case {
    std::string userName, subject, expectedStart;
  };
  // Each case gives a user name and a subject and expects the start of the record. The subject is
  // always quoted, but the user name is quoted only when it holds a comma, a quote or a line
  // break, and inner quotes are doubled. The last case expects each non-ASCII letter as a single
  // byte.
  const std::vector<Case> cases = {
      {"jdoe", "Plain", "jdoe,03-05-2024,14:07:09,\"Plain\","},
      {"Doe, John", "a,b", "\"Doe, John\",03-05-2024,14:07:09,\"a,b\","},
      {"O\"Neil", "say \"hi\"", "\"O\"\"Neil\",03-05-2024,14:07:09,\"say \"\"hi\"\"\","},
      {"two\r\nlines", "", "\"two\r\nlines\",03-05-2024,14:07:09,\"NO SUBJECT\","},
      {"J\u00fcrgen", "Gr\u00fc\u00dfe",
       "J\xfcrgen,03-05-2024,14:07:09,\"Gr\xfc\xdf"
       "e\","},
  };
  TurnOn();
  vb::ScopedNow now(vb::DateSerial(2024, 3, 5) + vb::TimeSerial(14, 7, 9));
  for (const Case& c : cases) {
    // Deleting the log before each case makes every use write a fresh header followed by exactly
    // one record.
    if (Files().FileExists(kLogPath)) Files().Kill(kLogPath);
    machine->Profile().SetUserName(c.userName);
    Use(outlook.AddMail(templates, c.subject));
    const std::string bytes = LogBytes();
    // The record starts after the header's first CRLF; with only one record it runs to the end of
    // the file.
    const std::string record = bytes.substr(bytes.find("\r\n") + 2);
    EXPECT_TRUE(record.starts_with(c.expectedStart)) << c.userName << " | " << record;
  }
}

// A spreadsheet opening the log must not run a template's name as a formula; every other
// name is written as it always was.
TEST_F(TemplateLogTest, ANameThatStartsLikeAFormulaIsWrittenAsText) {
  struct Case {
    std::string subject, nameField;
  };
  // Only a subject whose first character is =, +, - or @ gets an apostrophe put in front of it
  // inside the quotes. A subject starting with an apostrophe, a blank or any other character is
  // written unchanged, and an empty subject still becomes NO SUBJECT.
  const std::vector<Case> cases = {
      {"=HYPERLINK(\"http://example.com\",\"Open\")",
       "\"'=HYPERLINK(\"\"http://example.com\"\",\"\"Open\"\")\""},
      {"+1+1", "\"'+1+1\""},
      {"-2+3", "\"'-2+3\""},
      {"@SUM(A1:A2)", "\"'@SUM(A1:A2)\""},
      {"=", "\"'=\""},
      {"'=already text", "\"'=already text\""},
      {" =1+1", "\" =1+1\""},
      {"a=b", "\"a=b\""},
      {"Price - list", "\"Price - list\""},
      {"\"=quoted\"", "\"\"\"=quoted\"\"\""},
      {"", "\"NO SUBJECT\""},
  };
  TurnOn();
  vb::ScopedNow now(vb::DateSerial(2024, 3, 5) + vb::TimeSerial(14, 7, 9));
  for (const Case& c : cases) {
    if (Files().FileExists(kLogPath)) Files().Kill(kLogPath);
    const auto item = outlook.AddMail(templates, c.subject);
    Use(item);
    const std::string bytes = LogBytes();
    // The whole record is compared, so the entry id, the store id and the closing CRLF are checked
    // as well.
    EXPECT_EQ(bytes.substr(bytes.find("\r\n") + 2), "jdoe,03-05-2024,14:07:09," + c.nameField +
                                                        "," + item->EntryID() + "," +
                                                        templates->StoreID() + "\r\n")
        << c.subject;
  }
}

TEST_F(TemplateLogTest, DateAndTimeKeepTheirFormatInEveryLocale) {
  struct Case {
    vb::Date when;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {vb::DateSerial(2024, 3, 5) + vb::TimeSerial(14, 7, 9), ",03-05-2024,14:07:09,"},
      {vb::DateSerial(2000, 1, 1), ",01-01-2000,00:00:00,"},
      {vb::DateSerial(1999, 12, 31) + vb::TimeSerial(23, 59, 59), ",12-31-1999,23:59:59,"},
  };
  TurnOn();
  // UK settings put the day before the month, yet the expected fields keep month-day-year order
  // and 24-hour time.
  vb::ScopedRegionalSettings british(vb::RegionalSettings::UnitedKingdom());
  for (const Case& c : cases) {
    vb::ScopedNow now(c.when);
    Use(priceList);
  }
  const std::vector<std::string> lines = vb::Split(LogBytes(), "\r\n");
  // For example, three uses give five pieces: the header, three records and the empty text after
  // the final CRLF.
  ASSERT_EQ(lines.size(), cases.size() + 2);  // header, records, the empty text after the last
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_NE(lines[i + 1].find(cases[i].expected), std::string::npos) << lines[i + 1];
}

TEST_F(TemplateLogTest, WithTheLogOffNothingIsFetchedTouchedOrShown) {
  // Every off text, the empty one included, is tried with a missing folder and ids of no template;
  // neither a file nor a message may appear.
  for (const char* off : {"False", "false", "0", ""}) {
    settings::Save(settings::LogTemplate, off);
    basGlobals::SaveLogPath("C:\\Missing\\use.csv");
    // Ids of no template: fetching it would fail.
    EXPECT_NO_THROW(basGlobals::TemplateLogRecord("no such entry", "no such store")) << off;
  }
  EXPECT_FALSE(Files().FileExists(kLogPath));
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(TemplateLogTest, TheSwitchReadsBooleanAndNumberTexts) {
  // True and False are read in any letter case, the numbers 1 and -1 read as on, and 0 and the
  // empty text read as off.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"True", true},   {"TRUE", true},   {"1", true},  {"-1", true},
      {"False", false}, {"fAlSe", false}, {"0", false}, {"", false}};
  for (const auto& [text, on] : cases) {
    settings::Save(settings::LogTemplate, text);
    EXPECT_EQ(basGlobals::blnLogTemplate(), on) << text;
  }
  // A text that is neither a boolean nor a number raises vb::kTypeMismatch out of blnLogTemplate
  // instead of reading as off.
  settings::Save(settings::LogTemplate, "maybe");
  try {
    basGlobals::blnLogTemplate();
    ADD_FAILURE() << "no error";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), vb::kTypeMismatch);
  }
}

TEST_F(TemplateLogTest, AMissingFolderWarnsAtEveryUseAndWritesNothing) {
  // An empty path, a folder that does not exist and a bare file name each count as an invalid
  // location.
  for (const std::string path : {"", "C:\\Gone\\use.csv", "use.csv"}) {
    TurnOn(path);
    // Clearing the transcript leaves only this path's two messages to compare.
    transcript::Current().Clear();
    Use(priceList);
    Use(priceList);
    // Each use shows its own message, because the warning is not remembered from one use to the
    // next.
    EXPECT_EQ(Recorded("msgbox"), (std::vector<std::string>{kInvalidLocation, kInvalidLocation}))
        << path;
  }
  // None of the bad paths created anything in the existing log folder.
  EXPECT_TRUE(Files().Dir("C:\\Logs\\").empty());
}

TEST_F(TemplateLogTest, AnUnwritableLogShowsTheAccessMessageAtEachUseAndTheCallerGoesOn) {
  TurnOn();
  Use(priceList);
  const std::string before = LogBytes();
  // The first use has already written the file, and the ReadOnly fault then makes every later
  // append fail.
  Files().InjectFailure(kLogPath, win::FileFault::ReadOnly);
  transcript::Current().Clear();
  EXPECT_NO_THROW(Use(priceList));
  EXPECT_NO_THROW(Use(priceList));
  EXPECT_EQ(Recorded("msgbox"), (std::vector<std::string>{kAccessDenied, kAccessDenied}));
  // The failed appends leave the earlier bytes exactly as they were.
  EXPECT_EQ(LogBytes(), before);
}

// The log's folder on a full device: the use shows the access message, nothing says the line
// was appended, and the log keeps its lines whole.
TEST_F(TemplateLogTest, OnAFullDeviceTheUseShowsTheAccessMessageAndTheLogKeepsItsLines) {
  // FullDevice mounts a memory file system at the folder's host path; where mounting is not
  // allowed, the test skips instead of failing.
  const test_support::FullDevice device(Files().HostPath(kLogFolder));
  if (!device.Mounted()) GTEST_SKIP() << "mounting a memory file system is not permitted here";
  TurnOn();
  Use(priceList);
  const std::string before = LogBytes();
  device.Fill();
  // The log's last block filled to its end, so that the next line needs one more.
  const auto block = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  std::ofstream(Files().HostPath(kLogPath), std::ios::binary | std::ios::app)
      << std::string(block - before.size() % block, ' ');
  const std::string full = LogBytes();
  // This guards the setup: if the padding missed a block boundary, the append could still fit in
  // the last block and succeed.
  ASSERT_EQ(full.size() % block, 0u);
  transcript::Current().Clear();
  EXPECT_NO_THROW(Use(priceList));
  EXPECT_EQ(Recorded("msgbox"), std::vector<std::string>{kAccessDenied});
  // The transcript must hold no "appended" entry under "file", so no success is reported for the
  // failed write.
  EXPECT_FALSE(transcript::Current().Contains("file", "appended"));
  // Not even part of the line reached the file.
  EXPECT_EQ(LogBytes(), full);
}

TEST_F(TemplateLogTest, AnInjectedFullDiskShowsTheAccessMessageAtEachUse) {
  TurnOn();
  Use(priceList);
  const std::string before = LogBytes();
  // The fault is put on the folder, so it covers both appending to the existing log and creating a
  // new file there.
  Files().InjectFailure(kLogFolder, win::FileFault::DiskFull);
  transcript::Current().Clear();
  EXPECT_NO_THROW(Use(priceList));
  // CreateLogFile reports failure by returning false, and it shows its own access message naming
  // the file it tried to create.
  EXPECT_FALSE(basGlobals::CreateLogFile("C:\\Logs\\other.csv", "test"));
  EXPECT_EQ(Recorded("msgbox"), (std::vector<std::string>{
                                    kAccessDenied, vb::Replace(kAccessDenied, "use.csv", "other.csv")}));
  EXPECT_FALSE(transcript::Current().Contains("file", "appended"));
  EXPECT_EQ(LogBytes(), before);
}

TEST_F(TemplateLogTest, ALogThatCannotBeCreatedIsReportedAndLeavesNoFile) {
  TurnOn();
  // The wildcard pattern refuses every file inside the folder.
  Files().InjectFailure("C:\\Logs\\*", win::FileFault::AccessDenied);
  EXPECT_FALSE(basGlobals::CreateLogFile(kLogPath, "test"));
  EXPECT_NO_THROW(Use(priceList));
  // One message comes from CreateLogFile and one from the use that tries to create the log for
  // itself.
  EXPECT_EQ(Recorded("msgbox"), (std::vector<std::string>{kAccessDenied, kAccessDenied}));
  // The faults are cleared first, so that the existence check itself is not refused.
  Files().ClearFailures();
  EXPECT_FALSE(Files().FileExists(kLogPath));
}

TEST_F(TemplateLogTest, TheOfferedPathIsTheStoredOneOnlyWhileItsFileIsThere) {
  // This fallback in the profile's Documents folder is offered whenever the stored path has no
  // file.
  const std::string fallback = machine->Profile().Documents() + "\\TemplatesLogFile.csv";
  EXPECT_EQ(basGlobals::GetLogFilePath(), fallback);

  basGlobals::SaveLogPath(kLogPath);
  // GetPath returns the stored text as saved, while GetLogFilePath offers that path only once
  // CreateLogFile has made the file.
  EXPECT_EQ(basGlobals::GetPath(), kLogPath);
  EXPECT_EQ(basGlobals::GetLogFilePath(), fallback);  // folder there, file not
  ASSERT_TRUE(basGlobals::CreateLogFile(kLogPath, "Test"));
  EXPECT_EQ(basGlobals::GetLogFilePath(), kLogPath);
}

}  // namespace
