// Connect's members for the Word side, reached as callers reach them: on an instance that
// Outlook's CreateObject("Scribbet.Connect") made.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin/Connect.h"
#include "addin/registration.h"
#include "engine/quillset_state.h"
#include "engine/recipient_names.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/outlook/recipient.h"
#include "platform/vb/date.h"
#include "platform/win/clipboard.h"
#include "shell/shell_globals.h"
#include "word_template_fixture.h"

namespace {

constexpr char kTemplateBody[] = "Dear [FullName] on [Date]";

class ConnectWordSideTest : public addin_test::WordMailTest {
 protected:
  ConnectWordSideTest() { registration::RegisterAddin(); }

  std::shared_ptr<shell::ConnectAutomation> ConnectByProgId() const {
    return std::dynamic_pointer_cast<shell::ConnectAutomation>(
        shell::Data().gOutlookApp->CreateObject("Scribbet.Connect"));
  }

  std::shared_ptr<redemption::SafeMailItem> Safe(const std::shared_ptr<outlook::Item>& item) {
    auto safe = redemption->CreateSafeMailItem();
    safe->SetItem(item);
    return safe;
  }
  // A draft to the people named.
  std::shared_ptr<outlook::Item> MailTo(const std::vector<std::string>& people) {
    auto mail = outlook.AddMail(mailbox->DefaultFolder(outlook::olFolderDrafts), "Draft");
    for (const std::string& person : people) mail->Recipients()->Add(person);
    mail->Recipients()->ResolveAll();
    mail->Save();
    return mail;
  }
};

// --- Borrowing and handing back the add-in's objects.

TEST_F(ConnectWordSideTest, GetFillsWhatTheCallerLacksAndKeepsAFolderItHolds) {
  const auto inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
  const auto drafts = mailbox->DefaultFolder(outlook::olFolderDrafts);
  Quillset::Data().gTemplateFolder = inbox;
  Quillset::Data().gNameSpace = outlook.App()->GetNamespace("MAPI");
  const auto connect = ConnectByProgId();

  std::shared_ptr<outlook::Folder> folder;
  std::shared_ptr<outlook::Namespace> ns;
  std::shared_ptr<outlook::Application> app;
  connect->WordEditorVariablesGet(folder, ns, app);
  EXPECT_EQ(folder, inbox);
  EXPECT_EQ(ns, Quillset::Data().gNameSpace);
  EXPECT_EQ(app, outlook.App());

  folder = drafts;
  connect->WordEditorVariablesGet(folder, ns, app);
  EXPECT_EQ(folder, drafts);
}

TEST_F(ConnectWordSideTest, SetWithAnEmptyFolderEmptiesTheAddInsFolder) {
  Quillset::Data().gTemplateFolder = mailbox->DefaultFolder(outlook::olFolderInbox);
  std::shared_ptr<outlook::Folder> folder;
  std::shared_ptr<outlook::Namespace> ns = outlook.App()->GetNamespace("MAPI");
  std::shared_ptr<outlook::Application> app = outlook.App();
  ConnectByProgId()->WordEditorVariablesSet(folder, ns, app);
  EXPECT_EQ(Quillset::Data().gTemplateFolder, nullptr);
  EXPECT_EQ(Quillset::Data().gNameSpace, ns);
}

// --- Copying a template's text through its own Word editor.

TEST_F(ConnectWordSideTest, CopyRangeToClipBoardReplacesTagsByModeAndLeavesTheTemplateAlone) {
  const auto carl = outlook.SmtpUser("Carl Diaz", "carl.diaz@example.com");
  carl->SetProperty(basGlobals::PR_GIVEN_NAME, "Carl");
  carl->SetProperty(basGlobals::PR_SURNAME, "Diaz");
  const auto templateItem = outlook.AddMail(mailbox->DefaultFolder(outlook::olFolderInbox),
                                            "Quote", kTemplateBody);
  const auto toCarl = Safe(MailTo({"Carl Diaz"}));
  const auto toNobody = Safe(MailTo({}));
  const struct {
    std::string name;
    std::shared_ptr<redemption::SafeMailItem> selItem;
    vb::Integer action;
    std::string recipient;
    std::shared_ptr<redemption::SafeMailItem> replyItem;
    bool names;  // the name tag replaced by Carl's name
    bool date;   // the date tag replaced
  } cases[] = {
      {"no item: tags left as they are", nullptr, 1, "Recipient", toCarl, false, false},
      {"Recipient: the item's own recipient", toCarl, 1, "Recipient", nullptr, true, true},
      {"forward to someone: the reply item's recipient", toNobody, 3, "", toCarl, true, true},
      {"forward to nobody: the date only", toCarl, 3, "", toNobody, false, true},
      {"mode compared exactly: 'recipient' is no mode", toCarl, 3, "recipient", toNobody, false,
       true},
      {"otherwise: names from the reply item", toNobody, 1, "", toCarl, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    transcript::Current().Clear();
    ConnectByProgId()->CopyRangeToClipBoard(templateItem->EntryID(),
                                            templateItem->Parent()->StoreID(), c.selItem,
                                            c.action, c.recipient, c.replyItem);
    const std::string copied = win::CurrentMachine().Clipboard().GetText();
    EXPECT_EQ(copied.find("[FullName]") == std::string::npos, c.names) << copied;
    EXPECT_EQ(copied.find("Carl Diaz") != std::string::npos, c.names) << copied;
    EXPECT_EQ(copied.find("[Date]") == std::string::npos, c.date) << copied;
    EXPECT_TRUE(Recorded("msgbox").empty());
    EXPECT_EQ(outlook.App()->Inspectors()->Count(), 0) << "the template's window is closed";
    EXPECT_EQ(templateItem->Body(), kTemplateBody);
  }
}

TEST_F(ConnectWordSideTest, CopyRangeToClipBoardReportsAnUnknownTemplateAndReturns) {
  win::CurrentMachine().Clipboard().SetText("before");
  ConnectByProgId()->CopyRangeToClipBoard("0000", "0000");
  const std::vector<std::string> boxes = Recorded("msgbox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("[16] CopyRangeToClipBoard - Scribbet: Error ", 0), 0u) << boxes[0];
  EXPECT_EQ(win::CurrentMachine().Clipboard().GetText(), "") << "cleared first";
}

}  // namespace
