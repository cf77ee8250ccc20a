// The ribbon's commands as a person uses them, with the add-in connected and its hooks wrapping
// every window that opens: each click goes through Outlook's ribbon to the callback, and each
// case checks what the person gets: the window that opens and its mode, the mail that comes out
// of it, the template filed, the tag typed at the cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "addin/shell_windows/frmAbout.h"
#include "addin/shell_windows/frmSettings.h"
#include "connected_addin_fixture.h"
#include "engine/support_email.h"
#include "platform/outlook/explorer.h"
#include "platform/win/machine.h"
#include "windows/frmSaveSelTemplate.h"
#include "windows/frmSaveTemplate.h"

namespace {

using addin_test::TemplateWindowSeen;
using Body = outlook::memory::EditorField;
using Texts = std::vector<std::string>;

class RibbonCallbacksTest : public addin_test::ConnectedAddinTest {
 protected:
  std::shared_ptr<com::Object> MainWindow() const {
    return std::static_pointer_cast<outlook::Explorer>(explorer);
  }
  static std::shared_ptr<com::Object> WindowOf(const ItemPtr& item) {
    return std::static_pointer_cast<com::Object>(item->GetInspector());
  }

  // A person clicks the control in the window's ribbon.
  void Click(const std::shared_ptr<com::Object>& window, const std::string& controlId) {
    ASSERT_TRUE(ribbons->Host().Shows(*window)) << controlId;
    ribbons->Host().Click(window, controlId);
  }

  // A new mail to Peter, not sent yet, open in front: "Hello " typed into its body.
  ItemPtr NewMailInFront() {
    const auto mail = outlook.App()->CreateItem(outlook::olMailItem);
    mail->SetSubject("Chairs for the new office");
    mail->Recipients()->Add("peter.brown@example.com");
    mail->Recipients()->ResolveAll();
    mail->Display();
    FrontWindow()->Editor().Focus(Body::Body);
    FrontWindow()->Editor().Type("Hello ");
    return mail;
  }
};

// --- The main window's menu.

// Browsing and a new mail: the template window in its mode, and the mail the person gets from
// it after picking a template.
TEST_F(RibbonCallbacksTest, MainWindowEntriesOpenTheTemplateWindowInTheirMode) {
  struct Case {
    std::string controlId;
    bool disableInsert, newMailUsingTempl;
    // The subject of the new mail in front after the insertion; none: browsing inserts nothing.
    std::string subject;
  };
  const std::vector<Case> cases = {
      {"cmdScribbetE_Mail", true, false, ""},
      {"cbbETemplates", true, false, ""},
      {"cbbENewMailUsingTempl", false, true, kTemplate},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.controlId);
    SelectedReceivedMail();
    TemplateWindowSeen seen;
    driver.Then([&](forms::Form& form) {
      seen = TemplateWindowSeen::Of(form);
      if (each.subject.empty()) {
        form.Unload();
      } else {
        Insert(dynamic_cast<frmEmail&>(form), kTemplate);
      }
    });
    Click(MainWindow(), each.controlId);

    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.disableInsert, each.disableInsert);
    EXPECT_EQ(seen.newMailUsingTempl, each.newMailUsingTempl);
    EXPECT_FALSE(seen.replyUsingTempl || seen.fromItemWindow);
    EXPECT_EQ(seen.action, 0);
    EXPECT_EQ(seen.mail, nullptr);
    const ItemPtr made = FrontItem();
    if (each.subject.empty()) {
      EXPECT_EQ(made, nullptr);
      continue;
    }
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Subject(), each.subject);
    EXPECT_EQ(made->To(), "");
    EXPECT_NE(BodyOnScreen(made).find(kTemplateLine), std::string::npos) << BodyOnScreen(made);
    EXPECT_TRUE(Wrapped(made->GetInspector())) << "the new mail's window has the add-in's commands";
    made->GetInspector()->Close(outlook::olDiscard);
  }
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(RibbonCallbacksTest, MainWindowRepliesAnswerTheSelectedMailWithTheirAction) {
  const std::vector<std::pair<std::string, vb::Integer>> entries = {
      {"cbbEReplyUsingTempl", kReply},
      {"cbbEReplyALLUsingTempl", kReplyToAll},
      {"cbbEForwardUsingTempl", kForward},
  };
  for (const auto& entry : entries) {
    // Named apart rather than bound: a lambda cannot capture a structured binding everywhere.
    const auto& controlId = entry.first;
    const auto action = entry.second;
    SCOPED_TRACE(controlId);
    const ItemPtr selected = SelectedReceivedMail();
    ExpectAnswered(action, selected, false, [&] { Click(MainWindow(), controlId); });
  }
}

TEST_F(RibbonCallbacksTest, SettingsAndAboutOpenTheirWindowsAndWaitForThem) {
  struct Case {
    std::string controlId;
    std::function<bool(forms::Form&)> isTheWindow;
  };
  const std::vector<Case> cases = {
      {"cbbESettings", [](forms::Form& form) { return dynamic_cast<frmSettings*>(&form) != nullptr; }},
      {"cbbEAbout_Scribbet", [](forms::Form& form) { return dynamic_cast<frmAbout*>(&form) != nullptr; }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.controlId);
    bool shown = false;
    driver.Then([&](forms::Form& form) {
      shown = each.isTheWindow(form) && form.Visible();
      form.UserClose();
    });
    Click(MainWindow(), each.controlId);
    EXPECT_TRUE(shown);
    EXPECT_EQ(driver.PendingActions(), 0u);
  }
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// Both open a new mail in front, one the add-in's hooks wrap like any other.
TEST_F(RibbonCallbacksTest, CreateTemplateAndSupportOpenANewMail) {
  struct Case {
    std::string controlId;
    std::string to, subject;
    Texts bodyLines;
  };
  const std::vector<Case> cases = {
      {"cbbECreateTempl", "", "", {}},
      {"cbbESupport",
       std::string(basGlobals::kSupportAddress),
       "Scribbet",
       {"[Enter your question above]", "outlook 2010: 14.0.0.4760"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.controlId);
    Click(MainWindow(), each.controlId);
    const ItemPtr made = FrontItem();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Class(), outlook::olMail);
    EXPECT_EQ(made->To(), each.to);
    EXPECT_EQ(made->Subject(), each.subject);
    for (const std::string& line : each.bodyLines) {
      EXPECT_NE(BodyOnScreen(made).find(line), std::string::npos) << BodyOnScreen(made);
    }
    if (each.bodyLines.empty()) {
      EXPECT_EQ(BodyOnScreen(made), "");
    }
    EXPECT_TRUE(Wrapped(made->GetInspector()));
    made->GetInspector()->Close(outlook::olDiscard);
  }
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// --- An item window's ribbon.

// The template window opens in its insert mode and the template goes in at the cursor.
TEST_F(RibbonCallbacksTest, ScribbetInsertsTheChosenTemplateAtTheCursor) {
  for (const std::string controlId : {"cmdScribbet", "cmdScribbetSB"}) {
    SCOPED_TRACE(controlId);
    const ItemPtr mail = NewMailInFront();
    const Texts templatesBefore = TemplateSubjects();
    TemplateWindowSeen seen;
    driver.Then([&](forms::Form& form) {
      seen = TemplateWindowSeen::Of(form);
      Insert(dynamic_cast<frmEmail&>(form), kTemplate);
    });
    Click(WindowOf(mail), controlId);

    EXPECT_TRUE(seen.shown);
    EXPECT_FALSE(seen.disableInsert || seen.newMailUsingTempl || seen.replyUsingTempl);
    EXPECT_EQ(seen.action, 0);
    EXPECT_EQ(FrontItem(), mail);
    const std::string body = BodyOnScreen(mail);
    EXPECT_EQ(body.rfind("Hello ", 0), 0u) << body;
    EXPECT_NE(body.find("Dear Peter"), std::string::npos) << body;
    EXPECT_NE(body.find(kTemplateLine), std::string::npos) << body;
    EXPECT_EQ(TemplateSubjects(), templatesBefore);
    mail->GetInspector()->Close(outlook::olDiscard);
  }
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// A quote whose HTML holds a table, as a word processor writes one: the person sees its rows and
// columns in the template window's preview, and a plain-text mail gets them from the clipboard
// the same way, not the cells run together.
TEST_F(RibbonCallbacksTest, ATemplatesTableReadsInRowsAndColumns) {
  const auto quote = outlook.AddMail(TemplatesFolder(), "Chairs quote");
  quote->SetHTMLBody(
      "<html><head><style>td {padding: 2pt}</style></head><body>\r\n"
      "<p class=MsoNormal>Our offer:</p>\r\n"
      "<table class=MsoTableGrid border=1 cellspacing=0 cellpadding=0>\r\n"
      " <tr>\r\n  <td><p class=MsoNormal><b>Item</b></p></td>\r\n"
      "  <td><p class=MsoNormal><b>Qty</b></p></td>\r\n"
      "  <td><p class=MsoNormal><b>Price</b></p></td>\r\n </tr>\r\n"
      " <tr>\r\n  <td>Chair Ergo</td>\r\n  <td>40</td>\r\n  <td>\u20ac 129,00</td>\r\n </tr>\r\n"
      "</table>\r\n</body></html>");
  quote->Save();
  const std::string table = "Item\tQty\tPrice\r\nChair Ergo\t40\t\u20ac 129,00";

  const auto mail = outlook.App()->CreateItem(outlook::olMailItem);
  mail->SetSubject("Chairs for the new office");
  mail->SetBodyFormat(outlook::olFormatPlain);
  mail->Display();
  FrontWindow()->Editor().Focus(Body::Body);
  std::string preview;
  driver.Then([&](forms::Form& form) {
    auto& window = dynamic_cast<frmEmail&>(form);
    for (int row = 0; row < window.lstEmails.ListCount(); ++row) {
      if (window.lstEmails.List(row).rfind("Chairs quote", 0) == 0) {
        window.lstEmails.UserSelect(row);
      }
    }
    preview = window.txtPreview.Text();
    window.cmdInsert.UserClick();
  });
  Click(WindowOf(mail), "cmdScribbet");

  EXPECT_NE(preview.find(table), std::string::npos) << preview;
  EXPECT_NE(win::CurrentMachine().Clipboard().GetText().find(table), std::string::npos)
      << win::CurrentMachine().Clipboard().GetText();
  EXPECT_NE(BodyOnScreen(mail).find(table), std::string::npos) << BodyOnScreen(mail);
  mail->GetInspector()->Close(outlook::olDiscard);
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// The settings stand in for the per-user store, which never refuses a value: with the settings
// file made read-only (mode 444) the template still goes in, and answers are still made; the
// store keeps why the file did not take the values, for the host to report at the end.
TEST_F(RibbonCallbacksTest, AReadOnlySettingsFileStopsNeitherAnInsertNorAnAnswer) {
  const std::filesystem::path file = win::CurrentMachine().Settings().File();
  std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  const ItemPtr mail = NewMailInFront();
  driver.Then([&](forms::Form& form) { Insert(dynamic_cast<frmEmail&>(form), kTemplate); });
  Click(WindowOf(mail), "cmdScribbet");
  EXPECT_TRUE(Recorded("msgbox").empty());
  EXPECT_NE(BodyOnScreen(mail).find(kTemplateLine), std::string::npos) << BodyOnScreen(mail);
  mail->GetInspector()->Close(outlook::olDiscard);
  const std::vector<std::pair<std::string, vb::Integer>> entries = {
      {"cbbEReplyUsingTempl", kReply},
      {"cbbEReplyALLUsingTempl", kReplyToAll},
      {"cbbEForwardUsingTempl", kForward},
  };
  for (const auto& entry : entries) {
    const auto& controlId = entry.first;
    SCOPED_TRACE(controlId);
    const ItemPtr selected = SelectedReceivedMail();
    ExpectAnswered(entry.second, selected, false, [&] { Click(MainWindow(), controlId); });
  }
  EXPECT_EQ(win::CurrentMachine().Settings().SaveFailure(),
            "could not be saved to " + file.string() + ": the file is read-only");
  std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

// The "Respond" menu of a received mail's window answers that mail.
TEST_F(RibbonCallbacksTest, TheRespondMenuAnswersTheOpenMailWithItsAction) {
  const std::vector<std::pair<std::string, vb::Integer>> entries = {
      {"cmdReplyUsingTempl", kReply},
      {"cmdReplyToAllUsingTempl", kReplyToAll},
      {"cmdForwardUsingTempl", kForward},
  };
  for (const auto& entry : entries) {
    // Named apart rather than bound: a lambda cannot capture a structured binding everywhere.
    const auto& controlId = entry.first;
    const auto action = entry.second;
    SCOPED_TRACE(controlId);
    const ItemPtr mail = SelectedReceivedMail();
    mail->Display();
    ExpectAnswered(action, mail, true, [&] { Click(WindowOf(mail), controlId); });
    mail->GetInspector()->Close(outlook::olDiscard);
  }
}

// "Save Template" in a mail being written and in a received mail: the window opens on that mail,
// and OK files it among the templates and closes its window.
TEST_F(RibbonCallbacksTest, SaveTemplateFilesTheOpenMail) {
  struct Case {
    std::string name;
    std::function<ItemPtr()> open;
    std::string controlId;
  };
  const std::vector<Case> cases = {
      {"a mail being written", [this] { return NewMailInFront(); }, "cmdSaveText"},
      {"a received mail",
       [this] {
         const ItemPtr mail = SelectedReceivedMail();
         mail->Display();
         return mail;
       },
       "cmdSaveTextSB"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const ItemPtr mail = each.open();
    const auto window = mail->GetInspector();
    const std::string subject = mail->Subject();
    bool seenOnTheMail = false;
    driver.Then([&](forms::Form& form) {
      auto& dialog = dynamic_cast<frmSaveTemplate&>(form);
      seenOnTheMail = dialog.objOpenInspector == window && dialog.objOpenMail == mail;
      EXPECT_EQ(dialog.txtSubject.Text(), subject);
      dialog.cmdSave.UserClick();
    });
    Click(std::static_pointer_cast<com::Object>(window), each.controlId);

    EXPECT_TRUE(seenOnTheMail);
    const Texts filed = TemplateSubjects();
    EXPECT_NE(std::find(filed.begin(), filed.end(), subject), filed.end());
    EXPECT_EQ(FrontItem(), nullptr) << "the mail's window closed";
  }
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// "Create Template" takes the selected text into a new template; with nothing selected it opens
// a new empty mail to be written as one.
TEST_F(RibbonCallbacksTest, CreateTemplateTakesTheSelectionOrOpensAnEmptyMail) {
  const ItemPtr mail = NewMailInFront();
  FrontWindow()->Editor().Type("we offer 40 chairs");
  FrontWindow()->Editor().Select(6, 18);
  driver.Then([&](forms::Form& form) {
    auto& dialog = dynamic_cast<frmSaveSelTemplate&>(form);
    dialog.txtSubject.SetText("Chair offer");
    dialog.cmdOK.UserClick();
  });
  Click(WindowOf(mail), "cmdSaveSelText");

  const auto items = TemplatesFolder()->Items();
  ItemPtr made;
  for (vb::Long index = 1; index <= items->Count(); ++index) {
    if (items->Item(index)->Subject() == "Chair offer") made = items->Item(index);
  }
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Body(), "we offer 40 chairs");
  EXPECT_EQ(BodyOnScreen(mail), "Hello we offer 40 chairs") << "the mail itself is unchanged";

  FrontWindow()->Editor().SetCaret(3);
  Click(WindowOf(mail), "cmdSaveSelText");
  const ItemPtr empty = FrontItem();
  ASSERT_NE(empty, nullptr);
  EXPECT_NE(empty, mail);
  EXPECT_EQ(empty->Subject(), "");
  EXPECT_EQ(BodyOnScreen(empty), "");
  EXPECT_TRUE(Wrapped(empty->GetInspector()));
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// Each tag is typed at the cursor of the mail, as if the person had typed it.
TEST_F(RibbonCallbacksTest, EachFieldTypesItsTagAtTheCursor) {
  const std::vector<std::pair<std::string, std::string>> fields = {
      {"FullName", "[FullName]"}, {"FirstName", "[FirstName]"}, {"Date", "[Date]"}};
  for (const auto& [controlId, tag] : fields) {
    SCOPED_TRACE(controlId);
    const ItemPtr mail = NewMailInFront();
    const std::string window = FrontWindow()->Title();
    transcript::Current().Clear();
    Click(WindowOf(mail), controlId);
    EXPECT_EQ(desktop->PendingKeys(), 0u) << "the keys arrive once the click is over";
    EXPECT_EQ(BodyOnScreen(mail), "Hello " + tag);
    EXPECT_EQ(Recorded("keys"), Texts{tag + " to " + window});
    EXPECT_TRUE(Recorded("msgbox").empty());
    mail->GetInspector()->Close(outlook::olDiscard);
  }
}

// --- Posts.

// A post has no Sent, so its window is never asked: a stored post opens with the Post.Read
// ribbon from Outlook 2007 on, a new one with Post.Compose, and on Outlook 2003 with none.
TEST_F(RibbonCallbacksTest, PostsOpenOnEveryVersionWithTheirRibbons) {
  struct Case {
    std::string version;
    bool stored;
    std::string firstButton;  // "" for no ribbon
  };
  const auto posts = outlook.AddFolder(Inbox(), "Team board", outlook::olPostItem);
  for (const Case& each : {Case{"11.0.0.8312", true, ""}, Case{"12.0.0.6504", true, "cmdSaveSelTextSB"},
                           Case{"12.0.0.6504", false, "cmdScribbetSB"},
                           Case{"14.0.0.4760", true, "cmdSaveSelTextSB"},
                           Case{"14.0.0.4760", false, "cmdScribbetSB"}}) {
    SCOPED_TRACE(each.version + (each.stored ? " stored" : " new"));
    outlook.App()->SetVersion(each.version);
    ribbons = std::make_unique<outlook::memory::OutlookRibbons>(outlook.App(), addin);
    const ItemPtr post = each.stored ? outlook.AddItem(posts, outlook::olPost, "Parking from Monday")
                                     : outlook.App()->CreateItem(outlook::olPostItem);
    post->Display();
    const auto window = WindowOf(post);
    EXPECT_TRUE(Wrapped(post->GetInspector()));
    const auto* controls = ribbons->Host().Controls(*window);
    if (each.firstButton.empty()) {
      EXPECT_EQ(controls, nullptr);
    } else {
      ASSERT_NE(controls, nullptr);
      const auto first = std::find_if(controls->begin(), controls->end(),
                                      [](const auto& control) { return control.element == "button"; });
      ASSERT_NE(first, controls->end());
      EXPECT_EQ(first->id, each.firstButton);
    }
    post->GetInspector()->Close(outlook::olDiscard);
  }
}

}  // namespace
