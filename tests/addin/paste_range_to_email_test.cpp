#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin/Connect.h"
#include "addin/registration.h"
#include "addin_fixture.h"
#include "platform/outlook/item.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/redemption/prog_ids.h"
#include "platform/vb/error.h"
#include "platform/win/clipboard.h"
#include "platform/win/machine.h"

namespace {

class PasteRangeToEmailTest : public addin_test::AddinTest {
 protected:
  PasteRangeToEmailTest() { registration::RegisterAddin(); }

  // As the callers reach it: an instance Outlook makes by the add-in's ProgID, never connected.
  std::shared_ptr<Connect> ConnectByProgId() const {
    return std::dynamic_pointer_cast<Connect>(
        shell::Data().gOutlookApp->CreateObject("Scribbet.Connect"));
  }

  // A mail open in an item window with Word as its editor.
  void OpenWordMail() {
    const auto mail = outlook.App()->CreateItem(outlook::olMailItem);
    mail->Display();
    outlook.App()->SetWordMail(true);
    std::dynamic_pointer_cast<outlook::memory::Inspector>(outlook.App()->ActiveInspector())
        ->SetWordEditor(std::make_shared<com::Object>());
  }

  // The one report the call made.
  static std::string Report() {
    const std::vector<std::string> reports = Recorded("msgbox");
    return reports.size() == 1 ? reports[0] : "(" + std::to_string(reports.size()) + " reports)";
  }
};

TEST_F(PasteRangeToEmailTest, IsReachedThroughOutlooksCreateObjectAndReportsWhenNoWindowIsOpen) {
  const std::shared_ptr<Connect> connect = ConnectByProgId();
  ASSERT_NE(connect, nullptr);

  connect->PasteRangeToEmail();  // returns normally

  EXPECT_EQ(Report().rfind("[16] PasteRangeToEmail - Scribbet: Error 91", 0), 0u) << Report();
}

TEST_F(PasteRangeToEmailTest, ReportsAnItemWindowWithoutAWordEditor) {
  outlook.App()->CreateItem(outlook::olMailItem)->Display();  // Outlook's own editor

  ConnectByProgId()->PasteRangeToEmail();

  EXPECT_EQ(Report().rfind("[16] PasteRangeToEmail - Scribbet: Error 91", 0), 0u) << Report();
}

// Which way the editor is reached shows in the report when Redemption cannot be created: only
// the safe inspector's way needs it. The editor reached either way cannot take the paste yet
// (438) until the Word document stands behind it.
struct VersionCase {
  const char* name;
  const char* version;
  const char* reported;
};

class PasteRangeToEmailVersionTest : public PasteRangeToEmailTest,
                                     public ::testing::WithParamInterface<VersionCase> {};

TEST_P(PasteRangeToEmailVersionTest, TakesTheSafeInspectorOnlyForOutlook2002FromBuild6515) {
  outlook.App()->SetVersion(GetParam().version);
  redemption->InjectCreationFault(redemption::kSafeInspector, vb::kCannotCreateObject);
  OpenWordMail();

  ConnectByProgId()->PasteRangeToEmail();

  EXPECT_EQ(Report().rfind(std::string("[16] PasteRangeToEmail - Scribbet: ") + GetParam().reported,
                           0),
            0u)
      << Report();
}

INSTANTIATE_TEST_SUITE_P(
    Versions, PasteRangeToEmailVersionTest,
    ::testing::Values(VersionCase{"Outlook2000", "9.0.0.2416", "Error 438"},
                      VersionCase{"Outlook2002Build6514", "10.0.0.6514", "Error 438"},
                      VersionCase{"Outlook2002Build6515", "10.0.0.6515", "Error 429"},
                      VersionCase{"Outlook2002Build6626", "10.0.0.6626", "Error 429"},
                      VersionCase{"Outlook2003Build6515", "11.0.0.6515", "Error 438"},
                      VersionCase{"Outlook2007", "12.0.0.6423", "Error 438"}),
    [](const ::testing::TestParamInfo<VersionCase>& testCase) { return testCase.param.name; });

TEST_F(PasteRangeToEmailTest, PastesTheClipboardAtTheWordEditorsSelection) {
  const auto mail = outlook.App()->CreateItem(outlook::olMailItem);
  outlook.App()->SetWordMail(true);
  mail->Display();
  win::CurrentMachine().Clipboard().SetText("Pasted text");
  ConnectByProgId()->PasteRangeToEmail();
  EXPECT_EQ(Recorded("msgbox"), std::vector<std::string>{});
  mail->Save();
  EXPECT_EQ(mail->Body(), "Pasted text");
}

}  // namespace
