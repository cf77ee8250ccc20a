// Buttons, the Word side's automation class: each command borrows the connected add-in's
// objects, runs on the Word side's own globals and hands back only what it changed.
#include "addin/Buttons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin/registration.h"
#include "addin_on_version_fixture.h"
#include "engine/quillset_state.h"
#include "error_number.h"
#include "platform/ado/registration.h"
#include "platform/com/late_bound.h"
#include "platform/office/memory/command_bars.h"
#include "platform/outlook/memory/item_window.h"
#include "shell/basWordMail.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"
#include "windows/frmEmail.h"
#include "word_template_fixture.h"

namespace {

using test_support::ErrorNumberOf;

constexpr char kNoSubjectOnWordSide[] =
    "[64] No Subject Entered - Scribbet Quenlo: You must enter the subject";

class ButtonsTest : public addin_test::WordMailTest {
 protected:
  ButtonsTest() {
    registration::RegisterAddin();
    inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
    drafts = mailbox->DefaultFolder(outlook::olFolderDrafts);
    Quillset::Data().gTemplateFolder = inbox;
    Quillset::Data().gNameSpace = outlook.App()->GetNamespace("MAPI");
  }

  // As Word's macros make it: by its ProgID, in the caller's process.
  static std::shared_ptr<Buttons> MakeButtons() {
    return std::dynamic_pointer_cast<Buttons>(com::CreateObject("Scribbet.Buttons"));
  }

  // The Word side's globals, read on its own instance.
  struct Side {
    std::string folder;
    bool outlookApp;
    bool rdoSession;
    bool nameSpace;
  };
  static Side Read() {
    return {Quillset::Data().gTemplateFolder ? Quillset::Data().gTemplateFolder->Name() : "",
            shell::Data().gOutlookApp != nullptr, shell::Data().objRDOSession != nullptr,
            Quillset::Data().gNameSpace != nullptr};
  }
  static Side WordSide() {
    shell::EnteredInstance wordSide(shell::CurrentInstance().WordSide());
    return Read();
  }

  // A new mail without a subject in the active item window: the save command declines it.
  void OpenMailWithoutSubject() { OpenNewMail(); }

  std::shared_ptr<outlook::Folder> inbox;
  std::shared_ptr<outlook::Folder> drafts;
};

TEST_F(ButtonsTest, ADeclinedSaveStillHandsBackAndReleases) {
  OpenMailWithoutSubject();
  MakeButtons()->SaveTemplate();

  const std::vector<std::string> boxes = Recorded("msgbox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind(kNoSubjectOnWordSide, 0), 0u)
      << "the Word side keeps the project title: " << boxes[0];
  const Side word = WordSide();
  EXPECT_EQ(word.folder, "Inbox") << "the borrowed folder stays with the Word side";
  EXPECT_TRUE(word.nameSpace);
  EXPECT_FALSE(word.outlookApp);
  EXPECT_FALSE(word.rdoSession);
  // The connected add-in is as it was.
  EXPECT_EQ(Quillset::Data().gTemplateFolder->Name(), "Inbox");
  EXPECT_EQ(shell::Data().gOutlookApp, outlook.App());
  EXPECT_EQ(shell::AppTitle(), "Scribbet");
}

TEST_F(ButtonsTest, ALaterCallKeepsTheWordSidesFolderButNeverWritesItOverTheAddIns) {
  OpenMailWithoutSubject();
  const auto buttons = MakeButtons();
  buttons->SaveTemplate();
  // Meanwhile the person picks another folder in Outlook.
  Quillset::Data().gTemplateFolder = drafts;

  buttons->SaveTemplate();

  EXPECT_EQ(WordSide().folder, "Inbox") << "a folder the caller holds is left in place";
  EXPECT_EQ(Quillset::Data().gTemplateFolder->Name(), "Drafts")
      << "the command changed nothing, so the add-in's folder stays";
}

TEST_F(ButtonsTest, HandsBackTheFolderTheCommandChose) {
  driver.Then([&](forms::Form& window) {
    // Inside the command, on the Word side: the template window opens another folder.
    Quillset::Data().gTemplateFolder = drafts;
    window.Unload();
  });
  MakeButtons()->Scribbet();

  EXPECT_EQ(driver.PendingActions(), 0u) << "the template window was shown";
  EXPECT_EQ(Quillset::Data().gTemplateFolder->Name(), "Drafts");
  EXPECT_EQ(shell::Data().gOutlookApp, outlook.App()) << "what it left alone is the add-in's";
}

TEST_F(ButtonsTest, AReplyOnAPostFailsToTheCallerAfterHandingBackAndReleasing) {
  outlook.App()->CreateItem(outlook::olPostItem)->Display();
  const auto buttons = MakeButtons();
  for (auto command : {&Buttons::ReplyUsingTemplate, &Buttons::ReplyToAllUsingTemplate,
                       &Buttons::ForwardUsingTemplate}) {
    Quillset::Data().gTemplateFolder = inbox;
    EXPECT_EQ(ErrorNumberOf([&] { ((*buttons).*command)(); }), vb::kTypeMismatch);
    const Side word = WordSide();
    EXPECT_FALSE(word.outlookApp);
    EXPECT_FALSE(word.rdoSession);
    EXPECT_EQ(shell::Data().gOutlookApp, outlook.App());
    EXPECT_EQ(Quillset::Data().gTemplateFolder->Name(), "Inbox");
  }
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(ButtonsTest, NoItemWindowFailsToTheCallerAfterHandingBack) {
  EXPECT_EQ(ErrorNumberOf([] { MakeButtons()->ReplyUsingTemplate(); }), vb::kObjectNotSet);
  EXPECT_FALSE(WordSide().outlookApp);
  EXPECT_EQ(Quillset::Data().gTemplateFolder->Name(), "Inbox");
}

// While the add-in in Outlook holds no Outlook (resting after the last window, or not
// connected), a reply fails to the caller with 91 instead of taking Word down.
TEST_F(ButtonsTest, AReplyWhileTheAddinHoldsNoOutlookFailsWithObjectNotSet) {
  outlook.App()->CreateItem(outlook::olMailItem)->Display();
  shell::Data().gOutlookApp = nullptr;
  const auto buttons = MakeButtons();
  EXPECT_EQ(ErrorNumberOf([&] { buttons->ReplyUsingTemplate(); }), vb::kObjectNotSet);
  EXPECT_FALSE(WordSide().outlookApp);
}

TEST_F(ButtonsTest, OutlookOutOfReachFailsToTheCallerAndLeavesNothingHeld) {
  com::MakeUnavailable("Outlook.Application");
  EXPECT_EQ(ErrorNumberOf([] { MakeButtons()->SaveTemplate(); }), vb::kCannotCreateObject);
  EXPECT_FALSE(WordSide().outlookApp);
  EXPECT_EQ(shell::Data().gOutlookApp, outlook.App());
}

TEST_F(ButtonsTest, GetDisplayTemplateSaveMsgShowsTheHintInOutlookAndIsEmpty) {
  std::string shownIn;
  driver.Then([&](forms::Form& window) {
    shownIn = shell::AppTitle();
    window.Unload();
  });
  EXPECT_FALSE(MakeButtons()->Get_DisplayTemplateSaveMsg().has_value());
  EXPECT_EQ(shownIn, "Scribbet") << "the hint runs on the connected add-in's globals";
  EXPECT_TRUE(WordSide().outlookApp) << "it leaves the Word side's Outlook set";
}

TEST_F(ButtonsTest, IsCalledByNameAndRefusesOtherNames) {
  OpenMailWithoutSubject();
  const auto buttons = MakeButtons();
  buttons->CallByName("saveTEMPLATE");
  EXPECT_EQ(Recorded("msgbox").size(), 1u);
  EXPECT_EQ(ErrorNumberOf([&] { buttons->CallByName("Format"); }), vb::kMemberNotSupported);
}

TEST_F(ButtonsTest, AClickOnTheWordTemplatesBarReachesButtonsOnTheWordSide) {
  InstallTemplate();
  const auto window = OpenNewMail();
  basWordMail::LoadWordTemplate(window, addin_test::kWordTemplate);
  const auto save = std::dynamic_pointer_cast<office::memory::Button>(
      TemplateBarOf(window)->Controls()->Item("Save Template"));
  ASSERT_TRUE(save);

  save->Press();

  const std::vector<std::string> boxes = Recorded("msgbox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind(kNoSubjectOnWordSide, 0), 0u) << boxes[0];
  EXPECT_EQ(WordSide().folder, "Inbox");
}

TEST_F(ButtonsTest, AFailingMacroIsShownByWordAndNeverReachesTheClick) {
  InstallTemplate();
  outlook.App()->CreateItem(outlook::olPostItem)->Display();
  const auto window = outlook.App()->ActiveInspector();
  basWordMail::LoadWordTemplate(window, addin_test::kWordTemplate);
  const auto reply = std::dynamic_pointer_cast<office::memory::Button>(
      office::AsPopup(TemplateBarOf(window)->Controls()->Item("&Respond"))
          ->Controls()
          ->Item("&Reply using Template"));
  ASSERT_TRUE(reply);

  reply->Press();  // returns normally

  const std::vector<std::string> boxes = Recorded("msgbox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("[16] Microsoft Visual Basic: Run-time error '13':", 0), 0u) << boxes[0];
  EXPECT_FALSE(WordSide().outlookApp);
}

// Outlook 2003 with Word as the e-mail editor and the add-in connected as Outlook connects it:
// the buttons of the Word template's bar in a new mail's window reach Buttons, which borrows
// and hands back the add-in's objects through Outlook's CreateObject.
class ConnectedButtonsTest : public addin_test::AddinOnVersionTest {
 protected:
  ConnectedButtonsTest() {
    // ADO comes with Windows; the template window reads its lists through it.
    ado::RegisterClasses();
    ConnectOn("11.0.0.8312", true);
  }

  // A new mail in front with the template bar Word loaded for it.
  std::shared_ptr<office::memory::Button> BarButton(const std::string& popup,
                                                    const std::string& caption) {
    outlook.App()->CreateItem(outlook::olMailItem)->Display();
    const auto window = outlook.App()->ActiveInspector();
    auto controls =
        std::dynamic_pointer_cast<word::Document>(window->WordEditor())
            ->CommandBars()
            ->Item(addin_test::kTemplateBar)
            ->Controls();
    if (!popup.empty()) controls = office::AsPopup(controls->Item(popup))->Controls();
    return std::dynamic_pointer_cast<office::memory::Button>(controls->Item(caption));
  }
  static std::string WordSideFolder() {
    shell::EnteredInstance wordSide(shell::CurrentInstance().WordSide());
    const auto& folder = Quillset::Data().gTemplateFolder;
    return folder ? folder->Name() : "";
  }
};

TEST_F(ConnectedButtonsTest, TheWordTemplatesCommandsStillBorrowAndHandBack) {
  const auto templates = Quillset::Data().gTemplateFolder;
  ASSERT_NE(templates, nullptr) << "the connection made the templates folder";
  const auto nameSpace = Quillset::Data().gNameSpace;
  const struct {
    std::string name;
    std::string popup;
    std::string caption;
    std::string message;  // the start of the one message box, if any
  } cases[] = {
      {"insert", "Insert m-Field", "Scri&bbet", ""},
      {"save without a subject", "", "Save Template", kNoSubjectOnWordSide},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    transcript::Current().Clear();
    int listed = -1;
    if (c.message.empty()) {
      driver.Then([&](forms::Form& form) {
        if (const auto window = dynamic_cast<frmEmail*>(&form)) {
          listed = window->lstEmails.ListCount();
        }
        form.Unload();
      });
    }
    // An item window that closed cleared the add-in's folder; the template window reopens it.
    Quillset::Data().gTemplateFolder = templates;
    const auto button = BarButton(c.popup, c.caption);
    ASSERT_TRUE(button);

    button->Press();

    const std::vector<std::string> boxes = Recorded("msgbox");
    if (c.message.empty()) {
      EXPECT_EQ(boxes, std::vector<std::string>{});
      EXPECT_GT(listed, 0) << "the template window listed the borrowed folder's templates";
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].rfind(c.message, 0), 0u) << boxes[0];
    }
    EXPECT_EQ(WordSideFolder(), templates->Name());
    EXPECT_EQ(Quillset::Data().gTemplateFolder, templates);
    EXPECT_EQ(Quillset::Data().gNameSpace, nameSpace);
    EXPECT_EQ(shell::Data().gOutlookApp, outlook.App());
    EXPECT_EQ(driver.PendingActions(), 0u);
    outlook.App()->ActiveInspector()->Close(outlook::olDiscard);
  }
}

}  // namespace
