// Item windows on the desktop: they come to the front when displayed, and keys sent to the
// foreground window land in their editor (the add-in types and pastes into mail this way).
#include <gtest/gtest.h>

#include <string>

#include "platform/forms/desktop.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/win/machine.h"

namespace {

namespace memory = outlook::memory;

class InspectorWindow : public ::testing::Test {
 protected:
  std::shared_ptr<memory::Inspector> Open(const std::shared_ptr<outlook::Item>& item) {
    item->Display();
    return std::dynamic_pointer_cast<memory::Inspector>(outlook.App()->ActiveInspector());
  }

  win::ScopedMachine machine;
  forms::ScopedDesktop desktop;
  memory::Builder outlook;
  std::shared_ptr<memory::Store> mailbox = outlook.ExchangeMailbox();
};

TEST_F(InspectorWindow, TakesTheForegroundAndTheKeysTypedIntoIt) {
  outlook.App()->SetNewMailFormat(outlook::olFormatPlain);
  auto mail = outlook.App()->CreateItem(outlook::olMailItem);
  auto window = Open(mail);
  EXPECT_EQ(desktop->Foreground(), window.get());
  EXPECT_EQ(desktop->ForegroundTitle(), "Untitled - Mail");

  forms::SendKeys("+{TAB}Lunch", true);  // from the body back to the subject
  forms::SendKeys("{TAB}Hello Ann{BS}a,{ENTER}See you", true);
  mail->Save();
  EXPECT_EQ(mail->Subject(), "Lunch");
  EXPECT_EQ(mail->Body(), "Hello Ana,\r\nSee you");
  EXPECT_EQ(desktop->ForegroundTitle(), "Lunch - Mail");

  window->Close(outlook::olDiscard);
  EXPECT_EQ(desktop->Foreground(), nullptr);
}

TEST_F(InspectorWindow, CtrlVPastesTheHtmlFragmentOrElseTheText) {
  auto mail = outlook.App()->CreateItem(outlook::olMailItem);  // HTML by default
  Open(mail);
  win::Clipboard& clipboard = machine->Clipboard();
  clipboard.SetText("plain words");
  forms::SendKeys("^v", true);

  // HTML clipboard data: the header's byte offsets point at the fragment.
  const std::string fragment = "<b>bold words</b>";
  std::string header =
      "Version:0.9\r\nStartHTML:0000000000\r\nEndHTML:0000000000\r\n"
      "StartFragment:0000000000\r\nEndFragment:0000000000\r\n";
  std::string data =
      header + "<html><body><!--StartFragment-->" + fragment + "<!--EndFragment--></body></html>";
  auto put = [&data](const std::string& label, std::size_t value) {
    std::string digits = std::to_string(value);
    data.replace(data.find(label) + label.size(), 10,
                 std::string(10 - digits.size(), '0') + digits);
  };
  std::size_t start = data.find(fragment);
  put("StartHTML:", header.size());
  put("EndHTML:", data.size());
  put("StartFragment:", start);
  put("EndFragment:", start + fragment.size());
  clipboard.Clear();
  clipboard.SetData(clipboard.RegisterFormat("HTML Format"), data);
  forms::SendKeys("^v", true);
  mail->Save();
  EXPECT_NE(mail->HTMLBody().find("plain words"), std::string::npos) << mail->HTMLBody();
  EXPECT_NE(mail->HTMLBody().find(fragment), std::string::npos) << mail->HTMLBody();
}

// A slow window: typed keys reach the saved body only after the program has yielded enough,
// which an add-in that types a marker and waits for it in the saved body has to allow for.
TEST_F(InspectorWindow, ASlowWindowCommitsTypedKeysOnlyAfterItsYields) {
  auto mail = outlook.App()->CreateItem(outlook::olMailItem);
  mail->SetHTMLBody("<html><body><p>Hello</p></body></html>");
  auto window = Open(mail);
  window->Editor().SetCommitDelay(3);

  forms::SendKeys("Zq7", true);
  mail->Save();
  EXPECT_EQ(mail->HTMLBody(), "<html><body><p>Hello</p></body></html>");  // still in the window
  EXPECT_TRUE(window->Editor().Modified());
  forms::DoEvents();
  forms::DoEvents();
  mail->Save();
  EXPECT_EQ(mail->HTMLBody(), "<html><body><p>Hello</p></body></html>");
  forms::SendKeys("{BS}", true);  // a new key starts the count again
  forms::DoEvents();
  forms::DoEvents();
  mail->Save();
  EXPECT_FALSE(window->Editor().Settled());
  forms::DoEvents();
  EXPECT_TRUE(window->Editor().Settled());
  mail->Save();
  EXPECT_EQ(mail->HTMLBody(), "<html><body><p>ZqHello</p></body></html>");
  EXPECT_FALSE(window->Editor().Modified());
}

TEST_F(InspectorWindow, AnAddInWaitingFiftyOneYieldsSeesTheKeysOnlyFromSlowEnoughWindows) {
  struct Case {
    long delay;
    bool seen;
  };
  for (const Case each : {Case{0, true}, Case{1, true}, Case{51, true}, Case{52, false}}) {
    SCOPED_TRACE(each.delay);
    outlook.App()->SetEditorCommitDelay(each.delay);  // for every window opened from now on
    auto mail = outlook.App()->CreateItem(outlook::olMailItem);
    mail->SetBody("Hello");
    auto window = Open(mail);
    EXPECT_EQ(window->Editor().CommitDelay(), each.delay);

    const std::string before = mail->HTMLBody();
    forms::SendKeys("Zq7Marker", true);
    mail->Save();
    if (mail->HTMLBody() == before) {
      for (int i = 0; i <= 50; ++i) forms::DoEvents();
    }
    mail->Save();
    EXPECT_EQ(mail->HTMLBody().find("Zq7Marker") != std::string::npos, each.seen);
    window->Close(outlook::olDiscard);
  }
}

TEST_F(InspectorWindow, ASlowWindowClosedWithSaveKeepsWhatWasTyped) {
  auto mail = outlook.App()->CreateItem(outlook::olMailItem);
  mail->SetBody("Hello");
  auto window = Open(mail);
  window->Editor().SetCommitDelay(10);
  forms::SendKeys("Dear Anna, ", true);
  desktop->QueueAnswer("Yes");  // "Do you want to save changes?"
  window->Close(outlook::olPromptForSave);
  EXPECT_EQ(mail->Body(), "Dear Anna, Hello");
}

}  // namespace
