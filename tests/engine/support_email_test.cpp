/*
 * Checks basGlobals::CreateSupportEmail, which opens a new mail in Outlook's active inspector,
 * addressed to the support address, with a fixed subject and a body ending in a line that names
 * Outlook's release by the major number of its version string, or says it is unknown. Without
 * Outlook the error is raised to the caller.
 */
#include "engine/support_email.h"

#include <string>
#include <vector>

#include "addin_fixture.h"
#include "platform/outlook/item.h"
#include "platform/outlook/item_window.h"
#include "platform/vb/error.h"

namespace {

using SupportEmailTest = addin_test::AddinTest;

TEST_F(SupportEmailTest, SupportEmailNamesOutlooksVersionByItsMajorNumber) {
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
    // Each call opens a new mail, and the checks read the one in the active inspector.
    basGlobals::CreateSupportEmail();

    const auto inspector = outlook.App()->ActiveInspector();
    ASSERT_NE(inspector, nullptr) << c.version;
    const auto mail = inspector->CurrentItem();
    EXPECT_EQ(mail->To(), basGlobals::kSupportAddress);
    EXPECT_EQ(mail->Subject(), "Scribbet");
    // Three empty lines for the question, the prompt, a rule of 58 dashes, an empty line, the
    // Outlook version line, then the add-in's version.
    const std::string expectedBody = "\r\n\r\n\r\n[Enter your question above]\r\n" +
                                     std::string(58, '-') + "\r\n\r\n" + c.versionLine +
                                     "\r\nScribbet Version: 0.1.0";
    EXPECT_EQ(mail->Body(), expectedBody) << c.version;
  }
}

TEST_F(SupportEmailTest, SupportEmailFailsToItsCallerWithoutOutlook) {
  // With the shell's Outlook application cleared, the call must raise the object-not-set error to
  // the caller.
  shell::Data().gOutlookApp.reset();
  try {
    basGlobals::CreateSupportEmail();
    FAIL() << "no failure";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), vb::kObjectNotSet);
  }
}

}  // namespace
