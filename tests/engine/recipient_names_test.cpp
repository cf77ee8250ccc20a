/*
 * Checks how the recipient-name routines split a name into a full name and a first name. The name
 * comes either from an address entry's name properties or from a display name alone. A fixture
 * builds an in-memory address entry, sets the given properties on it and wraps it as a safe entry,
 * so each table row varies only the properties and the display name. Each test runs named rows
 * under SCOPED_TRACE and ends by checking that no message box was recorded.
 */
#include "engine/recipient_names.h"

#include <map>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "platform/outlook/memory/address_book.h"
#include "platform/redemption/safe_recipient.h"

namespace {

using NameProperties = std::map<outlook::PropertyTag, std::string>;

class RecipientNamesTest : public addin_test::AddinTest {
 protected:
  // The entry's own display name and address are fixed, so any result can only come from the
  // properties given here or from the display name passed separately to GetFullName. The map holds
  // each tag once.
  static std::shared_ptr<redemption::AddressEntry> Entry(const NameProperties& properties) {
    auto entry =
        std::make_shared<outlook::memory::AddressEntry>("Display", "x@example.com", "SMTP");
    for (const auto& [tag, value] : properties) entry->SetProperty(tag, value);
    return redemption::SafeAddressEntry(entry);
  }
};

struct NameCase {
  std::string name;
  NameProperties properties;
  std::string displayName;
  std::string fullName;
  std::string firstName;
};

TEST_F(RecipientNamesTest, WorkedExamples) {
  using namespace basGlobals;
  // The rows show the order the tests expect. A given name and surname decide the result even
  // against a different display name. Otherwise the display name is used, with a trailing
  // parenthesised company, e-mail address or (E-mail) marker taken off. With a surname alone, the
  // full name is the surname and the first name is empty.
  const std::vector<NameCase> cases = {
      {"given name and surname, whatever the display name",
       {{PR_GIVEN_NAME, "John"}, {PR_SURNAME, "Smith"}},
       "Someone Else (Acme)",
       "John Smith",
       "John"},
      {"all five parts",
       {{PR_DISPLAY_NAME_PREFIX, "Dr."},
        {PR_GIVEN_NAME, "Ann"},
        {PR_MIDDLE_NAME, "B."},
        {PR_SURNAME, "Lee"},
        {PR_GENERATION, "Jr."}},
       "",
       "Dr. Ann B. Lee Jr.",
       "Ann"},
      {"blanks around the properties leave no double blanks",
       {{PR_GIVEN_NAME, " Ann "}, {PR_SURNAME, "Lee"}},
       "",
       "Ann Lee",
       "Ann"},
      {"display name with a company", {}, "Smith, John (Acme Ltd)", "Smith, John", "John"},
      {"display name with an e-mail address",
       {},
       "John Smith (john.smith@example.com)",
       "John Smith",
       "John"},
      {"display name with the (E-mail) marker", {}, "John Smith (E-mail)", "John Smith", "John"},
      {"an address in single quotes",
       {},
       "'john.smith@example.com'",
       "john.smith@example.com",
       "john.smith@example.com"},
      {"one word", {}, "Reception", "Reception", "Reception"},
      {"surname only", {{PR_SURNAME, "Lee"}}, "Anyone At All", "Lee", ""},
      {"nothing at all", {}, "", "", ""},
  };
  for (const NameCase& each : cases) {
    SCOPED_TRACE(each.name);
    // Fresh out-strings on each pass, so a row cannot pass by inheriting the previous row's
    // result.
    std::string fullName;
    std::string firstName;
    GetFullName(Entry(each.properties), each.displayName, fullName, firstName);
    EXPECT_EQ(fullName, each.fullName);
    EXPECT_EQ(firstName, each.firstName);
  }
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(RecipientNamesTest, AnEntryThatIsNothingFallsBackOnTheDisplayName) {
  std::string fullName;
  std::string firstName;
  // A null entry takes the display-name route. "Smith, John" stays as it is for the full name, and
  // the word after the comma becomes the first name.
  basGlobals::GetFullName(nullptr, "Smith, John", fullName, firstName);
  EXPECT_EQ(fullName, "Smith, John");
  EXPECT_EQ(firstName, "John");
}

TEST_F(RecipientNamesTest, DisplayNameRoutines) {
  struct Case {
    std::string name;
    std::string company;  // RemoveDisplayCompany
    std::string email;    // StripDisplayEmail
    std::string first;
    std::string last;
  };
  // All four routines run on the same input, so one row shows how they differ. For "Smith, John
  // (Acme Ltd)" the first name is everything after the comma, company included, and the last name
  // is what precedes the comma. With two bracketed parts, only the last is removed as the company.
  // StripDisplayEmail drops the (E-MAIL) marker in any letter case but leaves both blanks around
  // it.
  const std::vector<Case> cases = {
      {"", "", "", "", ""},
      {"Smith, John (Acme Ltd)", "Smith, John", "Smith, John (Acme Ltd)", "John (Acme Ltd)",
       "Smith"},
      {"John Smith (js@example.com)", "John Smith", "John Smith", "John", "(js@example.com)"},
      {"John Smith (e-MAIL)", "John Smith", "John Smith", "John", "(e-MAIL)"},
      {"John Smith (E-MAIL) (Acme)", "John Smith (E-MAIL)", "John Smith  (Acme)", "John", "(Acme)"},
      {"Acme)", "Acme", "Acme)", "Acme)", ""},
      {"(Acme)", "", "(Acme)", "(Acme)", ""},
      {"(E-MAIL)", "", "", "(E-MAIL)", ""},
      {"Mary Ann van Dyke", "Mary Ann van Dyke", "Mary Ann van Dyke", "Mary", "Dyke"},
      {"Zoë Ünal (ü@example.com)", "Zoë Ünal", "Zoë Ünal", "Zoë", "(ü@example.com)"},
  };
  // SCOPED_TRACE names the failing row by its input, since the four checks share one loop body.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(basGlobals::RemoveDisplayCompany(each.name), each.company);
    EXPECT_EQ(basGlobals::StripDisplayEmail(each.name), each.email);
    EXPECT_EQ(basGlobals::GetFirstName(each.name), each.first);
    EXPECT_EQ(basGlobals::GetLastName(each.name), each.last);
  }
  EXPECT_TRUE(Recorded("msgbox").empty());
}

}  // namespace
