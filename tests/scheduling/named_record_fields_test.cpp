// Reading and writing a wizard's appointment record by field name.
#include "scheduling/named_record_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "error_number.h"
#include "platform/vb/error.h"

namespace {

using scheduling::FieldValue;
using scheduling::GetRecordField;
using scheduling::SetRecordField;

// Builds an array with bounds 3 to 4 and fills every field of record 4, leaving record 3 at its
// defaults. strOldStartDate and blnEmail are set too, so later tests can show that names outside
// the table never touch them.
AppointmentRecords TwoRecords() {
  AppointmentRecords records(3, 4);
  AppointmentRecord& record = records(4);
  record.strStartDate = "12/10/2026";
  record.strStartTime = "09:00 AM";
  record.blnAllDayEvent = true;
  record.strEndDate = "12/11/2026";
  record.strEndTime = "10:00 AM";
  record.strNotes = "Bring the contract";
  record.strSubject = "Visit";
  record.strID = "ACME";
  record.strOldStartDate = "12/1/2026";
  record.blnEmail = true;
  return records;
}

TEST(NamedRecordFieldsTest, EachNameReachesItsOwnFieldOnlyOfTheRecordAtTheIndex) {
  struct Case {
    const char* field;
    std::string before;
  };
  // These are the eight names the table reaches, each with the text record 4 reads back. The flag
  // reads as "True"; record 3, left at its defaults, reads "False" for the flag and the empty text
  // for every other name.
  const Case cases[] = {{"strStartDate", "12/10/2026"}, {"strStartTime", "09:00 AM"},
                        {"blnAllDayEvent", "True"},     {"strEndDate", "12/11/2026"},
                        {"strEndTime", "10:00 AM"},     {"strNotes", "Bring the contract"},
                        {"strSubject", "Visit"},        {"strID", "ACME"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // A fresh array for each case, so a write in one case cannot leak into the next.
    AppointmentRecords records = TwoRecords();
    EXPECT_EQ(GetRecordField(records, 4, c.field), c.before);
    EXPECT_EQ(GetRecordField(records, 3, c.field), c.field == std::string("blnAllDayEvent") ? "False" : "");
    // The flag is skipped here because "new" is no number, and writing a text that is no number to
    // the flag raises a type mismatch.
    if (c.field == std::string("blnAllDayEvent")) continue;
    SetRecordField(records, 4, c.field, std::string("new"));
    EXPECT_EQ(GetRecordField(records, 4, c.field), "new");
    // Every other field of the record, and the other record, stay as they were.
    for (const Case& other : cases) {
      // The written field is left out because it now reads "new". Record 3 is checked for every
      // name, the written one included.
      if (other.field != c.field) {
        EXPECT_EQ(GetRecordField(records, 4, other.field), other.before);
      }
      EXPECT_EQ(GetRecordField(records, 3, other.field),
                other.field == std::string("blnAllDayEvent") ? "False" : "");
    }
    // strOldStartDate has no name in the table, so it must survive every write.
    EXPECT_EQ(records(4).strOldStartDate, "12/1/2026");
  }
}

TEST(NamedRecordFieldsTest, NamesOutsideTheTableReadEmptyAndWriteNothing) {
  // Matching is exact and case-sensitive. Wrong letter case, fields of the record the table leaves
  // out, and the empty name all miss.
  for (const char* field : {"strstartdate", "StrSubject", "blnEmail", "strOldStartDate", ""}) {
    SCOPED_TRACE(field);
    AppointmentRecords records = TwoRecords();
    EXPECT_EQ(GetRecordField(records, 4, field), "");
    SetRecordField(records, 4, field, std::string("changed"));
    // Both a text and a Long are written, so neither kind of value may reach a field through an
    // unknown name.
    SetRecordField(records, 4, field, vb::Long{1});
    EXPECT_EQ(records(4).strStartDate, "12/10/2026");
    EXPECT_EQ(records(4).strSubject, "Visit");
    EXPECT_EQ(records(4).strOldStartDate, "12/1/2026");
    EXPECT_TRUE(records(4).blnEmail);
  }
}

TEST(NamedRecordFieldsTest, TheAllDayFlagIsSetOnlyByTheValueOfATickedBox) {
  struct Case {
    FieldValue value;
    bool stored;
  };
  // Only a value equal to 1 ticks the flag: a Long 1, or a text reading as the number 1, with
  // surrounding blanks or a fractional zero allowed. The values 0, 2 and -1, and both C++ bools,
  // leave it false.
  const Case cases[] = {{vb::Long{1}, true},          {vb::Long{0}, false},
                        {vb::Long{2}, false},         {vb::Long{-1}, false},
                        {true, false},                {false, false},
                        {std::string("1"), true},     {std::string(" 1.0 "), true},
                        {std::string("-1"), false}};
  for (const Case& c : cases) {
    AppointmentRecords records = TwoRecords();
    // The flag starts opposite to the expected result, so each case proves a write rather than an
    // untouched default.
    records(3).blnAllDayEvent = !c.stored;
    SetRecordField(records, 3, "blnAllDayEvent", c.value);
    EXPECT_EQ(records(3).blnAllDayEvent, c.stored) << c.value.index();
    EXPECT_EQ(GetRecordField(records, 3, "blnAllDayEvent"), c.stored ? "True" : "False");
  }
}

TEST(NamedRecordFieldsTest, TextsAreStoredAsGivenAndOtherValuesAsTheirTextForm) {
  AppointmentRecords records = TwoRecords();
  SetRecordField(records, 4, "strStartDate", std::string(" 12/12/2026"));
  EXPECT_EQ(records(4).strStartDate, " 12/12/2026") << "the leading blank stays";
  // A Long is stored as its decimal text and a bool true as "True".
  SetRecordField(records, 4, "strSubject", vb::Long{42});
  EXPECT_EQ(records(4).strSubject, "42");
  SetRecordField(records, 4, "strID", true);
  EXPECT_EQ(records(4).strID, "True");
}

TEST(NamedRecordFieldsTest, AnIndexOutsideTheArrayOrAnArrayNeverSizedFailsAndChangesNothing) {
  AppointmentRecords records = TwoRecords();
  // The bounds are 3 to 4, so 2 and 5 sit just outside and -1 far outside. Both reading and
  // writing raise subscript out of range, and the failed write changes nothing.
  for (vb::Long index : {2, 5, -1}) {
    EXPECT_EQ(test_support::ErrorNumberOf([&] { GetRecordField(records, index, "strSubject"); }),
              vb::kSubscriptOutOfRange);
    EXPECT_EQ(test_support::ErrorNumberOf(
                  [&] { SetRecordField(records, index, "strSubject", std::string("x")); }),
              vb::kSubscriptOutOfRange);
  }
  EXPECT_EQ(records(4).strSubject, "Visit");
  // A default-constructed array has no elements, so even index 0 is out of range.
  AppointmentRecords never;
  EXPECT_EQ(test_support::ErrorNumberOf([&] { GetRecordField(never, 0, "strSubject"); }),
            vb::kSubscriptOutOfRange);

  // A text that is no number cannot say whether the box was ticked.
  EXPECT_EQ(test_support::ErrorNumberOf(
                [&] { SetRecordField(records, 4, "blnAllDayEvent", std::string("yes")); }),
            vb::kTypeMismatch);
  // The failed write leaves the flag as TwoRecords set it.
  EXPECT_TRUE(records(4).blnAllDayEvent);
}

}  // namespace
