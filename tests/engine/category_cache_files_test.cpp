/*
 * Tests the category cache files, where a list of categories is saved as an ANSI rowset XML file
 * and read back. A golden file fixes the exact bytes; reading it must give the same categories and
 * a field size of 1000, and saving again must give the same bytes. Files that cannot serve as a
 * cache make the read return false without touching the caller's list, while a file that cannot be
 * read throws to the caller. A failed save, from a bad list or from the file system, is reported
 * once and leaves the old file.
 */
#include "engine/category_cache_files.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/category_list_fixture.h"
#include "engine/storage_folders.h"
#include "engine/template_lists.h"
#include "full_device.h"
#include "platform/ado/registration.h"
#include "platform/vb/error.h"
#include "platform/vb/text.h"
#include "platform/win/file_system.h"

namespace {

// The cache of one list of categories that covers what the file must carry: a quote, an
// ampersand and markup, letters of the ANSI code page and letters beyond it, and the empty
// category that "A,,B" leaves.
const std::vector<std::string> kGoldenCategories = {"Sales",       "O'Brien & Co",        "<VIP>",
                                                    "M\u00fcller", "\u65e5\u672c Office", ""};

// Reads the golden file from the golden folder beside this source file; a missing file fails the
// test and gives empty text.
std::string GoldenBytes() {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "golden" / "category_cache.xml";
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << "missing golden file " << path;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

using CategoryCacheFilesTest = addin_test::CategoryListTest;

// --- The cache files.

TEST_F(CategoryCacheFilesTest, WritesTheCacheAsAnsiXmlByteForByteAndReadsItBack) {
  // The private cache sits under the roaming application data folder.
  EXPECT_EQ(PrivateCache(), "C:\\Users\\jsmith\\AppData\\Roaming\\Tessaly\\Scribbet\\Private.xml");
  basGlobals::SaveRSToFile(List(kGoldenCategories), PrivateCache());
  const std::string written = Files().ReadAllBytes(PrivateCache());
  EXPECT_EQ(written, GoldenBytes());
  // ANSI: the umlaut is one byte; what the code page lacks went as character references.
  EXPECT_NE(written.find("M\xfcller"), std::string::npos);
  EXPECT_NE(written.find("&#26085;&#26412; Office"), std::string::npos);

  std::shared_ptr<ado::Recordset> loaded = nullptr;
  ASSERT_TRUE(basGlobals::LoadRSFromFile(loaded, PrivateCache()));
  EXPECT_EQ(Categories(loaded), kGoldenCategories);
  EXPECT_EQ(loaded->Fields()(Quillset::kCategoryField).DefinedSize(), 1000);

  // Saving what was read gives the same bytes again, over the old file.
  basGlobals::SaveRSToFile(loaded, PrivateCache());
  EXPECT_EQ(Files().ReadAllBytes(PrivateCache()), written);
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(CategoryCacheFilesTest, ReadsACacheWrittenWithDoubleQuotes) {
  std::string text = GoldenBytes();
  for (char& character : text) {
    // Every single quote becomes a double quote; the categories must still come back unchanged.
    if (character == '\'') character = '"';
  }
  Files().WriteAll(PrivateCache(), text);
  std::shared_ptr<ado::Recordset> loaded;
  ASSERT_TRUE(basGlobals::LoadRSFromFile(loaded, PrivateCache()));
  EXPECT_EQ(Categories(loaded), kGoldenCategories);
}

// One kind of file that cannot serve as a cache, named for the test's name.
struct UnusableCache {
  std::string name;
  // The file's bytes, made from a good cache; no file at all when nullptr.
  std::function<std::string(const std::string& good)> bytes;
};
// Lets the test framework print a case by its name.
void PrintTo(const UnusableCache& cache, std::ostream* out) {
  *out << cache.name;
}

// The text up to the first occurrence of part, or all of it when part is absent.
std::string Before(const std::string& text, std::string_view part) {
  return text.substr(0, text.find(part));
}

// A rowset document larger than the reader takes, every row of it well formed.
std::string Huge(const std::string& good) {
  // Keeps the good file's head up to <rs:insert>, then appends rows until the text passes 16 *
  // 1024 * 1024 = 16,777,216 bytes.
  std::string huge = Before(good, "<rs:insert>") + "<rs:insert>";
  while (huge.size() <= 16 * 1024 * 1024) huge += "\r\n\t\t<z:row strCategory='Sales'/>";
  return huge + "\r\n\t</rs:insert>\r\n</rs:data>\r\n</xml>\r\n";
}

const UnusableCache kUnusableCaches[] = {
    {"NoFile", nullptr},
    {"EmptyFile", [](const std::string&) { return std::string(); }},
    {"LineBreakOnly", [](const std::string&) { return std::string("\r\n"); }},
    {"Truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
    {"CutAfterTheSchema", [](const std::string& good) { return Before(good, "<rs:data>"); }},
    {"NotXml", [](const std::string&) { return std::string("Sales\r\nSupport\r\n"); }},
    {"XmlOfAnotherShape",
     [](const std::string&) {
       return std::string("<categories><category>Sales</category></categories>\r\n");
     }},
    {"RowsetOfOtherColumns",
     [](const std::string& good) { return vb::Replace(good, "strCategory", "strSubject"); }},
    {"DocumentTypeWithEntities",
     [](const std::string& good) {
       // Entity b expands to four copies of a, so the row would read SalesSalesSalesSales if the
       // declarations were honoured.
       return "<!DOCTYPE xml [<!ENTITY a 'Sales'><!ENTITY b '&a;&a;&a;&a;'>]>" +
              vb::Replace(good, "strCategory='Sales'", "strCategory='&b;'");
     }},
    {"LargerThanAnyCache", Huge},
};

class UnusableCacheTest : public CategoryCacheFilesTest,
                          public ::testing::WithParamInterface<UnusableCache> {};

TEST_P(UnusableCacheTest, GivesFalseAndLeavesTheListAsItWas) {
  const UnusableCache& cache = GetParam();
  // No file is written for the NoFile case.
  if (cache.bytes) Files().WriteAll(PrivateCache(), cache.bytes(GoldenBytes()));

  // A closed list is passed in, to check that the variable still points at that same closed list
  // afterwards.
  auto unopened = Quillset::NewCategoryList();
  unopened->Close();
  std::shared_ptr<ado::Recordset> list = unopened;
  EXPECT_FALSE(basGlobals::LoadRSFromFile(list, PrivateCache()));
  EXPECT_EQ(list, unopened);
  EXPECT_EQ(list->State(), ado::adStateClosed);

  // A list the window already holds survives a failed read into the same variable.
  std::shared_ptr<ado::Recordset> held = List({"Sales", "Support"});
  const auto before = held;
  EXPECT_FALSE(basGlobals::LoadRSFromFile(held, PrivateCache()));
  EXPECT_EQ(held, before);
  EXPECT_EQ(Categories(held), (std::vector<std::string>{"Sales", "Support"}));
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// Each case is named by its name field.
INSTANTIATE_TEST_SUITE_P(Caches, UnusableCacheTest, ::testing::ValuesIn(kUnusableCaches),
                         [](const auto& instance) { return instance.param.name; });

TEST_F(CategoryCacheFilesTest, AFileThatCannotBeReadGoesToTheCaller) {
  Files().WriteAll(PrivateCache(), GoldenBytes());
  Files().InjectFailure(PrivateCache(), win::FileFault::Locked);
  std::shared_ptr<ado::Recordset> list;
  try {
    basGlobals::LoadRSFromFile(list, PrivateCache());
    FAIL() << "a locked cache is no missing cache";
  } catch (const vb::Error& error) {
    // The error is permission denied, and the list variable stays null.
    EXPECT_EQ(error.Number(), vb::kPermissionDenied);
  }
  EXPECT_EQ(list, nullptr);
}

TEST_F(CategoryCacheFilesTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
  Files().WriteAll(PrivateCache(), GoldenBytes());
  auto closed = List({"Sales"});
  closed->Close();

  // A null list and a closed list are each reported; then a read-only file makes the third save
  // fail.
  basGlobals::SaveRSToFile(nullptr, PrivateCache());
  basGlobals::SaveRSToFile(closed, PrivateCache());
  Files().InjectFailure(PrivateCache(), win::FileFault::ReadOnly);
  basGlobals::SaveRSToFile(List({"Sales"}), PrivateCache());
  Files().ClearFailures();
  EXPECT_EQ(Files().ReadAllBytes(PrivateCache()), GoldenBytes());

  // The storage folder gone: nothing is made in its place.
  Files().Kill(PrivateCache());
  Files().RmDir(basGlobals::StorageFolder());
  basGlobals::SaveRSToFile(List({"Sales"}), PrivateCache());
  // Without the folder the save fails and does not make the folder again.
  EXPECT_FALSE(Files().FolderExists(basGlobals::StorageFolder()));

  const std::vector<std::string> reports = Recorded("msgbox");
  // One report per failed save: errors 91, 3704, 75 and 76, in that order.
  ASSERT_EQ(reports.size(), 4u);
  EXPECT_EQ(reports[0],
            "[16] basGlobals.SaveRSToFile - Scribbet: Error 91: Object variable or With block "
            "variable not set");
  EXPECT_EQ(reports[1],
            "[16] basGlobals.SaveRSToFile - Scribbet: Error 3704: Operation is not "
            "allowed when the object is closed.");
  EXPECT_EQ(reports[2].substr(0, 49), "[16] basGlobals.SaveRSToFile - Scribbet: Error 75");
  EXPECT_EQ(reports[3].substr(0, 49), "[16] basGlobals.SaveRSToFile - Scribbet: Error 76");
}

// The cache's folder on a full device: the save is reported and the old cache stays whole,
// where it used to be left with no bytes at all.
TEST_F(CategoryCacheFilesTest, OnAFullDeviceAFailedSaveIsReportedAndLeavesTheOldFile) {
  // A 128k memory file system over the storage folder is filled after the golden file is written,
  // so the save of 2000 categories runs out of space.
  const test_support::FullDevice device(Files().HostPath(basGlobals::StorageFolder()), "128k");
  if (!device.Mounted()) GTEST_SKIP() << "mounting a memory file system is not permitted here";
  Files().WriteAll(PrivateCache(), GoldenBytes());
  device.Fill();
  std::vector<std::string> many;
  for (int i = 0; i < 2000; ++i) many.push_back("Category " + std::to_string(i));
  transcript::Current().Clear();
  basGlobals::SaveRSToFile(List(many), PrivateCache());
  EXPECT_EQ(Recorded("msgbox"), std::vector<std::string>{
                                    "[16] basGlobals.SaveRSToFile - Scribbet: Error 61: Disk full"});
  // No file operation is recorded for the failed save.
  EXPECT_TRUE(Recorded("file").empty());
  EXPECT_EQ(Files().ReadAllBytes(PrivateCache()), GoldenBytes());
}

TEST_F(CategoryCacheFilesTest, AnInjectedFullDiskIsReportedAndLeavesTheOldFile) {
  Files().WriteAll(PrivateCache(), GoldenBytes());
  // Disk full injected on the folder gives the same report as the real full device.
  Files().InjectFailure(basGlobals::StorageFolder(), win::FileFault::DiskFull);
  transcript::Current().Clear();
  basGlobals::SaveRSToFile(List({"Sales"}), PrivateCache());
  EXPECT_EQ(Recorded("msgbox"), std::vector<std::string>{
                                    "[16] basGlobals.SaveRSToFile - Scribbet: Error 61: Disk full"});
  Files().ClearFailures();
  EXPECT_EQ(Files().ReadAllBytes(PrivateCache()), GoldenBytes());
}

TEST_F(CategoryCacheFilesTest, NoPathIsBuiltWithoutAnApplicationDataFolder) {
  // With an empty application data folder the cache path is empty, and loading from it gives
  // false.
  machine->Profile().SetApplicationData("");
  EXPECT_EQ(PrivateCache(), "");
  std::shared_ptr<ado::Recordset> list;
  EXPECT_FALSE(basGlobals::LoadRSFromFile(list, PrivateCache()));
}

}  // namespace
