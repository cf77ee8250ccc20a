/*
 * Tests LinkKeysFor and ReadKey. LinkKeysFor writes the comma-wrapped keys that tie an event to
 * its process group and event number, putting a template segment first when the record creates an
 * e-mail. ReadKey reads back the value of one key. Reading ignores letter case, takes the first
 * occurrence, keeps blanks, and gives an empty value for an absent key. It raises error 5 when a
 * key is found but no comma follows its value. A last test checks that AppointmentRecords::ReDim
 * yields default records.
 */
#include "process/process_link_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "error_number.h"
#include "platform/vb/error.h"
#include "process/appointment_record.h"

namespace {

using test_support::ErrorNumberOf;

// A record that creates an e-mail with both template ids set; the tests use it as is or change it.
AppointmentRecord WithEmail() {
  AppointmentRecord record;
  record.blnEmail = true;
  record.strTemplateStoreID = "0000A1B2";
  record.strTemplateEntryID = "0000C3D4";
  return record;
}

// Each key is wrapped in commas, so two commas meet between the group and the event number.
TEST(ProcessLinkKeys, AnEventWithoutEmailGetsTheGroupAndTheNumber) {
  EXPECT_EQ(process_link_keys::LinkKeysFor(AppointmentRecord{}, "G", 3),
            ",ZBProcessGroup=G,,ZBProcessEventNum=3,");
}

TEST(ProcessLinkKeys, AnEventWithEmailLeadsWithTheTemplateSegment) {
  EXPECT_EQ(process_link_keys::LinkKeysFor(WithEmail(), "00AB", 12),
            ",ZBCreateEmail=T,ZBTemplateStoreID=0000A1B2,ZBTemplateEntryID=0000C3D4,"
            ",ZBProcessGroup=00AB,,ZBProcessEventNum=12,");
}

// The template ids stay in the record, but only blnEmail decides whether the template segment is
// written.
TEST(ProcessLinkKeys, TemplateIdsOfARecordWithoutEmailAreNotWritten) {
  AppointmentRecord record = WithEmail();
  record.blnEmail = false;
  EXPECT_EQ(process_link_keys::LinkKeysFor(record, "G", 1),
            ",ZBProcessGroup=G,,ZBProcessEventNum=1,");
}

// Every key reads back what was written, from the text as creation leaves it.
TEST(ProcessLinkKeys, WrittenKeysReadBack) {
  // Reading every key back from one written text shows that the writer and the reader agree on key
  // names and separators.
  const std::string mileage = process_link_keys::LinkKeysFor(WithEmail(), "00AB", 7);
  using namespace process_link_keys;
  // The create-email key is given as a literal, the others through their constants.
  EXPECT_EQ(ReadKey(mileage, "ZBCreateEmail="), "T");
  EXPECT_EQ(ReadKey(mileage, kTemplateStoreID), "0000A1B2");
  EXPECT_EQ(ReadKey(mileage, kTemplateEntryID), "0000C3D4");
  EXPECT_EQ(ReadKey(mileage, kProcessGroup), "00AB");
  EXPECT_EQ(ReadKey(mileage, kProcessEventNum), "7");
}

struct ReadCase {
  const char* what;
  const char* text;
  const char* key;
  const char* value;
};

TEST(ProcessLinkKeys, ReadingOneKey) {
  // An absent key, an empty value and an empty text all give an empty string. Text before the keys
  // is skipped, and a key at the very start needs no comma before it.
  const ReadCase cases[] = {
      {"the event number", ",ZBProcessGroup=G,,ZBProcessEventNum=3,", "ZBProcessEventNum=", "3"},
      {"letter case ignored", ",ZBProcessGroup=G,,ZBProcessEventNum=3,", "zbprocessgroup=", "G"},
      {"an absent key", ",ZBProcessGroup=G,,ZBProcessEventNum=3,", "ZBCreateEmail=", ""},
      {"a key followed by a comma", ",ZBProcessGroup=,,ZBProcessEventNum=3,",
       "ZBProcessGroup=", ""},
      {"an empty text", "", "ZBProcessGroup=", ""},
      {"the first occurrence", ",ZBProcessGroup=A,,ZBProcessGroup=B,", "ZBProcessGroup=", "A"},
      {"blanks kept", ", ZBProcessGroup= G ,", "ZBProcessGroup=", " G "},
      {"text before the keys", "kept by the user,ZBProcessGroup=G,", "ZBProcessGroup=", "G"},
      {"a key without its comma before it", "ZBProcessGroup=G,", "ZBProcessGroup=", "G"},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(process_link_keys::ReadKey(c.text, c.key), c.value) << c.what;
  }
}

// A key that is found but has no comma after its value raises error 5 instead of taking the rest
// of the text, even when the value is empty.
TEST(ProcessLinkKeys, AKeyWithNoCommaAfterItIsError5) {
  const std::pair<const char*, const char*> cases[] = {
      {",ZBProcessGroup=G", "ZBProcessGroup="},
      {",ZBProcessGroup=", "ZBProcessGroup="},
      {",ZBProcessGroup=G,,ZBProcessEventNum=3", "ZBProcessEventNum="},
  };
  for (const auto& each : cases) {
    const std::string text = each.first;
    const std::string key = each.second;
    EXPECT_EQ(ErrorNumberOf([&] { (void)process_link_keys::ReadKey(text, key); }),
              vb::kInvalidProcedureCall)
        << text;
  }
}

// The wizards lay a run out over records fresh from ReDim: nothing of a former run shows.
TEST(AppointmentRecords, ReDimGivesRecordsNobodyHasWritten) {
  // A one-record array is filled with non-default values, so any value carried over by ReDim would
  // show.
  AppointmentRecords records(0, 0);
  records(0) = WithEmail();
  records(0).lngReminderMinutes = 15;
  // After ReDim to bounds 2 to 4, every record at the new indexes must be default-built, with no
  // text, no flags and a zero reminder.
  records.ReDim(2, 4);
  for (vb::Long index = 2; index <= 4; ++index) {
    const AppointmentRecord& record = records(index);
    EXPECT_TRUE(record.strStartDate.empty());
    EXPECT_FALSE(record.blnEmail);
    EXPECT_TRUE(record.strTemplateEntryID.empty());
    EXPECT_FALSE(record.blnDeleted);
    EXPECT_EQ(record.lngReminderMinutes, 0);
    EXPECT_FALSE(record.blnMarkerEvent);
  }
}

}  // namespace
