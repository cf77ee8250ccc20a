/*
 * Tests basGlobals::IsWordMail, which reads EditorPreference under the current user's Outlook mail
 * options key for the running Outlook's version. In the cases shown, Outlook 9 to 11 with an odd
 * value, or with a text whose whole-number part is odd, count as Word mail. Even values,
 * non-numeric text, a missing value, another version's key, and Outlook 12 or 14 do not.
 */
#include "engine/word_editor_preference.h"

#include <optional>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "platform/com/registry.h"
#include "platform/vb/error.h"
#include "platform/win/registry.h"

namespace {

using WordEditorPreferenceTest = addin_test::AddinTest;

TEST_F(WordEditorPreferenceTest, WordIsTheEditorWhenOlderOutlooksEditorPreferenceIsOdd) {
  struct Case {
    std::string version;
    std::string officeKey;  // where this case writes the preference; "" for nowhere
    std::optional<win::RegistryValue> preference;
    bool wordMail;
  };
  using Value = win::RegistryValue;
  // "3.9" counts by its whole part, 3, which is odd.
  const std::vector<Case> cases = {
      {"9.0.0.2711", "9.0", Value::Number(131073), true},
      {"10.0.0.6515", "10.0", Value::Number(131073), true},
      {"11.0.0.8312", "11.0", Value::Number(131073), true},
      {"11.0.0.8312", "11.0", Value::Number(131072), false},
      {"11.0.0.8312", "11.0", Value::Text("131073"), true},
      {"11.0.0.8312", "11.0", Value::Text("3.9"), true},  // the whole part
      {"11.0.0.8312", "11.0", Value::Text("word"), false},
      {"11.0.0.8312", "11.0", std::nullopt, false},           // not found is no number
      {"11.0.0.8312", "10.0", Value::Number(131073), false},  // another version's key
      {"12.0.0.6423", "12.0", Value::Number(131073), false},
      {"14.0.0.4760", "11.0", Value::Number(131073), false},
  };
  for (const Case& c : cases) {
    // The whole Office key is deleted before each case, so only this case's single value exists.
    machine->Registry().DeleteKey("HKEY_CURRENT_USER\\Software\\Microsoft\\Office");
    if (c.preference) {
      machine->Registry().SetValue("HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\" +
                                       c.officeKey + "\\Outlook\\Options\\Mail",
                                   "EditorPreference", *c.preference);
    }
    outlook.App()->SetVersion(c.version);
    EXPECT_EQ(basGlobals::IsWordMail(), c.wordMail) << c.version << " " << c.officeKey;
  }
}

TEST_F(WordEditorPreferenceTest, WordEditorTestAnswersFalseWhenOutlookCannotBeReached) {
  // With the shared Outlook object gone and creation raising an error, IsWordMail answers false
  // without any message box.
  shell::Data().gOutlookApp.reset();
  com::Register("Outlook.Application",
                []() -> std::shared_ptr<com::Object> { vb::Raise(vb::kCannotCreateObject); });
  EXPECT_FALSE(basGlobals::IsWordMail());
  EXPECT_TRUE(Recorded("msgbox").empty());
}

}  // namespace
