/*
 * Tests two functions that split a key of the form EID<entry>,SID<store>ESID into entry id and
 * store id, and GetIndex, which reads the number a list entry carries between Index and EIndex. On
 * well-formed keys both splitters must give the same ids. On damaged keys they report differently:
 * GetEntryIDStoreID writes neither id when the comma is missing, while GetEntryIdAndStoreId keeps
 * the entry id and the old store id when the store part is damaged. GetIndex shows no report; its
 * errors reach the caller and are checked by number.
 */
#include "process/process_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin_fixture.h"
#include "error_number.h"
#include "platform/vb/error.h"
#include "platform/vb/text.h"

namespace {

using test_support::ErrorNumberOf;

// The report titles differ between the two names of the split, so the tests need the shell.
class ProcessKeysTest : public addin_test::AddinTest {};

struct SplitCase {
  const char* what;
  const char* key;
  const char* entryId;
  const char* storeId;
};

// Each case runs both splitters. The first starts with non-empty outputs, so an empty expected id
// proves the id is actually written.
TEST_F(ProcessKeysTest, SplittingAProcessKey) {
  const SplitCase cases[] = {
      {"a well-formed key", "EIDA1B2,SIDC3D4ESID", "A1B2", "C3D4"},
      {"long ids", "EID00000000A1B2C3D4E5F60708,SID0000000038A1BB1005E5101AESID",
       "00000000A1B2C3D4E5F60708", "0000000038A1BB1005E5101A"},
      {"an empty store id", "EIDABC,SIDESID", "ABC", ""},
      {"an empty entry id", "EID,SIDC3D4ESID", "", "C3D4"},
      // Without "EID" the entry id starts at the third character and runs to the comma.
      {"no EID", "XYABCD,SIDC3D4ESID", "ABCD", "C3D4"},
  };
  for (const SplitCase& c : cases) {
    std::string entryId = "before";
    std::string storeId = "before";
    modProcess::GetEntryIDStoreID(c.key, entryId, storeId);
    EXPECT_EQ(entryId, c.entryId) << c.what;
    EXPECT_EQ(storeId, c.storeId) << c.what;

    std::string otherEntryId;
    std::string otherStoreId;
    modProcess::GetEntryIdAndStoreId(c.key, otherEntryId, otherStoreId);
    EXPECT_EQ(otherEntryId, c.entryId) << c.what;
    EXPECT_EQ(otherStoreId, c.storeId) << c.what;
  }
  // No well-formed key, not even the one without EID, may produce a report.
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(ProcessKeysTest, AKeyWithoutACommaIsReportedAndWritesNeitherId) {
  std::string entryId = "old entry";
  std::string storeId = "old store";
  // Without a comma the report carries error 5, and both outputs keep their old values.
  modProcess::GetEntryIDStoreID("EIDA1B2SIDC3D4ESID", entryId, storeId);
  EXPECT_EQ(entryId, "old entry");
  EXPECT_EQ(storeId, "old store");
  EXPECT_EQ(Recorded("msgbox"),
            std::vector<std::string>{
                "[16] modProcess.GetEntryIDStoreID - Scribbet: Error 5: Invalid procedure call "
                "or argument"});
}

TEST_F(ProcessKeysTest, ADamagedStorePartKeepsTheEntryIdAndTheOldStoreId) {
  std::string entryId;
  std::string storeId = "old store";
  // The store part lacks its closing ESID. The entry id is already written when the error comes,
  // so it stays, while the store id is left unchanged.
  modProcess::GetEntryIdAndStoreId("EIDA1B2,SIDC3D4", entryId, storeId);
  EXPECT_EQ(entryId, "A1B2");
  EXPECT_EQ(storeId, "old store");
  const std::vector<std::string> reports = Recorded("msgbox");
  ASSERT_EQ(reports.size(), 1u);
  // rfind from position 0 tests only that the report starts with this prefix; the error's
  // description is not fixed.
  EXPECT_EQ(reports[0].rfind("[16] modProcess.GetEntryIdAndStoreId - Scribbet: Error 5: ", 0), 0u)
      << reports[0];
}

TEST_F(ProcessKeysTest, TheKeyIsLeftAsItWas) {
  const std::string key = "EIDA1B2,SIDC3D4ESID";
  std::string copy = key;
  std::string entryId;
  std::string storeId;
  // The key is passed as a named non-const string, so a change made through a reference would be
  // visible in the check that follows.
  modProcess::GetEntryIDStoreID(copy, entryId, storeId);
  EXPECT_EQ(copy, key);
}

// Builds an entry as the list holds it: the name padded with blanks to 500 characters, then the
// number between Index and EIndex. For ("Sales", 12) that is "Sales", 495 blanks, then
// "Index12EIndex".
std::string ListEntry(const std::string& name, int number) {
  return name + vb::Space(500 - vb::Len(name)) + "Index" + std::to_string(number) + "EIndex";
}

struct IndexCase {
  const char* what;
  std::string entry;
  vb::Long number;
};

// Several names contain Index or EIndex themselves, so a right answer shows the parse is not
// misled by markers inside the name.
TEST(GetIndex, ReadsTheListNumber) {
  const IndexCase cases[] = {
      {"an ordinary name", ListEntry("Sales", 12), 12},
      {"number 0", ListEntry("Sales", 0), 0},
      {"a name starting with Index", ListEntry("Index of clients", 3), 3},
      {"a name holding Index twice", ListEntry("Index to the Index", 41), 41},
      {"a name ending in Index", ListEntry("Stock Index", 5), 5},
      {"a name holding EIndex", ListEntry("EIndex review", 9), 9},
      {"an empty name", ListEntry("", 2), 2},
      {"no padding", "SalesIndex7EIndex", 7},
  };
  for (const IndexCase& c : cases) {
    EXPECT_EQ(modProcess::GetIndex(c.entry), c.number) << c.what;
  }
}

// Each entry lacks a marker or a number. GetIndex raises instead of reporting, and ErrorNumberOf
// captures the number raised.
TEST(GetIndex, FailuresGoToTheCaller) {
  struct FailureCase {
    const char* what;
    std::string entry;
    long error;
  };
  const FailureCase cases[] = {
      {"the <Add New> entry", "<Add New>", vb::kInvalidProcedureCall},
      {"no EIndex", "Sales" + vb::Space(495) + "Index3", vb::kInvalidProcedureCall},
      {"no Index before EIndex", "Sales 3EIndex", vb::kInvalidProcedureCall},
      {"EIndex at the start", "EIndex", vb::kInvalidProcedureCall},
      {"no number", "Sales" + vb::Space(495) + "IndexEIndex", vb::kTypeMismatch},
      {"letters for the number", "Sales" + vb::Space(495) + "IndexABEIndex", vb::kTypeMismatch},
  };
  for (const FailureCase& c : cases) {
    // The result is discarded; only the raised error number is compared.
    EXPECT_EQ(ErrorNumberOf([&] { (void)modProcess::GetIndex(c.entry); }), c.error) << c.what;
  }
}

}  // namespace
