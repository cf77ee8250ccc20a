/*
 * Tests a recordset's fields: names appended before Open, found by name without letter case or by
 * 0-based index, and values set on the current row checked against the field's type and defined
 * size. A refused assignment raises the multiple-step error and leaves the stored value as it was.
 * CancelUpdate restores the values of the last Update. Each test builds its own recordset, with
 * its fields appended before Open and, for values, a row begun with AddNew: Append after Open
 * fails, and values need a current row. Errors are compared by number through ErrorNumberOf.
 */
#include "platform/ado/fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ado_test_support.h"
#include "error_number.h"
#include "platform/ado/errors.h"
#include "platform/ado/recordset.h"
#include "platform/vb/date.h"

namespace {

using ado::Variant;
using test_support::ErrorNumberOf;

TEST(AdoFields, AppendedFieldsAreFoundByNameWithoutLetterCaseOrBy0BasedIndex) {
  ado::Recordset list;
  list.Fields().Append("strSubject", ado::adVarChar, 1000);
  list.Fields().Append("lngCount", ado::adInteger);
  // The duplicate check ignores letter case, so STRSUBJECT clashes with strSubject.
  EXPECT_EQ(ErrorNumberOf([&] { list.Fields().Append("STRSUBJECT", ado::adVarChar, 10); }),
            ado::kAlreadyInCollection);
  // The cast value 5 is refused by Append as a wrong argument.
  EXPECT_EQ(ErrorNumberOf([&] { list.Fields().Append("dbl", static_cast<ado::DataTypeEnum>(5)); }),
            ado::kWrongArguments);
  list.Open();

  EXPECT_EQ(list.Fields().Count(), 2);
  EXPECT_EQ(list.Fields()("STRsubject").Name(), "strSubject");
  // lngCount was appended second, so its 0-based index is 1. With no size given, adInteger reports
  // 4.
  EXPECT_EQ(list.Fields().Item(1L).Name(), "lngCount");
  EXPECT_EQ(list.Fields().Item(1L).DefinedSize(), 4);
  EXPECT_EQ(list.Fields()("strSubject").DefinedSize(), 1000);
  EXPECT_EQ(ErrorNumberOf([&] { list.Fields()("strNothing"); }), ado::kItemNotFound);
  // Index 2 equals Count, so it is out of range and raises the same not-found error as an unknown
  // name.
  EXPECT_EQ(ErrorNumberOf([&] { list.Fields().Item(2L); }), ado::kItemNotFound);
  EXPECT_EQ(ErrorNumberOf([&] { list.Fields().Append("late", ado::adVarChar, 5); }),
            ado::kObjectOpen);

  // A new row's fields start as Null.
  list.AddNew();
  EXPECT_TRUE(list.Fields()("strSubject").Value().IsNull());
}

TEST(AdoFields, ATextLongerThanTheDefinedSizeIsRefusedAndTheRowKeepsItsValue) {
  ado::Recordset list;
  list.Fields().Append("strName", ado::adVarChar, 5);
  list.Open();
  list.AddNew();
  ado::Field name = list.Fields()("strName");

  name.SetValue("12345");
  // One character over size 5 is refused, and the earlier 12345 stays.
  EXPECT_EQ(ErrorNumberOf([&] { name.SetValue("123456"); }), ado::kMultipleStepErrors);
  EXPECT_EQ(name.Value(), Variant("12345"));
  // The size counts characters, not bytes.
  name.SetValue("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
  // Five two-byte characters fit size 5 and are kept as their 10 UTF-8 bytes.
  EXPECT_EQ(name.Value().ToText().size(), 10u);
  // The description of the error is checked as well as its number.
  try {
    name.SetValue(std::string(6, 'x'));
    FAIL() << "no error";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Description(),
              "Multiple-step operation generated errors. Check each status value.");
  }
}

// SetText is SetValue with a text, without the Variant: the same refusals and conversions.
TEST(AdoFields, SetTextStoresRefusesAndConvertsAsSetValueDoes) {
  ado::Recordset list;
  list.Fields().Append("strName", ado::adVarChar, 5);
  list.Fields().Append("strBody", ado::adVarChar);
  list.Fields().Append("lngCount", ado::adInteger);
  list.Open();
  list.AddNew();
  ado::Field name = list.Fields()("strName");
  ado::Field count = list.Fields()("lngCount");

  name.SetText("12345");
  EXPECT_EQ(ErrorNumberOf([&] { name.SetText("123456"); }), ado::kMultipleStepErrors);
  EXPECT_EQ(name.Value(), Variant("12345"));
  // Spaces around a number are trimmed before the conversion to the integer 42.
  count.SetText(" 42 ");
  EXPECT_EQ(count.Value(), Variant(42));
  EXPECT_EQ(ErrorNumberOf([&] { count.SetText("many"); }), ado::kMultipleStepErrors);
  // A first text longer than a new store's first block, one far longer than any block, and
  // the empty text come back whole.
  const std::string first(5000, 'f');
  name.SetText("1");
  list.Fields()("strBody").SetText(first);
  EXPECT_EQ(list.Fields()("strBody").Value(), Variant(first));
  const std::string body(100'000, 'b');
  list.Fields()("strBody").SetText(body);
  EXPECT_EQ(list.Fields()("strBody").Value(), Variant(body));
  // An empty text is stored as an empty text, not as Null.
  name.SetText("");
  EXPECT_EQ(name.Value(), Variant(""));
  // Update commits these values, so the CancelUpdate below goes back to them.
  list.Update();

  // An edit taken back restores the texts as they were, after several changes.
  name.SetText("one");
  name.SetText("two");
  list.Fields()("strBody").SetText("short");
  // Both fields go back to the values of the last Update, not to any of the changes in between.
  list.CancelUpdate();
  EXPECT_EQ(name.Value(), Variant(""));
  EXPECT_EQ(list.Fields()("strBody").Value(), Variant(body));
}

// A Null stored value marks a refusal: the test then expects the multiple-step error and the field
// still Null.
struct Conversion {
  ado::DataTypeEnum type;
  Variant given;
  Variant stored;  // Null: refused
};

// What a field stores for a value given in another type, as ADO converts on assignment.
TEST(AdoFields, ValuesAreConvertedToTheFieldsTypeOrRefused) {
  // A leap day, which the date field must store unchanged.
  const vb::Date date = vb::DateSerial(2024, 2, 29);
  // True converts to -1 for an integer. 3000000000 is beyond a 4-byte integer and 40000 beyond a
  // small integer, so both are refused. Empty text is refused, not taken as 0.
  const std::vector<Conversion> table = {
      {ado::adInteger, "0", 0},         {ado::adInteger, " 42 ", 42},
      {ado::adInteger, true, -1},       {ado::adInteger, "abc", {}},
      {ado::adInteger, "", {}},         {ado::adInteger, "3000000000", {}},
      {ado::adSmallInt, "-5", -5},      {ado::adSmallInt, 40000, {}},
      {ado::adBoolean, "0", false},     {ado::adBoolean, "true", true},
      {ado::adBoolean, "-1", true},     {ado::adBoolean, 0, false},
      {ado::adBoolean, "maybe", {}},    {ado::adVarChar, 5, "5"},
      {ado::adVarChar, false, "False"}, {ado::adDate, date, date},
      {ado::adDate, "not a date", {}},
  };
  for (const Conversion& row : table) {
    // A fresh recordset for each row, so a refusal is checked against a field that is still Null.
    ado::Recordset recordset;
    recordset.Fields().Append("value", row.type, 20);
    recordset.Open();
    recordset.AddNew();
    const long error = ErrorNumberOf([&] { recordset.Fields()("value").SetValue(row.given); });
    if (row.stored.IsNull()) {
      EXPECT_EQ(error, ado::kMultipleStepErrors) << row.type << " " << row.given.ToText();
      EXPECT_TRUE(recordset.Fields()("value").Value().IsNull());
    } else {
      EXPECT_EQ(error, 0) << row.type << " " << row.given.ToText();
      EXPECT_EQ(recordset.Fields()("value").Value(), row.stored) << row.given.ToText();
    }
  }
}

TEST(AdoFields, NullIsAcceptedAndRaisesInvalidUseOfNullWhenReadAsText) {
  auto list = ado_test::CategoryList({"Sales"});
  list->MoveFirst();
  list->Fields()("strCategory").SetValue(Variant());
  list->Update();
  EXPECT_TRUE(list->Fields()("strCategory").Value().IsNull());
  // 94 comes from ToText on the Null, not from reading the field.
  EXPECT_EQ(ErrorNumberOf([&] { list->Fields()("strCategory").Value().ToText(); }), 94);
}

TEST(AdoFields, ValuesOfAClosedRecordsetRaise3704AndItsFieldsStayForTheNextOpen) {
  auto list = ado_test::CategoryList({"Sales"});
  // Close keeps the appended fields but drops the rows, as the reopen below shows.
  list->Close();
  EXPECT_EQ(list->State(), ado::adStateClosed);
  EXPECT_EQ(ErrorNumberOf([&] { list->Fields()("strCategory").Value(); }), ado::kObjectClosed);
  EXPECT_EQ(ErrorNumberOf([&] { list->RecordCount(); }), ado::kObjectClosed);
  EXPECT_EQ(ErrorNumberOf([&] { list->Close(); }), ado::kObjectClosed);

  // Reopened without a source, the recordset has its fields and no rows.
  list->Open();
  EXPECT_EQ(list->State(), ado::adStateOpen);
  EXPECT_EQ(list->RecordCount(), 0);
  EXPECT_EQ(list->Fields()("strCategory").DefinedSize(), 1000);
  EXPECT_EQ(ErrorNumberOf([&] { list->Open(); }), ado::kObjectOpen);

  ado::Recordset empty;
  // A recordset with no fields cannot be opened without a source.
  EXPECT_EQ(ErrorNumberOf([&] { empty.Open(); }), ado::kWrongArguments);
}

}  // namespace
