// The add-in as Outlook runs it: registered, created by its ProgID and connected at Outlook's
// start, so that its hooks wrap every window that opens; Outlook 2010, whose item windows and
// main window show the add-in's ribbons. What the tests of the ribbon's commands and of the
// item context menu share, with the person's side of the template window and of the answers.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "addin/Connect.h"
#include "addin/registration.h"
#include "addin_fixture.h"
#include "platform/ado/registration.h"
#include "platform/com/registry.h"
#include "platform/office/memory/com_add_in.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/outlook/memory/ribbons.h"
#include "platform/outlook/recipient.h"
#include "shell/settings_catalogue.h"
#include "windows/frmEmail.h"

namespace addin_test {

// What the template window held while it was shown.
struct TemplateWindowSeen {
  bool shown = false;
  bool disableInsert = false;
  bool newMailUsingTempl = false;
  bool replyUsingTempl = false;
  vb::Integer action = 0;
  std::shared_ptr<outlook::Item> mail;
  bool fromItemWindow = false;

  static TemplateWindowSeen Of(forms::Form& form) {
    TemplateWindowSeen seen;
    const auto window = dynamic_cast<frmEmail*>(&form);
    if (window == nullptr) return seen;
    seen.shown = window->Visible();
    seen.disableInsert = window->blnDisableInsert;
    seen.newMailUsingTempl = window->blnNewMailUsingTempl;
    seen.replyUsingTempl = window->blnReplyUsingTempl;
    seen.action = window->intAction;
    seen.mail = window->oMail;
    seen.fromItemWindow = window->blnInsp;
    return seen;
  }
};

class ConnectedAddinTest : public AddinTest {
 protected:
  using ItemPtr = std::shared_ptr<outlook::Item>;
  using Texts = std::vector<std::string>;

  static constexpr vb::Integer kReply = 1;
  static constexpr vb::Integer kReplyToAll = 2;
  static constexpr vb::Integer kForward = 3;

  // The sample template the tests insert, and its line that reaches the mail.
  static constexpr const char* kTemplate = "Quote (Sample)";
  static constexpr const char* kTemplateLine = "Project: [Enter Project Name Here]";

  // Outlook's main window is open on the Inbox when the add-in connects; the getting-started
  // wizard stays away. The connection makes the templates folder with the sample templates.
  ConnectedAddinTest() {
    // ADO comes with Windows.
    ado::RegisterClasses();
    shell::Data().gOutlookApp = nullptr;
    shell::SetAppTitle("Scribbet Quenlo");
    settings::Save(settings::DonotShowStartupWiz, "True");
    outlook.App()->SetVersion("14.0.0.4760");
    explorer = outlook.OpenExplorer(Inbox());
    registration::RegisterAddin();
    addin = com::CreateObject("Scribbet.Connect");
    office::CustomArguments custom;
    Addin().OnConnection(outlook.App(), office::ext_cm_Startup,
                         std::make_shared<office::memory::COMAddIn>("Scribbet.Connect"), custom);
    ribbons = std::make_unique<outlook::memory::OutlookRibbons>(outlook.App(), addin);
    peter = outlook.SmtpUser("Peter Brown", "peter.brown@example.com");
    outlook.SmtpUser("Ana Ruiz", "ana.ruiz@example.com");
    transcript::Current().Clear();
  }
  ~ConnectedAddinTest() override {
    ribbons.reset();
    office::CustomArguments custom;
    Addin().OnDisconnection(office::ext_dm_HostShutdown, custom);
  }
  // A handler's failure shows nowhere but in the transcript.
  void TearDown() override {
    EXPECT_EQ(Recorded("error"), Texts{});
    for (const std::string& line : Recorded("ribbon")) {
      EXPECT_EQ(line.find("failed"), std::string::npos) << line;
    }
  }

  Connect& Addin() { return dynamic_cast<Connect&>(*addin); }
  std::shared_ptr<outlook::memory::Folder> Inbox() const {
    return mailbox->DefaultFolder(outlook::olFolderInbox);
  }
  std::shared_ptr<outlook::memory::Inspector> FrontWindow() const {
    return std::dynamic_pointer_cast<outlook::memory::Inspector>(outlook.App()->ActiveInspector());
  }
  ItemPtr FrontItem() const {
    const auto window = FrontWindow();
    return window ? window->CurrentItem() : nullptr;
  }
  // The text of the mail's body as its window shows it, without the HTML's tags.
  static std::string BodyOnScreen(const ItemPtr& item) {
    const auto window =
        std::dynamic_pointer_cast<outlook::memory::Inspector>(item->GetInspector());
    std::string text;
    bool inTag = false;
    for (const char c : window->Editor().Text(outlook::memory::EditorField::Body)) {
      if (c == '<' || c == '>') {
        inTag = c == '<';
      } else if (!inTag) {
        text += c;
      }
    }
    return text;
  }
  // Whether the add-in's hooks gave the window a wrapper, as its ribbon's commands need.
  bool Wrapped(const std::shared_ptr<outlook::Inspector>& window) {
    return window && Addin().FindOutlookInspector(window) != nullptr;
  }

  // Peter's mail to Jane with Ana in copy, received and selected in the main window.
  ItemPtr SelectedReceivedMail() {
    const auto mail = outlook.AddReceivedMail(Inbox(), peter, "Quote for 40 office chairs",
                                              "Please send a quote.");
    mail->Recipients()->Add("Ana Ruiz")->SetType(outlook::olCC);
    mail->Recipients()->ResolveAll();
    mail->Save();
    explorer->Select({mail});
    return mail;
  }

  // The templates folder the connection made, "Corbell Settings\Scribbet" at the root.
  std::shared_ptr<outlook::memory::Folder> TemplatesFolder() const {
    for (const auto& settingsFolder : mailbox->RootFolder()->SubFolders()) {
      if (settingsFolder->Name() != "Corbell Settings") continue;
      for (const auto& folder : settingsFolder->SubFolders()) {
        if (folder->Name() == "Scribbet") return folder;
      }
    }
    return nullptr;
  }
  // The subjects of the templates folder's items.
  Texts TemplateSubjects() const {
    Texts subjects;
    const auto items = TemplatesFolder()->Items();
    for (vb::Long index = 1; index <= items->Count(); ++index) {
      subjects.push_back(items->Item(index)->Subject());
    }
    return subjects;
  }

  // In the template window shown: the person picks the template and inserts it.
  static void Insert(frmEmail& window, const std::string& subject) {
    for (int row = 0; row < window.lstEmails.ListCount(); ++row) {
      if (window.lstEmails.List(row).rfind(subject, 0) == 0) {
        window.lstEmails.UserSelect(row);
        window.cmdInsert.UserClick();
        return;
      }
    }
    ADD_FAILURE() << "not listed: " << subject;
    window.Unload();
  }

  // The person answers Peter's mail (see SelectedReceivedMail) with the sample template through
  // the click: the template window opens in its reply mode with the action, on that mail; the
  // answer comes up in front, in a window the add-in serves too.
  void ExpectAnswered(vb::Integer action, const ItemPtr& mail, bool fromItemWindow,
                      const std::function<void()>& click) {
    struct Answer {
      std::string subject, to, cc;
    };
    Answer expected{"FW: " + mail->Subject(), "", ""};
    if (action == kReply) expected = {"RE: " + mail->Subject(), "Peter Brown", ""};
    if (action == kReplyToAll) expected = {"RE: " + mail->Subject(), "Peter Brown", "Ana Ruiz"};
    // Ana is in copy: a reply asks whether to answer her too, and the person says No.
    if (action == kReply) desktop->QueueAnswer("No");
    TemplateWindowSeen seen;
    driver.Then([&](forms::Form& form) {
      seen = TemplateWindowSeen::Of(form);
      Insert(dynamic_cast<frmEmail&>(form), kTemplate);
    });
    click();

    EXPECT_TRUE(seen.shown);
    EXPECT_TRUE(seen.replyUsingTempl);
    EXPECT_FALSE(seen.disableInsert || seen.newMailUsingTempl);
    EXPECT_EQ(seen.action, action);
    EXPECT_EQ(seen.mail, mail);
    EXPECT_EQ(seen.fromItemWindow, fromItemWindow);
    EXPECT_EQ(desktop->PendingAnswers(), 0u);
    const ItemPtr made = FrontItem();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Subject(), expected.subject);
    EXPECT_EQ(made->To(), expected.to);
    EXPECT_EQ(made->CC(), expected.cc);
    EXPECT_NE(BodyOnScreen(made).find(kTemplateLine), std::string::npos) << BodyOnScreen(made);
    EXPECT_TRUE(Wrapped(made->GetInspector()));
    made->GetInspector()->Close(outlook::olDiscard);
  }

  std::shared_ptr<outlook::memory::Explorer> explorer;
  std::shared_ptr<com::Object> addin;
  std::unique_ptr<outlook::memory::OutlookRibbons> ribbons;
  std::shared_ptr<outlook::memory::AddressEntry> peter;
};


}  // namespace addin_test
