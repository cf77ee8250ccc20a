/*
 * Tests Recordset filter criteria against a fixed list of six rows. It checks which rows each
 * criteria text selects and that the empty text or adFilterNone clears the filter. It also checks
 * that malformed text raises the wrong-arguments error while the filter already in effect stays.
 * SetUp builds the list. Filtered sets the criteria and then reads the strSubject column, so each
 * check sees only the rows the filter lets through, in the order they were added.
 */
#include "platform/ado/row_filter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ado_test_support.h"
#include "error_number.h"
#include "platform/ado/errors.h"
#include "platform/ado/recordset.h"

namespace {

using ado::Variant;
using ado_test::Column;
using test_support::ErrorNumberOf;

class AdoFilter : public ::testing::Test {
 protected:
  // Default-constructed Variants put Null into category, count and flag cells, so the comparisons
  // can show that Null matches nothing. O'Brien exercises the doubled apostrophe, and 50% off puts
  // a wildcard character into the data.
  void SetUp() override {
    list.Fields().Append("strSubject", ado::adVarChar, 1000);
    list.Fields().Append("strCategory", ado::adVarChar, 100);
    list.Fields().Append("lngCount", ado::adInteger);
    list.Fields().Append("blnFlag", ado::adBoolean);
    list.Open();
    Add("Quote for Service", "Sales", 3, true);
    Add("Re: QUOTE", "sales", 10, false);
    Add("Misquoted", "Support", Variant(), true);
    Add("Quotation", "O'Brien", 7, false);
    Add("Meeting", Variant(), 0, Variant());
    Add("50% off", "Sales", 5, true);
  }

  // Field names and values pair up by position, so the two lists must stay in the same order.
  void Add(const char* subject, Variant category, Variant count, Variant flag) {
    list.AddNew({"strSubject", "strCategory", "lngCount", "blnFlag"},
                {subject, category, count, flag});
  }

  // Column is read after SetFilter, so it returns only the subjects of the rows that pass, in the
  // order they were added.
  std::vector<std::string> Filtered(const std::string& criteria) {
    list.SetFilter(criteria);
    return Column(list, "strSubject");
  }

  // gtest builds a fresh fixture for each TEST_F, so a filter set in one test never reaches
  // another.
  ado::Recordset list;
};

// One table row holds the criteria text and the subjects it must select, in row order.
struct FilterCase {
  const char* criteria;
  std::vector<std::string> subjects;
};

TEST_F(AdoFilter, SelectsTheRowsTheCriteriaDescribe) {
  // Worked case for AND before OR: "Sales AND > 4 OR False" selects Re: QUOTE (sales, 10) and 50%
  // off (Sales, 5) through the AND group, and Quotation through its false flag. Meeting's Null
  // flag and Null category match neither group.
  const std::vector<FilterCase> table = {
      // LIKE with a wildcard at either end or both, letter case ignored.
      {"strSubject LIKE '*quote*'", {"Quote for Service", "Re: QUOTE", "Misquoted"}},
      {"strSubject LIKE '%quote%'", {"Quote for Service", "Re: QUOTE", "Misquoted"}},
      {"strSubject LIKE 'quote*'", {"Quote for Service"}},
      {"strSubject LIKE '*quote'", {"Re: QUOTE"}},
      {"strSubject like 'MEETING'", {"Meeting"}},
      {"strSubject LIKE '*'",
       {"Quote for Service", "Re: QUOTE", "Misquoted", "Quotation", "Meeting", "50% off"}},
      // Comparisons; a Null value matches none of them.
      {"strCategory = 'sales'", {"Quote for Service", "Re: QUOTE", "50% off"}},
      {"strCategory = 'O''Brien'", {"Quotation"}},
      {"strCategory <> 'Sales'", {"Misquoted", "Quotation"}},
      {"strCategory < 'p'", {"Quotation"}},
      {"strCategory >= 's'", {"Quote for Service", "Re: QUOTE", "Misquoted", "50% off"}},
      {"lngCount > 4", {"Re: QUOTE", "Quotation", "50% off"}},
      {"lngCount <= 3", {"Quote for Service", "Meeting"}},
      {"lngCount = 0", {"Meeting"}},
      {"lngCount = '7'", {"Quotation"}},
      {"blnFlag = True", {"Quote for Service", "Misquoted", "50% off"}},
      {"blnFlag = false", {"Re: QUOTE", "Quotation"}},
      // AND binds first; OR joins groups; a group may stand in parentheses.
      {"strCategory = 'Sales' AND lngCount > 4", {"Re: QUOTE", "50% off"}},
      {"strCategory = 'Support' OR lngCount = 7", {"Misquoted", "Quotation"}},
      {"strCategory = 'Sales' AND lngCount > 4 OR blnFlag = False",
       {"Re: QUOTE", "Quotation", "50% off"}},
      {"(strCategory = 'Sales' AND lngCount < 4) OR (strCategory = 'Support')",
       {"Quote for Service", "Misquoted"}},
      {"((lngCount = 0)) or (lngCount = 10 OR lngCount = 3)",
       {"Quote for Service", "Re: QUOTE", "Meeting"}},
      {"[strSubject] LIKE '50*' AND [blnFlag] = TRUE", {"50% off"}},
  };
  for (const FilterCase& row : table) {
    EXPECT_EQ(Filtered(row.criteria), row.subjects) << row.criteria;
    // Filter() must give the criteria back exactly as written, not in a normalised form.
    EXPECT_EQ(list.Filter(), row.criteria);
  }
}

TEST_F(AdoFilter, TheEmptyTextOrAdFilterNoneClearsTheFilter) {
  // The returned subjects are not needed here; only the filter that is left in effect matters.
  Filtered("lngCount = 0");
  EXPECT_EQ(Filtered("").size(), 6u);
  Filtered("lngCount = 0");
  list.SetFilter(ado::adFilterNone);
  EXPECT_EQ(list.RecordCount(), 6);
  EXPECT_EQ(list.Filter(), "");
  // A group value other than adFilterNone is refused with the wrong-arguments error.
  EXPECT_EQ(ErrorNumberOf([&] { list.SetFilter(static_cast<ado::FilterGroupEnum>(1)); }),
            ado::kWrongArguments);
}

TEST_F(AdoFilter, AMalformedFilterRaises3001AndTheFilterInEffectStays) {
  // A filter is set first so that the end of the test can show every failed SetFilter left it in
  // place.
  Filtered("lngCount = 0");
  const std::vector<std::string> malformed = {
      "strSubject LIKE '*quo*te*'",  // a wildcard inside the pattern
      "strSubject LIKE 'a%b'",
      "strSubject LIKE '50% off'",
      "strSubject = 'unterminated",
      "strSubject =",
      "strSubject 'x'",
      "= 'x'",
      "strCategory = Sales",  // a text without apostrophes
      "strCategory == 'Sales'",
      "(strCategory = 'Sales'",
      "strCategory = 'Sales')",
      "()",
      "strCategory = 'Sales' AND",
      // ADO's rule: an OR-ed group may not be joined by AND.
      "(strCategory = 'Sales' OR strCategory = 'Support') AND lngCount > 4",
      "lngCount > 4 AND (strCategory = 'Sales' OR blnFlag = True)",
      "lngCount = 'many'",
      "lngCount LIKE '1*'",
      "   ",
  };
  for (const std::string& criteria : malformed) {
    // Every malformed text must raise kWrongArguments; the message names the text that failed.
    EXPECT_EQ(ErrorNumberOf([&] { list.SetFilter(criteria); }), ado::kWrongArguments) << criteria;
  }
  // An unknown field name raises item-not-found instead, so callers can tell a bad name from bad
  // syntax.
  EXPECT_EQ(ErrorNumberOf([&] { list.SetFilter("strNothing = 'x'"); }), ado::kItemNotFound);
  // After all these failures the first filter still holds and still lets only Meeting through.
  EXPECT_EQ(list.Filter(), "lngCount = 0");
  EXPECT_EQ(Column(list, "strSubject"), std::vector<std::string>{"Meeting"});
}

TEST_F(AdoFilter, ThereIsNoWayToMatchAWildcardCharacterInsideAPattern) {
  // A search text holding * or % cannot become a LIKE pattern: callers match it another way.
  EXPECT_EQ(ErrorNumberOf([&] { list.SetFilter("strSubject LIKE '*50% off*'"); }),
            ado::kWrongArguments);
  // Equality takes the percent sign literally, so exact text holding a wildcard character can
  // still be matched with = rather than LIKE.
  EXPECT_EQ(Filtered("strSubject = '50% off'"), std::vector<std::string>{"50% off"});
}

}  // namespace
