#include "engine/help_files.h"

#include <optional>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "engine/registry_values.h"
#include "engine/support_email.h"
#include "engine/word_editor_preference.h"
#include "platform/com/registry.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/styled_label.h"
#include "platform/outlook/item.h"
#include "platform/outlook/item_window.h"
#include "platform/vb/error.h"
#include "platform/win/registry.h"
#include "windows/link_colours.h"

namespace {

using HelpAndHelpersTest = addin_test::AddinTest;

// --- Help files

TEST_F(HelpAndHelpersTest, HelpOpenersAskHtmlHelpForTheFilesInTheAddinsFolder) {
  const std::string appPath = machine->Profile().AppPath();
  machine->Files().WriteAll(appPath + "\\Scribbet_manual.chm", "manual");
  machine->Files().WriteAll(appPath + "\\Scribbet_tutorial.chm", "tutorial");

  basHTML::ShowManual();
  basHTML::ShowTutorial();
  basHTML::ShowManualTopic("Tutorial/Tutorial.htm");

  const std::vector<win::Opened>& opened = machine->Shell().OpenedSoFar();
  ASSERT_EQ(opened.size(), 3u);
  struct Expected {
    std::string target;
    int command;
  };
  const std::vector<Expected> expected = {
      {appPath + "\\Scribbet_manual.chm", win::kHelpDisplayTopic},
      {appPath + "\\Scribbet_tutorial.chm", win::kHelpDisplayTopic},
      {appPath + "\\scribbet_manual.chm::/Tutorial/Tutorial.htm", win::kHelpDisplayContents},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(opened[i].kind, "help") << i;
    EXPECT_EQ(opened[i].target, expected[i].target) << i;
    EXPECT_EQ(opened[i].command, expected[i].command) << i;
  }
}

TEST_F(HelpAndHelpersTest, AMissingHelpFileShowsNothingAndRaisesNothing) {
  EXPECT_NO_THROW(basHTML::ShowManual());
  EXPECT_NO_THROW(basHTML::ShowManualTopic("Tutorial/Tutorial.htm"));
  EXPECT_TRUE(machine->Shell().OpenedSoFar().empty());
}

// --- Support e-mail

TEST_F(HelpAndHelpersTest, SupportEmailNamesOutlooksVersionByItsMajorNumber) {
  struct Case {
    std::string version;
    std::string versionLine;
  };
  const std::vector<Case> cases = {
      {"9.0.0.2711", "Outlook 2000: 9.0.0.2711"},
      {"10.0.0.6515", "Outlook 2002: 10.0.0.6515"},
      {"11.0.0.8312", "Outlook 2003: 11.0.0.8312"},
      {"12.0.0.6423", "Outlook 2007: 12.0.0.6423"},
      {"14.0.0.4760", "outlook 2010: 14.0.0.4760"},  // lower-case o, as shipped
      {"15.0.0.4420", "Outlook Version Unknown: 15.0.0.4420"},
  };
  for (const Case& c : cases) {
    outlook.App()->SetVersion(c.version);
    basGlobals::CreateSupportEmail();

    const auto inspector = outlook.App()->ActiveInspector();
    ASSERT_NE(inspector, nullptr) << c.version;
    const auto mail = inspector->CurrentItem();
    EXPECT_EQ(mail->To(), basGlobals::kSupportAddress);
    EXPECT_EQ(mail->Subject(), "Scribbet");
    const std::string expectedBody = "\r\n\r\n\r\n[Enter your question above]\r\n" +
                                     std::string(58, '-') + "\r\n\r\n" + c.versionLine +
                                     "\r\nScribbet Version: 0.1.0";
    EXPECT_EQ(mail->Body(), expectedBody) << c.version;
  }
}

TEST_F(HelpAndHelpersTest, SupportEmailFailsToItsCallerWithoutOutlook) {
  shell::Data().gOutlookApp.reset();
  try {
    basGlobals::CreateSupportEmail();
    FAIL() << "no failure";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), vb::kObjectNotSet);
  }
}

// --- Registry reads

TEST_F(HelpAndHelpersTest, RegistryValuesAreAnsweredAsText) {
  const std::string key = "HKEY_CURRENT_USER\\Software\\Tessaly\\Scribbet";
  win::Registry& registry = machine->Registry();
  registry.SetValue(key, "Text", win::RegistryValue::Text("C:\\Mail\\personal.pst"));
  registry.SetValue(key, "Empty", win::RegistryValue::Text(""));
  registry.SetValue(key, "Bytes", win::RegistryValue::Binary(std::string("ab\0c", 4)));
  registry.SetValue(key, "Number", win::RegistryValue::Number(131073));
  registry.SetValue(key, "Negative", win::RegistryValue::Number(0xFFFFFFFF));
  registry.SetValue(key, "Fits", win::RegistryValue::Text(std::string(254, 'x')));
  registry.SetValue(key, "TooLong", win::RegistryValue::Text(std::string(255, 'x')));
  registry.SetValue(key, "WideFits", win::RegistryValue::Text(std::string(127, 'x') + "\xc3\xa9"));

  struct Case {
    std::string keyPath;
    std::string name;
    std::string expected;
  };
  const std::string notFound(basPSTFileName::kValueNotFound);
  const std::vector<Case> cases = {
      {"Software\\Tessaly\\Scribbet", "Text", "C:\\Mail\\personal.pst"},
      {"Software\\Tessaly\\Scribbet\\", "Text", "C:\\Mail\\personal.pst"},
      {"software\\tessaly\\scribbet", "text", "C:\\Mail\\personal.pst"},
      {"Software\\Tessaly\\Scribbet", "Empty", ""},
      {"Software\\Tessaly\\Scribbet", "Bytes", std::string("ab\0c", 4)},
      {"Software\\Tessaly\\Scribbet", "Number", "131073"},
      {"Software\\Tessaly\\Scribbet", "Negative", "-1"},  // read into a signed Long
      {"Software\\Tessaly\\Scribbet", "Fits", std::string(254, 'x')},
      {"Software\\Tessaly\\Scribbet", "TooLong", notFound},
      {"Software\\Tessaly\\Scribbet", "WideFits", std::string(127, 'x') + "\xc3\xa9"},
      {"Software\\Tessaly\\Scribbet", "Missing", notFound},
      {"Software\\Tessaly\\Nowhere", "Text", notFound},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        basPSTFileName::GetRegistryValue(basPSTFileName::HKEY_CURRENT_USER, c.keyPath, c.name),
        c.expected)
        << c.keyPath << " " << c.name;
  }
}

// --- The Word-editor test

TEST_F(HelpAndHelpersTest, WordIsTheEditorWhenOlderOutlooksEditorPreferenceIsOdd) {
  struct Case {
    std::string version;
    std::string officeKey;  // where this case writes the preference; "" for nowhere
    std::optional<win::RegistryValue> preference;
    bool wordMail;
  };
  using Value = win::RegistryValue;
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

TEST_F(HelpAndHelpersTest, WordEditorTestAnswersFalseWhenOutlookCannotBeReached) {
  shell::Data().gOutlookApp.reset();
  com::Register("Outlook.Application",
                []() -> std::shared_ptr<com::Object> { vb::Raise(vb::kCannotCreateObject); });
  EXPECT_FALSE(basGlobals::IsWordMail());
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// --- Link colours

class LinkForm : public forms::Form {
 public:
  forms::StyledLabel link{*this, "link"};
  forms::Label plain{*this, "plain"};
};

TEST_F(HelpAndHelpersTest, LinkColoursSetTheForeColorOfControlsThatHaveOne) {
  LinkForm form;
  basGlobals::SetLinkHoverColour(form.link);
  EXPECT_EQ(form.link.ForeColor(), 0x0080FF);
  basGlobals::SetLinkNormalColour(form.link);
  EXPECT_EQ(form.link.ForeColor(), 0xFF0000);

  try {
    basGlobals::SetLinkHoverColour(form.plain);
    FAIL() << "a label without a ForeColor took one";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), vb::kMemberNotSupported);
  }
}

}  // namespace
